#pragma once

#include "tarvel/sauvegardes/ChargementPartie.h"
#include "tarvel/sauvegardes/SauvegardeMonde.h"
#include "tarvel/sauvegardes/SauvegardeOptions.h"
#include "tarvel/sauvegardes/SauvegardePartie.h"
#include "tarvel/sauvegardes/SauvegardePerso.h"
#include "tarvel/sauvegardes/Succes.h"

namespace tarvel::sauvegardes {

/// The stores of the player's files, and the choice of game that goes with them.
struct Sauvegardes {
    explicit Sauvegardes(StorageFolder& stockage)
        : options(stockage), partie(stockage), persos(stockage, partie), mondes(stockage), succes(stockage),
          _stockage(stockage)
    {
    }

    /// At start-up, before any write: removes what saves cut short by a crash or a kill left behind, the game's own
    /// temporary files and the pictures of worlds that were never written.
    void nettoyer();

    SauvegardeOptions options;
    SauvegardePartie partie;
    SauvegardePerso persos;
    SauvegardeMonde mondes;
    Succes succes;
    ChargementPartie mode;

private:
    StorageFolder& _stockage;
};

} // namespace tarvel::sauvegardes
