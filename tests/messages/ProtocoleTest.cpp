/*
 * Checks how records pass from the simulation's side of a Protocole to the view, and that its
 * channels are registered and named as the tables say. Records are written into buffers or a block
 * of positions, vidanger hands them over, and they are received when the event loop runs. Most
 * delivery tests use a VirtualClock and settle, so nothing depends on real time; the one with a
 * second thread uses a plain EventLoop. The channel tests deliver nothing and compare names,
 * tables and the documentation page.
 */
#include "tarvel/messages/Protocole.h"

#include "platform/core/VirtualClock.h"
#include "support/Folders.h"
#include "tarvel/Plateforme.h"
#include "tarvel/messages/LecteurTampons.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <latch>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tarvel::messages {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// An interface thread that notes what it is told, in order.
struct Ecoute : Object {
    // The receivers are registered before the queue is opened on the loop. protocole is declared
    // before lecteur because lecteur's constructor is given it, and members are built in the order
    // of their declaration.
    explicit Ecoute(EventLoop& boucle) : lecteur(boucle, protocole)
    {
        // Makes a receiver for one kind: the lambda it returns takes any message with an id and
        // notes the kind and that id, such as "creer 3".
        const auto noter = [this](const char* sorte) {
            return [this, sorte](const auto& message) { recus.push_back(sorte + std::to_string(message.id)); };
        };
        lecteur.lire(protocole.creations, noter("creer "));
        lecteur.lire(protocole.orientation, noter("orienter "));
        lecteur.lire(protocole.detruire, noter("detruire "));
        // Moves do not go through lecteur: they arrive as one block of bytes, which lire_positions
        // splits so that each record is noted separately.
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
    // The kinds are written in the reverse of the order expected below, so the result cannot come
    // from the order of writing. The two creations show that records of one kind do keep that
    // order.
    vue.protocole.detruire.ecrire({1});
    vue.protocole.orientation.ecrire({2});
    vue.protocole.creations.ecrire({3});
    vue.protocole.creations.ecrire({4});
    // Writing alone delivers nothing, even once the loop has run: the records wait for vidanger.
    horloge.settle();
    EXPECT_THAT(vue.recus, IsEmpty());

    ByteWriter positions;
    formats::POSITION.ecrire(positions, {5});
    vue.protocole.vidanger(positions.take());
    // This second flush has nothing new to hand over, so a record that stayed in its buffer after
    // the first would show up twice.
    vue.protocole.vidanger({});
    horloge.settle();
    EXPECT_THAT(vue.recus, ElementsAre("creer 3", "creer 4", "deplacer 5", "orienter 2", "detruire 1"));

    vue.protocole.vidanger({});
    EXPECT_FALSE(boucle.run_pending()) << "an idle frame must not wake the view";
}

TEST(Protocole, EachFrameWakesTheViewForItsKindsInTheOrderThatTheViewAppliesThem)
{
    // The view applies the kinds in the order of their wake-ups, so that order is part of the protocol: a kind added
    // since may go anywhere, but these keep their places.
    const std::vector<std::string_view> ordre{
        "messagePersoCreer",    "messagePersoDeplacer",        "messagePersoOrienter",
        "messagePersoRotation", "messagePersoActualiserVie",   "messagePersoActualiserEtape",
        "messagePersoDecalerY", "messagePersoActualiserBulle", "messagePersoFantome",
        "messagePersoVisible",  "messagePersoApparence",       "messagePersoCouleur",
        "messagePersoMonture",  "messagePersoAnimer",          "messagePersoDetruire",
        "messageEffetAfficher"};

    VirtualClock horloge;
    EventLoop boucle(horloge);
    Object vue;
    Protocole protocole;
    std::vector<std::string_view> reveils;
    for (TamponBrut* tampon : protocole.tampons()) {
        // The wake-ups are received directly, without a LecteurTampons, so only their order is
        // noted and no record is decoded. The pointer is captured by value because it changes with
        // each turn of the loop.
        tampon->reveil.receive(vue, [&reveils, tampon] { reveils.push_back(tampon->reveil.name()); });
    }
    protocole.messagePersoDeplacer.receive(vue, [&](const Bytes&) { reveils.emplace_back("messagePersoDeplacer"); });
    protocole.versInterface.open(boucle);

    {
        // append is given the held lock, and the block releases it before vidanger is called.
        const std::unique_lock verrou(protocole.mutex);
        for (TamponBrut* tampon : protocole.tampons()) {
            tampon->octets.append(verrou);
        }
    }
    ByteWriter positions;
    formats::POSITION.ecrire(positions, {1});
    protocole.vidanger(positions.take());
    horloge.settle();

    // Names that are not in the list are dropped before the comparison, so a new kind may wake the
    // view anywhere, while a listed one that is missing, moved or repeated still fails.
    std::erase_if(reveils, [&](std::string_view nom) { return std::ranges::find(ordre, nom) == ordre.end(); });
    EXPECT_EQ(reveils, ordre);
}

TEST(Protocole, AStateNeverOvertakesItsEntitysCreation)
{
    VirtualClock horloge;
    EventLoop boucle(horloge);
    Ecoute vue(boucle);
    // The wake-up for entity 1 is already posted when entity 2 is written, and no second flush
    // follows. The view still gets "creer 2" first: a read takes what the buffers hold at that
    // moment, creations before states, so "orienter 2" cannot arrive for an entity that is unknown
    // to the view.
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
        // Reached only for a value outside the enumerators. The switch has no default, so
        // compilers that check enum switches can report a new family.
        return "";
    };
    // Indexed by the numeric value of ChampScore, so the order must follow that enum. at() throws
    // if a field has no suffix here.
    constexpr std::array suffixes{"Score", "ScoreBase", "Recuperation", "ScoreMax", "Xp", "XpMin", "XpMax"};
    std::set<std::string_view> noms;
    std::set<std::pair<FamilleScore, ChampScore>> cases;
    for (std::size_t i = 0; i < CANAUX_SCORES.size(); ++i) {
        const CanalScore& ligne = CANAUX_SCORES[i];
        const std::string_view nom = protocole.scores[i].name();
        EXPECT_EQ(nom, std::string(prefixe(ligne.famille)) + suffixes.at(static_cast<std::size_t>(ligne.champ)));
        // ligne_score must be the inverse of the table: the family and field of row i lead back to
        // i.
        EXPECT_EQ(ligne_score(ligne.famille, ligne.champ), i);
        noms.insert(nom);
        cases.emplace(ligne.famille, ligne.champ);
    }
    // Sets drop duplicates, so equal sizes prove that no two rows share a name or a pair of family
    // and field.
    EXPECT_EQ(noms.size(), CANAUX_SCORES.size());
    EXPECT_EQ(cases.size(), CANAUX_SCORES.size());
}

TEST(CanauxScores, ThePageOfTheProtocolCountsThemAsTheTableDoes)
{
    std::ifstream fichier(support::source_folder() / "docs/thread-protocol.md");
    const std::string page{std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
    std::smatch compte;
    // compte holds iterators into page, so page has to be a named string that outlives it.
    ASSERT_TRUE(std::regex_search(page, compte, std::regex(R"((\d+) channels of the hero's scores)")))
        << "docs/thread-protocol.md no longer says how many channels the hero's scores have";
    EXPECT_EQ(std::stoul(compte[1]), CANAUX_SCORES.size())
        << "docs/thread-protocol.md counts the rows of CANAUX_SCORES (messages/Scores.h) wrong";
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
    // A sample of each way to declare a channel: both ends of the score array, the wake-ups of two
    // buffers, and two channels that carry their own messages.
    for (const ChannelBase* attendu : std::initializer_list<const ChannelBase*>{
             &protocole->scores.front(), &protocole->scores.back(), &protocole->creations.reveil,
             &protocole->effets.reveil, &protocole->messageDebug, &protocole->messagePersoDeplacer})
        EXPECT_NE(std::ranges::find(canaux, attendu), canaux.end()) << attendu->name();
    EXPECT_EQ(std::ranges::find(protocole->versSimulation.channels(), &protocole->messageDebug),
              protocole->versSimulation.channels().end());

    MessageQueue autre;
    {
        // A channel adds itself to its queue when built and takes itself off when destroyed, so
        // the end of this block must leave the queue empty.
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
        // pris tells that the other thread holds the mutex, rendre lets it go. Both are declared
        // before the thread, whose destructor joins at the end of the block, so they outlive its
        // use of them.
        std::latch pris(1);
        std::latch rendre(1);
        const std::jthread simulation([&] {
            const std::scoped_lock verrou(vue.protocole.mutex);
            pris.count_down();
            rendre.wait();
        });
        pris.wait();
        boucle.run_pending();
        // This must not become an ASSERT: returning here would skip rendre.count_down(), and the
        // join would wait forever.
        EXPECT_THAT(vue.recus, IsEmpty());
        rendre.count_down();
    }
    // Nothing is flushed again, so the record can only arrive because the reader tries again by
    // itself.
    EXPECT_TRUE(boucle.run_until([&] { return !vue.recus.empty(); }, 5000));
}

} // namespace
} // namespace tarvel::messages
