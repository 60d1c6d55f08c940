#pragma once

#include "platform/controls/Stepper.h"
#include "platform/core/Json.h"
#include "tarvel/commun/Services.h"
#include "tarvel/ecrans/villes/ReglagesVille.h"

#include <array>
#include <vector>

namespace tarvel::ecrans {

struct LigneVilleEvent {
    static constexpr EventType<LigneVilleEvent> CHANGER_NB_VILLAGEOIS{"changerNbVillageois"};
};

/// One town of the skirmish table: its number, then a control for each of its seven settings.
class LigneVille : public Control {
public:
    struct Colonne {
        /// Of its title, among the screen's texts.
        const char* cle;
        double largeur;
    };

    static constexpr double ESPACEMENTS = 250;
    static constexpr double LARGEUR_NUMERO = 48;
    static constexpr double GOUTTIERE = 8;
    static constexpr double TAILLE_TEXTE = 32;
    static constexpr std::array<Colonne, 7> COLONNES{{{"townsfolk", 0.9 * ESPACEMENTS},
                                                      {"nation", 0.9 * ESPACEMENTS},
                                                      {"equip", 0.4 * ESPACEMENTS},
                                                      {"startingRessources", 0.9 * ESPACEMENTS},
                                                      {"startingAge", ESPACEMENTS},
                                                      {"endingAge", ESPACEMENTS},
                                                      {"speedAge", 0.65 * ESPACEMENTS}}};

    /// Shows the set-up record's row `index`. Without one, it copies the player's town, with a random nation and a team
    /// of its own.
    LigneVille(const commun::Services& services, int index, int nbVilles);

    Json data() const;

    int nbVillageois() const { return _villageois->value(); }
    void definir_nbVillageois(int nombre) { _villageois->set_value(nombre); }
    int nbVillageoisMax() const { return _villageois->maximum(); }
    void definir_nbVillageoisMax(int nombre) { _villageois->set_maximum(nombre); }

    /// `echelle` is the table's.
    void recadrer(double echelle);

private:
    void definir_data(const Json& ville, int nbVilles);
    void definir_equipe(int equipe, int nbVilles);
    int position_peuple_aleatoire() const;
    void changer_epoque_depart();
    void changer_epoque_fin();

    std::shared_ptr<Stepper> _villageois;
    std::shared_ptr<Picker> _choixPeuple;
    std::shared_ptr<Picker> _choixEquipe;
    ReglagesVille _reglages;
    /// The team behind each item of `_choixEquipe`.
    std::vector<int> _equipes;
};

} // namespace tarvel::ecrans
