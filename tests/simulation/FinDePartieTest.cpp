// What the simulation tells of the end of a game, and what the mission's script still does after it.

#include "support/simulation/Partie.h"
#include "tarvel/jeuModele/perso/Combattant.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiquePrimaire.h"
#include "tarvel/jeuModele/registre/Effectifs.h"

#include <gmock/gmock.h>

#include <vector>

namespace tarvel::jeuModele {
namespace {

using essais::Partie;
using messages::MessageJeuTerminee;
using testing::ElementsAreArray;
using testing::IsEmpty;

void abattre(Vivant& vivant)
{
    // Takes away exactly the life left at this moment, so the blow is fatal whatever the maximum
    // or earlier wounds.
    vivant.editer_vie(-vivant.vie->score());
}

/// The goblin of a wave of one, which counts among the monsters as waves do.
Combattant& envoyer_gobelin(Partie& partie)
{
    // Going through the wave registry, and not through a plain creation, is what makes this goblin
    // count. Start and destination are the same point, so it has nowhere to walk. The newest
    // fighter is the last of the list.
    partie.persos().effectifs().ajouter_vague({{{"goblin", 2100, 2100, 2100, 2100}}});
    return *partie.tous<Combattant>().back();
}

std::vector<bool> fins(Partie& partie)
{
    // Keeps the order of arrival, true for a win and false for a loss, since the cases below
    // differ by order as much as by number.
    std::vector<bool> gagnes;
    for (const MessageJeuTerminee& fin : partie.vue.recus(partie.protocole.messageJeuTerminee))
        gagnes.push_back(fin.gagne);
    return gagnes;
}

TEST(FinDePartie, ALossIsFinalAWinIsNotAndTheScriptEndsWithTheGame)
{
    enum class Coup { HEROS, GOBELIN };
    // Lines that strike the hero down: one at the fall of the last monster, one as the first comes.
    const auto tuer_le_heros = [](std::string_view cause) {
        // The blow comes first and the speech second, so a speech received means that the script
        // went on after the end of the game.
        return Json::array(
            {{{"causes", Json::array({Json::parse(cause)})}, {"events", Json::parse(R"([{"game": [{"killPlayer": 0}]},
                                                        {"speech": [{"name": {"EN": "Tale"},
                                                                     "text": {"EN": {"D": "Look out!"}}}]}])")}}});
    };
    const Json aLaChute = tuer_le_heros(R"({"aliveMonsters": {"=": 0}})");
    const Json aLaVenue = tuer_le_heros(R"({"aliveMonsters": {">": 0}})");
    struct Cas {
        const char* histoire;
        // Refers to one of the two scripts above, which must outlive the table.
        const Json& evenements;
        std::vector<Coup> coups;
        std::vector<bool> fins;
    };
    for (const Cas& cas : {
             // After a loss the goblin's fall adds no win. After a win the script no longer
             // strikes, so the second case ends with true alone, yet the hero can still fall by
             // another hand and add a loss. In the last case the script itself strikes, so the
             // test deals no blow.
             Cas{"the hero falls, then the last monster", aLaChute, {Coup::HEROS, Coup::GOBELIN}, {false}},
             Cas{"the last monster falls", aLaChute, {Coup::GOBELIN}, {true}},
             Cas{"the last monster falls, then the hero", aLaChute, {Coup::GOBELIN, Coup::HEROS}, {true, false}},
             Cas{"the line that greets the monster strikes the hero down", aLaVenue, {}, {false}},
         }) {
        SCOPED_TRACE(cas.histoire);
        Partie partie;
        // The script is part of the configuration and must be in place before the start.
        partie.config["events"] = cas.evenements;
        partie.demarrer();
        Combattant& gobelin = envoyer_gobelin(partie);
        partie.avancer(100);
        for (const Coup coup : cas.coups) {
            // The cast gives both branches one type, so the same call can strike the hero or the
            // goblin.
            abattre(coup == Coup::HEROS ? static_cast<Vivant&>(partie.heros()) : gobelin);
            // Time passes after each blow, so each is judged by itself. Two deaths within one step
            // are another matter, told as a win and then a loss.
            partie.avancer(100);
        }
        EXPECT_THAT(fins(partie), ElementsAreArray(cas.fins));
        EXPECT_THAT(partie.vue.recus(partie.protocole.messageEvenement), IsEmpty()) << "the script spoke after the end";
    }
}

TEST(FinDePartie, AWorldSavedAfterItsLossIsNotWonOnceResumed)
{
    Partie perdue;
    perdue.demarrer();
    envoyer_gobelin(perdue);
    abattre(perdue.heros());
    perdue.avancer(100);
    ASSERT_THAT(fins(perdue), ElementsAreArray({false}));

    Partie reprise;
    // The save is taken after the loss was told and handed over before the start, which then loads
    // it instead of building a new world.
    reprise.sauvegarde = perdue.sauvegarder();
    reprise.demarrer();
    // The goblin came through the save alive. Its death would win a game that was not already
    // lost.
    abattre(*reprise.tous<Combattant>().back());
    reprise.avancer(100);
    EXPECT_THAT(fins(reprise), ElementsAreArray({false})) << "the loss is told again, and nothing else";
}

} // namespace
} // namespace tarvel::jeuModele
