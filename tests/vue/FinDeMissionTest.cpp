// The end of a campaign mission, played through the real view over the real simulation and content.

#include "platform/display/PushButton.h"
#include "platform/files/Files.h"
#include "support/PartieAffichee.h"
#include "support/TestStage.h"
#include "tarvel/audio/Musiques.h"
#include "tarvel/ecrans/partie/Configurations.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/Persos.h"
#include "tarvel/jeuModele/perso/Joueur.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiquePrimaire.h"
#include "tarvel/jeuVue/dialogue/Dialogue.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tarvel::jeuVue {
namespace {

constexpr int DIFFICILE = 3;

/// Mission 1 at that difficulty, as the campaign screen starts it.
void configurer_mission_1(support::PartieAffichee& partie, int difficulte)
{
    const std::string dossier = "missions/campaign1/mission1/";
    const Json fichier = *json::parse_object(read_file(support::application_folder() / dossier / "mission.js"));
    const Json heros = partie.config["persos"];
    partie.config = ecrans::configurer_mission(fichier.front()["config"], dossier, difficulte - 1, "Ada");
    partie.config["persos"] = heros;
    partie.services().sauvegardes.mode = {
        .campagne = true, .idMission = fichier.begin().key(), .derniereMission = false, .difficulte = difficulte};
}

/// A player at the screen, who reads what it shows and passes every dialogue as it comes, to get on with the game.
class Spectateur {
public:
    Spectateur(support::TestStage& ecran, support::PartieAffichee& partie) : _ecran(ecran), _partie(partie) {}

    bool affiche(std::string_view cle)
    {
        const std::string texte = _partie.services().langues.texte(cle);
        for (const TextField* champ : _ecran.find_all<TextField>())
            if (champ->text() == texte)
                return true;
        return false;
    }

    /// The speaker of the dialogue on show, which is then passed.
    std::optional<std::string> passer_dialogue()
    {
        const std::vector<Dialogue*> dialogues = _ecran.find_all<Dialogue>();
        if (dialogues.empty())
            return std::nullopt;
        std::string orateur;
        for (const TextField* champ : _ecran.find_all<TextField>())
            if (champ->parent() == dialogues.front() && orateur.empty())
                orateur = champ->text();
        for (PushButton* bouton : _ecran.find_all<PushButton>())
            if (bouton->parent() == dialogues.front())
                _ecran.tap(*bouton);
        return orateur;
    }

    /// Plays on for that long, and says who spoke.
    std::vector<std::string> jouer(double millisecondes)
    {
        std::vector<std::string> orateurs;
        for (double temps = 0; temps < millisecondes; temps += PAS) {
            _ecran.advance(PAS);
            if (const auto orateur = passer_dialogue())
                orateurs.push_back(*orateur);
        }
        return orateurs;
    }

private:
    static constexpr double PAS = 250;

    support::TestStage& _ecran;
    support::PartieAffichee& _partie;
};

bool est_monstre(const jeuModele::Perso& perso, const jeuModele::Joueur& heros)
{
    return perso.fiche->type == fiches::Type::monster && perso.equipe != heros.equipe;
}

TEST(FinDeMission, AHeroStruckDownLosesTheMissionForGoodWhateverTheTownDoesAfterAndNoLineCoversTheDefeat)
{
    support::TestStage ecran;
    support::PartieAffichee partie(ecran.window);
    configurer_mission_1(partie, DIFFICILE);
    ASSERT_TRUE(partie.demarrer());
    Spectateur joueur(ecran, partie);
    joueur.jouer(1'000);

    // The club is the last thing that the lessons ask for, and it sends the waves.
    jeuModele::Persos& persos = partie.simulation().monde().persos();
    jeuModele::Joueur& heros = *persos.joueur;
    heros.ajouter_objet("club");
    const auto vivants = [&] {
        std::vector<jeuModele::Vivant*> monstres;
        for (jeuModele::Perso& perso : persos.persos)
            if (auto* monstre = perso.comme<jeuModele::Vivant>();
                monstre && monstre->vivant() && est_monstre(*monstre, heros))
                monstres.push_back(monstre);
        return monstres;
    };
    for (int seconde = 0; seconde < 120 && vivants().empty(); ++seconde)
        joueur.jouer(1'000);
    ASSERT_FALSE(vivants().empty()) << "the first pack";
    joueur.jouer(1'000);

    heros.editer_vie(-heros.vie->score());
    joueur.jouer(1'000);
    ASSERT_TRUE(joueur.affiche("game.end.defeat"));

    // The packs fall one monster at a time, as to the townsfolk's blows, so that every count that the script listens
    // for comes by. Then no wave is left to come and no monster stands: all that a win asks.
    constexpr double ECART_MEUTES = 10'000;
    std::vector<std::string> orateurs;
    std::optional<double> victoire;
    std::set<int> vus;
    int meutes = 0;
    double derniereVenue = -2 * ECART_MEUTES;
    for (double temps = 0; temps < 4 * 60'000; temps += 2'000) {
        const std::vector<jeuModele::Vivant*> monstres = vivants();
        for (const jeuModele::Vivant* monstre : monstres) {
            if (vus.insert(monstre->id).second) {
                meutes += temps - derniereVenue > ECART_MEUTES ? 1 : 0;
                derniereVenue = temps;
            }
        }
        if (!monstres.empty())
            monstres.front()->editer_vie(-monstres.front()->vie->score());
        for (std::string& orateur : joueur.jouer(2'000))
            orateurs.push_back(std::move(orateur));
        if (!victoire && joueur.affiche("game.end.victory"))
            victoire = temps / 1000;
    }
    ASSERT_EQ(meutes, partie.config["waves"]["count"].get<int>()) << "every pack came";
    ASSERT_TRUE(vivants().empty()) << "and fell";

    EXPECT_FALSE(victoire) << "a victory " << *victoire << " s after the defeat";
    EXPECT_TRUE(joueur.affiche("game.end.defeat"));
    EXPECT_EQ(partie.services().musiques.categorieEnCours(), audio::Musiques::PERDU);
    EXPECT_TRUE(orateurs.empty()) << fmt::format("after the defeat, {} spoke", fmt::join(orateurs, ", "));

    ASSERT_TRUE(partie.quitter());
    const Json perso = *partie.services().sauvegardes.persos.charger("Ada");
    RecordProperty("missions", json::get(perso, "missions").dump());
    EXPECT_TRUE(json::get(perso, "missions").empty()) << json::get(perso, "missions").dump();
}

} // namespace
} // namespace tarvel::jeuVue
