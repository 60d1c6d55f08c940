#pragma once

#include "headless/Partie.h"
#include "platform/core/Random.h"

#include <string>
#include <vector>

namespace tarvel::fiches {
struct Fiche;
}

namespace tarvel::jeuModele {
class Joueur;
}

namespace tarvel::headless {

/// A player who gives orders at random. Most of their fields make sense, so that the orders lead somewhere; now and
/// then one is anything at all.
class Agitateur {
public:
    Agitateur(Partie& partie, Random& hasard);

    void ordonner();

    /// Fills the hero's stocks and hands over a few items, which puts the whole content within a short game's reach.
    void combler_heros();

private:
    void diriger();
    void travailler();
    void consommer();
    void regler();

    bool deraille();
    int entier(int borne);
    int acteur();
    int cible();
    int rang_objet();
    double autour(double centre);
    int pixel_autour(double centre);
    std::string id_parmi(const std::vector<const fiches::Fiche*>& fiches);

    template <class Table>
    int id_dans(const Table& table);

    Random& _hasard;
    messages::Protocole& _protocole;
    jeuModele::Monde& _monde;
    jeuModele::Joueur& _heros;
    std::vector<const fiches::Fiche*> _constructibles;
    std::vector<const fiches::Fiche*> _fabricables;
};

} // namespace tarvel::headless
