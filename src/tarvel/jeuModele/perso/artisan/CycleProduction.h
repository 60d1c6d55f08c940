#pragma once

#include "tarvel/fiches/Travail.h"

#include <optional>
#include <string_view>

namespace tarvel::jeuModele {

class Artisan;
class Perso;
class Producteur;

/// One cycle of a production or upgrade entry at a townsperson's work target: the tests, the payment, the gains, and
/// whether the work goes on.
class CycleProduction {
public:
    /// Whether the entry is worth walking to. Only the player's hero says why not.
    static bool peut_produire(Artisan& artisan, const fiches::Production* entree);
    /// Sends the townsperson to another producer of the kind that it was working, close by; stops it if there is none.
    static void remplacer_cible(Artisan& artisan);

    /// The work target must be a producer.
    CycleProduction(Artisan& artisan, const fiches::Production& entree);

    /// `tic` counts the ticks since the townsperson arrived, from 1.
    void executer(int tic);

private:
    bool verifier(int tic);
    int tirer_unites() const;
    /// True when the cycle has filled every stack that it adds to.
    bool gagner(int unites);
    void recruter();
    void arreter_car_plein(std::string_view id);
    void continuer();

    Artisan& _artisan;
    const fiches::Production& _entree;
    Perso& _cible;
    Producteur& _producteur;
    const bool _amelioration;
};

} // namespace tarvel::jeuModele
