#pragma once

#include "platform/controls/List.h"
#include "platform/controls/Picker.h"
#include "platform/controls/Stepper.h"
#include "support/TestServices.h"
#include "tarvel/ecrans/EcranPrincipal.h"
#include "tarvel/ecrans/TarvelTheme.h"
#include "tarvel/messages/GrilleTerrain.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvel::ecrans {

/// The menus under a player's hands, on the real content. It does for them what the shell does, except that it keeps
/// the configuration of a game instead of playing it.
class Menus : public support::TestServices {
public:
    using TestServices::TestServices;
    ~Menus();

    // Before `demarrer`.

    /// A private copy of the application folder, for a test to change.
    const support::TempFolder& contenu();
    void ajouter_heros(const std::string& nom, Json fiche = Json::object());
    /// A hero who is also the current one.
    void preparer_heros(Json fiche = Json::object(), Json reglages = Json::object());
    /// Worlds are dated in the order in which they are added. A land given only its size is all of ground 0.
    void ajouter_monde(const std::string& nom, const Json& config, messages::GrilleTerrain terrain = {2, 2});
    void reprendre_fichiers(Menus& precedent);

    void demarrer();
    /// A new navigator, as after a game.
    void ouvrir();

    // Acting. Each waits for slides and loads to end.

    /// Taps the topmost button with that label.
    void toucher(std::string_view libelle);
    void retour();
    void choisir(Picker& choix, std::string_view libelle);
    /// Presses a stepper's plus button, or its minus button for a negative count.
    void compter(Stepper& compteur, int fois);
    void attendre() { advance(500); }

    // Looking.

    std::string_view ecran() const { return _principal ? _principal->ecran_actif() : ""; }
    /// Null when there is none.
    Button* bouton(std::string_view libelle);
    bool affiche(std::string_view texte);
    /// The text of the message box, which is then closed with a tap; empty when none is shown.
    std::string message();
    std::string texte(std::string_view cle) { return services().langues.texte(cle); }
    sauvegardes::Sauvegardes& sauvegardes() { return services().sauvegardes; }
    /// Null for a file that is not in the storage folder.
    Json fichier(std::string_view chemin);

    /// The control in the row with that label.
    template <class Controle>
    Controle& controle(std::string_view libelle)
    {
        const Button* ligne = bouton(libelle);
        for (Controle* candidat : find_all<Controle>()) {
            if (ligne && ligne->contains(candidat))
                return *candidat;
        }
        throw std::runtime_error("No control in the row " + std::string(libelle));
    }

    /// Goes through every screen and tab, and calls `voir` on each with a name for it.
    void visiter(const std::function<void(const std::string&)>& voir);

    /// Of the last game started.
    std::optional<Json> config;
    bool prechargement = false;

private:
    void visiter_options(const std::function<void(const std::string&)>& voir);

    TarvelTheme _theme{stage.fonts()};
    std::optional<support::TempFolder> _contenu;
    Object _coque;
    std::shared_ptr<EcranPrincipal> _principal;
    int _nbMondes = 0;
};

inline Json operator""_j(const char* texte, std::size_t longueur)
{
    return Json::parse(std::string_view(texte, longueur));
}

/// Whatever the order of their keys.
inline void attendre_egaux(const Json& obtenu, const Json& attendu)
{
    EXPECT_EQ(nlohmann::json(obtenu), nlohmann::json(attendu));
}

inline const Json CONFIG_MINIMALE = R"({"towns": [{"characters": 3}], "waves": {}, "land": {}})"_j;

} // namespace tarvel::ecrans
