// The missions' spoken lines as a player reads them: laid out by the mission dialogue itself, in the smallest window
// and in the usual one, in both languages and for a hero of either sex, and each said once.

#include "content/Contenu.h"
#include "platform/controls/Theme.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "support/TestServices.h"
#include "tarvel/commun/Services.h"
#include "tarvel/jeuVue/Persos.h"
#include "tarvel/jeuVue/dialogue/Dialogue.h"
#include "tarvel/jeuVue/iu/ChargementIU.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace tarvel::content {
namespace {

using json::get;

/// A hero's name as long as most that players give; a longer one is the player's own choice.
constexpr std::string_view NOM_DU_HEROS = "Maximilienne";
constexpr const char* LANGUES[] = {"EN", "FR"};
/// Of the window's height, a point of the dialogue's lower band, which takes the taps.
constexpr double DANS_LE_BANDEAU = 0.85;

struct Replique {
    std::string mission;
    std::size_t evenement;
    std::size_t ligne;
    /// The language, and the hero's sex where the line has one text for each.
    std::string version;
    std::string texte;

    std::string nom() const { return fmt::format("{}, event {}, line {} ({})", mission, evenement, ligne, version); }
};

void remplacer_une_fois(std::string& texte, std::string_view repere, std::string_view valeur)
{
    if (const std::size_t position = texte.find(repere); position != std::string::npos) {
        texte.replace(position, repere.size(), valeur);
    }
}

/// The longest name of a race that a hero may be, in that language.
std::string race_la_plus_longue(const std::string& langue)
{
    std::string race;
    const Json fiches = Contenu::livre().fiches_ecrites();
    for (const auto& fiche : fiches.items()) {
        const std::string nom = json::text(get(fiche.value(), "name"), langue);
        if (json::text(fiche.value(), "type") == "playable" && nom.size() > race.size()) {
            race = nom;
        }
    }
    return race;
}

/// Every spoken line of every mission in every version, with the hero's name and race put in as the game puts them.
std::vector<Replique> repliques()
{
    std::map<std::string, std::string> races;
    for (const char* langue : LANGUES) {
        races[langue] = race_la_plus_longue(langue);
    }
    std::vector<Replique> toutes;
    for (const std::string& dossier : Contenu::livre().missions()) {
        const Json fichier = Contenu::livre().json(dossier + "mission.js");
        const Json& evenements = fichier.front().at("config").at("events");
        for (std::size_t i = 0; i < evenements.size(); ++i) {
            for (const Json& consequence : evenements[i].at("events")) {
                const Json& lignes = get(consequence, "speech");
                for (std::size_t j = 0; j < lignes.size(); ++j) {
                    for (const char* langue : LANGUES) {
                        for (const auto& [sexe, texte] : get(lignes[j].at("text"), langue).items()) {
                            Replique replique{fichier.begin().key(), i, j, fmt::format("{} {}", langue, sexe),
                                              texte.get<std::string>()};
                            remplacer_une_fois(replique.texte, "[playerName]", NOM_DU_HEROS);
                            remplacer_une_fois(replique.texte, "[playerRace]", races[langue]);
                            toutes.push_back(std::move(replique));
                        }
                    }
                }
            }
        }
    }
    return toutes;
}

/// A window with the game's own mission dialogue over it, laid out for its size, with the interface's pictures.
class Fenetre : public support::TestServices {
public:
    Fenetre(double largeur, double hauteur) : TestServices(largeur, hauteur)
    {
        start(_theme);
        bool atlas = false;
        jeuVue::iu::charger_interface(services(), _temoin, [&atlas](const Result<jeuVue::iu::ImagesIU>& images) {
            atlas = static_cast<bool>(images);
        });
        clock.settle();
        EXPECT_TRUE(atlas) << "the interface's pictures, among them the go-on marker";
        _persos = std::make_shared<jeuVue::Persos>(services(), 0);
        _dialogue = stage.add<jeuVue::Dialogue>(services(), *_persos);
        _dialogue->finaliser();
    }

    /// The dialogue leaves the stage while the entities that it points at are still there.
    ~Fenetre() { stage.remove_children(); }

    /// Where the words of a whole line stand, and where the go-on marker pulses below them at its largest.
    std::pair<Rect, Rect> montrer(const std::string& texte)
    {
        _dialogue->afficher(Json::array({{{"name", "?"}, {"text", texte}}}));
        // A tap on the band shows the whole line at once.
        const auto [largeur, hauteur] = stage.size();
        tap({largeur / 2, hauteur * DANS_LE_BANDEAU});
        Rect mots;
        for (const TextField* champ : find_all<TextField>()) {
            if (champ->text() == texte) {
                mots = champ->transform_to(stage).apply(champ->text_bounds());
            }
        }
        EXPECT_FALSE(mots.empty()) << texte;
        // Drawn over everything else of the dialogue.
        const auto* marqueur = dynamic_cast<const Image*>(_dialogue->children().back().get());
        EXPECT_TRUE(marqueur && marqueur->visible());
        return {mots, marqueur ? marqueur->bounds_in(stage) : Rect{}};
    }

private:
    Theme _theme{stage.fonts(), "menus"};
    Object _temoin;
    std::shared_ptr<jeuVue::Persos> _persos;
    std::shared_ptr<jeuVue::Dialogue> _dialogue;
};

TEST(Repliques, EveryLineStaysClearOfTheGoOnMarkerInTheSmallestAndTheUsualWindow)
{
    const std::vector<Replique> toutes = repliques();
    ASSERT_FALSE(toutes.empty());
    for (const auto& [largeur, hauteur] : {std::pair{640, 400}, {1280, 720}}) {
        Fenetre fenetre(largeur, hauteur);
        for (const Replique& replique : toutes) {
            const auto [mots, marqueur] = fenetre.montrer(replique.texte);
            EXPECT_FALSE(mots.intersects(marqueur))
                << replique.nom() << " in " << largeur << " x " << hauteur << ": " << replique.texte;
        }
    }
}

/// Two events that may both fire say two things: a line said again word for word reads as a slip.
TEST(Repliques, NoneIsSaidTwiceInAMission)
{
    std::map<std::tuple<std::string, std::string, std::string>, std::string> dites;
    for (const Replique& replique : repliques()) {
        const auto [deja, nouvelle] =
            dites.emplace(std::tuple{replique.mission, replique.version, replique.texte}, replique.nom());
        EXPECT_TRUE(nouvelle) << replique.nom() << " says again what " << deja->second << " said: " << replique.texte;
    }
}

} // namespace
} // namespace tarvel::content
