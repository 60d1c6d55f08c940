/*
 * Keeps the soldiers that the player has picked and turns one gesture into messages to the
 * simulation: one per soldier for an attack or a move, a single one with all their ids for an
 * order code. Each of these ends in `effacer_cercles`, so the messages must be built before it
 * empties the list. The hero's circle and the order buttons depend only on whether the list is
 * empty, hence a call to `afficher_etat` when that changes.
 */
#include "tarvel/jeuVue/hote/Selection.h"

#include "platform/core/Numbers.h"
#include "tarvel/jeuVue/Persos.h"
#include "tarvel/jeuVue/hote/Scene.h"
#include "tarvel/jeuVue/iu/IU.h"
#include "tarvel/jeuVue/persos/Mobile.h"
#include "tarvel/messages/Protocole.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace tarvel::jeuVue {

namespace {

/// A formation's depth against that of a square of the same fighters.
constexpr double PROFONDEUR_FORMATION = 0.75;

} // namespace

void Selection::selectionner(const Rect& zone)
{
    // Starting from an empty list keeps a soldier from being listed twice. If the zone holds no
    // fighter, this call has already given the hero his circle back.
    effacer_cercles();
    for (const auto& perso : std::views::values(_scene.persos->persos())) {
        const auto soldat = std::dynamic_pointer_cast<Mobile>(perso);
        if (!soldat || !soldat->serviteur)
            continue;
        // The bounds are strict: a soldier exactly on the edge is left out.
        if (const auto [x, y] = soldat->position(); x > zone.x && x < zone.right() && y > zone.y && y < zone.bottom()) {
            soldat->definir_cercle(true);
            _persosSelectionnes.push_back(soldat);
        }
    }
    if (!vide())
        afficher_etat();
}

void Selection::retirer(int id)
{
    // An id that was not selected changes nothing, and the display is refreshed only when the last
    // soldier goes.
    if (std::erase_if(_persosSelectionnes, [id](const auto& soldat) { return soldat->id == id; }) > 0 && vide())
        afficher_etat();
}

void Selection::attaquer(const Perso& cible)
{
    for (const auto& soldat : _persosSelectionnes) {
        _scene.protocole->messageJoueurAllerPerso.send({soldat->id, cible.id});
        _scene.persos->ajouter_cible_temporaire(cible.position(), true);
    }
    effacer_cercles();
}

void Selection::deplacer(Vec2 point)
{
    double ecart = 0;
    // The widest soldier sets the spacing for all, so that mixed sizes do not overlap. Places are
    // then handed out in the order of the selection.
    for (const auto& soldat : _persosSelectionnes)
        ecart = std::max(ecart, soldat->largeur);
    const std::vector<Vec2> places =
        formation(static_cast<int>(_persosSelectionnes.size()), ecart, point, _scene.persos->joueur()->position());

    for (std::size_t i = 0; i < places.size(); ++i) {
        _scene.protocole->messageJoueurDeplacer.send({_persosSelectionnes[i]->id, places[i].x, places[i].y});
        _scene.persos->ajouter_cible_temporaire(places[i], false);
    }
    effacer_cercles();
}

void Selection::donner_ordre(int ordre)
{
    messages::MessageJoueurDonnerOrdre message{ordre};
    for (const auto& soldat : _persosSelectionnes)
        message.soldats.push_back(soldat->id);
    _scene.protocole->messageJoueurDonnerOrdre.send(std::move(message));
    effacer_cercles();
}

std::vector<Vec2> Selection::formation(int nombre, double ecart, Vec2 point, Vec2 joueur)
{
    // One fighter goes to the point itself. A count of 0 gives an empty list here, where it would
    // make the depth 0 and divide by it below.
    if (nombre < 2)
        return std::vector(static_cast<std::size_t>(nombre), point);

    // For 16 fighters: a depth of 4 * 0.75 = 3, and a front of (16 + 3 - 1) / 3 = 6, the division
    // being rounded up so that everyone has a place.
    const int profondeur = to_int(std::sqrt(nombre) * PROFONDEUR_FORMATION);
    const int front = (nombre + profondeur - 1) / profondeur;
    // A hero further away sideways than vertically sees the long side upright: the 16 fighters
    // then stand in 3 columns and 6 rows, instead of 6 columns and 3 rows.
    const bool deCote = std::abs(joueur.x - point.x) > std::abs(joueur.y - point.y);
    const int colonnes = deCote ? profondeur : front;
    const int lignes = deCote ? front : profondeur;

    // Half a rank lower than centred: a place is where the feet go.
    const Vec2 coin = point - Vec2{colonnes - 1.0, lignes - 2.0} * (ecart / 2);
    // With 6 columns, 3 rows, a spacing of 10 and a target at (0, 0), the corner is (-25, -5): the
    // rows fall at y = -5, 5 and 15, and fighter 7 gets row 1, column 1, at (-15, 5).
    std::vector<Vec2> places;
    for (int i = 0; i < nombre; ++i) {
        const int ligne = i / colonnes;
        places.push_back(coin + Vec2{1.0 * (i % colonnes), 1.0 * ligne} * ecart);
    }
    return places;
}

void Selection::effacer_cercles()
{
    if (vide())
        return;
    for (const auto& soldat : _persosSelectionnes)
        soldat->definir_cercle(false);
    // Emptied before the refresh, which reads the list to decide who wears the circle.
    _persosSelectionnes.clear();
    afficher_etat();
}

void Selection::afficher_etat()
{
    _scene.persos->joueur()->definir_cercle(vide());
    if (vide())
        _scene.iu->effacer_ordres();
    else
        _scene.iu->afficher_ordres();
}

} // namespace tarvel::jeuVue
