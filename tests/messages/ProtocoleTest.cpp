#include "tarvel/messages/Protocole.h"

#include "platform/core/VirtualClock.h"
#include "tarvel/Plateforme.h"
#include "tarvel/messages/LecteurTampons.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <latch>
#include <memory>
#include <set>
#include <string>
#include <thread>

namespace tarvel::messages {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// An interface thread that notes what it is told, in order.
struct Ecoute : Object {
    explicit Ecoute(EventLoop& boucle) : lecteur(boucle, protocole)
    {
        const auto noter = [this](const char* sorte) {
            return [this, sorte](const auto& message) { recus.push_back(sorte + std::to_string(message.id)); };
        };
        lecteur.lire(protocole.creations, noter("creer "));
        lecteur.lire(protocole.orientation, noter("orienter "));
        lecteur.lire(protocole.detruire, noter("detruire "));
        protocole.messagePersoDeplacer.receive(
            *this, [noter](const Bytes& bloc) { std::ranges::for_each(lire_positions(bloc), noter("deplacer ")); });
        protocole.versInterface.open(boucle);
    }

    Protocole protocole;
    LecteurTampons lecteur;
    std::vector<std::string> recus;
};

TEST(Protocole, AFlushDeliversEachRecordOnceInTheOrderOfTheKinds)
{
    VirtualClock horloge;
    EventLoop boucle(horloge);
    Ecoute vue(boucle);
    vue.protocole.detruire.ecrire({1});
    vue.protocole.orientation.ecrire({2});
    vue.protocole.creations.ecrire({3});
    vue.protocole.creations.ecrire({4});
    horloge.settle();
    EXPECT_THAT(vue.recus, IsEmpty());

    ByteWriter positions;
    formats::POSITION.ecrire(positions, {5});
    vue.protocole.vidanger(positions.take());
    vue.protocole.vidanger({});
    horloge.settle();
    EXPECT_THAT(vue.recus, ElementsAre("creer 3", "creer 4", "deplacer 5", "orienter 2", "detruire 1"));

    vue.protocole.vidanger({});
    EXPECT_FALSE(boucle.run_pending()) << "an idle frame must not wake the view";
}

TEST(Protocole, AStateNeverOvertakesItsEntitysCreation)
{
    VirtualClock horloge;
    EventLoop boucle(horloge);
    Ecoute vue(boucle);
    vue.protocole.orientation.ecrire({1});
    vue.protocole.vidanger({});
    vue.protocole.creations.ecrire({2});
    vue.protocole.orientation.ecrire({2});
    horloge.settle();
    EXPECT_THAT(vue.recus, ElementsAre("creer 2", "orienter 1", "orienter 2"));
}

TEST(CanauxScores, EachRowNamesTheChannelOfItsFamilyAndFieldOnce)
{
    const Protocole protocole;
    const auto prefixe = [](FamilleScore famille) {
        switch (famille) {
        case FamilleScore::jauge:
            return "messageInfosCaracteristiquePrimaire";
        case FamilleScore::carac:
            return "messageInfosCaracteristiqueSecondaire";
        case FamilleScore::competence:
            return "messageInfosCompetence";
        }
        return "";
    };
    constexpr std::array suffixes{"Score", "ScoreBase", "Recuperation", "ScoreMax", "Xp", "XpMin", "XpMax"};
    std::set<std::string_view> noms;
    std::set<std::pair<FamilleScore, ChampScore>> cases;
    for (std::size_t i = 0; i < CANAUX_SCORES.size(); ++i) {
        const CanalScore& ligne = CANAUX_SCORES[i];
        const std::string_view nom = protocole.scores[i].name();
        EXPECT_EQ(nom, std::string(prefixe(ligne.famille)) + suffixes.at(static_cast<std::size_t>(ligne.champ)));
        EXPECT_EQ(ligne_score(ligne.famille, ligne.champ), i);
        noms.insert(nom);
        cases.emplace(ligne.famille, ligne.champ);
    }
    EXPECT_EQ(noms.size(), CANAUX_SCORES.size());
    EXPECT_EQ(cases.size(), CANAUX_SCORES.size());
}

TEST(Protocole, EachQueueKnowsEveryChannelOnItOnceAndAChannelLeavesWithItsEnd)
{
    const auto protocole = std::make_unique<Protocole>();
    for (const MessageQueue* file : {&protocole->versSimulation, &protocole->versInterface}) {
        std::set<std::string_view> noms;
        for (const ChannelBase* canal : file->channels())
            EXPECT_TRUE(noms.insert(canal->name()).second) << canal->name() << " is there twice";
        EXPECT_EQ(noms.size(), file->channels().size());
    }
    const auto canaux = protocole->versInterface.channels();
    for (const ChannelBase* attendu : std::initializer_list<const ChannelBase*>{
             &protocole->scores.front(), &protocole->scores.back(), &protocole->creations.reveil,
             &protocole->effets.reveil, &protocole->messageDebug, &protocole->messagePersoDeplacer})
        EXPECT_NE(std::ranges::find(canaux, attendu), canaux.end()) << attendu->name();
    EXPECT_EQ(std::ranges::find(protocole->versSimulation.channels(), &protocole->messageDebug),
              protocole->versSimulation.channels().end());

    MessageQueue autre;
    {
        const Channel<int> passager("passager", autre);
        EXPECT_EQ(autre.channels().size(), 1U);
    }
    EXPECT_THAT(autre.channels(), IsEmpty());
}

TEST(ProtocoleThreads, AReaderThatFindsTheMutexBusyTriesAgainUnasked)
{
    EventLoop boucle;
    Ecoute vue(boucle);
    vue.protocole.creations.ecrire({0});
    vue.protocole.vidanger({});
    {
        std::latch pris(1);
        std::latch rendre(1);
        const std::jthread simulation([&] {
            const std::scoped_lock verrou(vue.protocole.mutex);
            pris.count_down();
            rendre.wait();
        });
        pris.wait();
        boucle.run_pending();
        EXPECT_THAT(vue.recus, IsEmpty());
        rendre.count_down();
    }
    EXPECT_TRUE(boucle.run_until([&] { return !vue.recus.empty(); }, 5000));
}

} // namespace
} // namespace tarvel::messages
