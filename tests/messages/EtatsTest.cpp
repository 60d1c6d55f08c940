// The states of an entity are declared once, in messages/Etats.h, and the places that carry them walk that list. Those
// that a new state could still leave out without a build error are named here.
#include "tarvel/messages/Etats.h"

#include "platform/core/VirtualClock.h"
#include "support/Folders.h"
#include "tarvel/Plateforme.h"
#include "tarvel/messages/LecteurTampons.h"
#include "tarvel/messages/Protocole.h"

#include <gmock/gmock.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel::messages {
namespace {

std::string page(const char* nom)
{
    std::ifstream fichier(support::source_folder() / "docs" / nom);
    return {std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
}

/// The first cell of each row of the page's tables, where the record layouts name their buffers.
std::set<std::string> premieres_cellules(const std::string& texte)
{
    std::set<std::string> noms;
    std::size_t debut = 0;
    while (debut < texte.size()) {
        std::size_t fin = texte.find('\n', debut);
        if (fin == std::string::npos) {
            fin = texte.size();
        }
        const std::string ligne = texte.substr(debut, fin - debut);
        if (ligne.starts_with("| ")) {
            const std::string cellule = ligne.substr(2, ligne.find(" |", 2) - 2);
            for (std::size_t nom = cellule.find('`'); nom != std::string::npos; nom = cellule.find('`', nom)) {
                const std::size_t finNom = cellule.find('`', nom + 1);
                if (finNom == std::string::npos) {
                    break;
                }
                noms.insert(cellule.substr(nom + 1, finNom - nom - 1));
                nom = finNom + 1;
            }
        }
        debut = fin + 1;
    }
    return noms;
}

TEST(EtatsPersos, EveryStateCrossesToTheViewOnceAndIsWrittenUp)
{
    VirtualClock horloge;
    EventLoop boucle(horloge);
    Object vue;
    Protocole protocole;
    LecteurTampons lecteur(boucle, protocole);
    std::map<std::string_view, std::vector<int>> recus;

    pour_chaque_etat([&]<EtatPerso etat>() {
        using Declaration = DeclarationEtat<etat>;
        const auto noter = [&recus](const MessageEtat<etat>& message) {
            recus[Declaration::nom].push_back(message.id);
        };
        if constexpr (Declaration::tampon) {
            lecteur.lire(protocole.etat_perso<etat>(), noter);
        } else {
            protocole.etat_perso<etat>().receive(vue, noter);
        }
    });
    protocole.versInterface.open(boucle);

    pour_chaque_etat([&]<EtatPerso etat>() {
        MessageEtat<etat> message{};
        message.id = static_cast<int>(rang(etat)) + 1;
        protocole.envoyer<etat>(message);
    });
    protocole.vidanger({});
    horloge.settle();

    const std::set<std::string> decrits = premieres_cellules(page("thread-protocol.md"));
    std::set<std::string_view> canaux;
    pour_chaque_etat([&]<EtatPerso etat>() {
        using Declaration = DeclarationEtat<etat>;
        EXPECT_THAT(recus[Declaration::nom], testing::ElementsAre(static_cast<int>(rang(etat)) + 1))
            << "the state " << Declaration::nom
            << " does not reach the view once through `Protocole::" << Declaration::membre << "`";
        EXPECT_TRUE(canaux.insert(Declaration::canal).second)
            << "the state " << Declaration::nom << " shares the channel " << Declaration::canal;
        const std::string_view nomDecrit = Declaration::tampon ? Declaration::membre : Declaration::canal;
        EXPECT_TRUE(decrits.contains(std::string(nomDecrit))) << "docs/thread-protocol.md has no row for `" << nomDecrit
                                                              << "`, which carries the state " << Declaration::nom;
    });
}

TEST(EtatsPersos, TheBuffersFollowFromTheDeclaration)
{
    // A buffer's wake-up is the only bare signal that goes to the view, so the signals that the protocol makes on that
    // queue are its buffers, whether or not they were declared with the others.
    Protocole protocole;
    std::vector<std::string_view> reveils;
    for (const platform::ChannelBase* canal : protocole.versInterface.channels()) {
        if (dynamic_cast<const platform::Channel<Signal>*>(canal) != nullptr) {
            reveils.emplace_back(canal->name());
        }
    }
    std::vector<std::string_view> listes;
    for (const TamponBrut* tampon : protocole.tampons()) {
        listes.emplace_back(tampon->reveil.name());
    }
    EXPECT_EQ(listes, reveils) << "a buffer is missing from `TARVEL_TAMPONS` (messages/Etats.h), or comes twice "
                                  "or out of order: its wake-up would never reach the view";
    EXPECT_EQ(Protocole::NB_TAMPONS, reveils.size());
}

} // namespace
} // namespace tarvel::messages
