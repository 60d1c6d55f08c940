/*
 * Gives a thing on the map its place and its life cycle, and turns its changes and wishes into
 * events for others to act on. Pausing, resuming and destroying first change the flag, then walk
 * the chain of timers, then call the hook for derived classes. Destruction is final: pausing and
 * resuming do nothing after it.
 */
#include "tarvel/jeuModele/perso/Perso.h"

#include "platform/core/Numbers.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/Donnees.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/grille/GrilleSpatiale.h"
#include "tarvel/jeuModele/perso/Minuteur.h"
#include "tarvel/jeuModele/perso/evenements/AnimationEvent.h"
#include "tarvel/jeuModele/perso/evenements/CreationPersoEvent.h"
#include "tarvel/jeuModele/perso/evenements/EffetEvent.h"

#include <utility>

namespace tarvel::jeuModele {

Perso::Perso(Monde& sonMonde) : EventDispatcher(sonMonde.memoire()), monde(sonMonde), id(sonMonde.prochain_id()) {}

void Perso::init(const Fiche& donnee)
{
    fiche = &donnee;
    largeur = donnee.width;
    hauteur = donnee.height;
    // Whole division: a width of 33 gives a radius of 16.
    rayon = largeur / 2;
    visible = true;
}

const std::string& Perso::race() const
{
    return fiche->id;
}

void Perso::placer(Vec2 position)
{
    // The grid is handed only the entity, so the new position must be stored before the call.
    _position = position;
    monde.grille().deplacer(*this);
}

void Perso::mourir()
{
    if (_detruit) {
        return;
    }
    visible = false;
    // Raised while the entity is not yet marked as destroyed, and before the DETRUIRE that
    // follows.
    signaler(PersosEvent::EFFACER);
    detruire();
}

void Perso::pause()
{
    if (_enPause || _detruit) {
        return;
    }
    // Set before the hook runs, so that a timer started there is held until the resume instead of
    // running.
    _enPause = true;
    for (Minuteur* minuteur = _minuteurs; minuteur; minuteur = minuteur->_suivant) {
        minuteur->geler();
    }
    apres_pause();
}

void Perso::reprendre()
{
    if (!_enPause || _detruit) {
        return;
    }
    _enPause = false;
    for (Minuteur* minuteur = _minuteurs; minuteur; minuteur = minuteur->_suivant) {
        minuteur->degeler();
    }
    apres_reprise();
}

void Perso::detruire()
{
    if (_detruit) {
        return;
    }
    // A listener may drop the last shared pointer to the entity during the event; this one keeps
    // it alive until the hook has run.
    const auto garde = keep_alive();
    // Set first, so that a listener that calls back in here returns at once and no timer can start
    // again.
    _detruit = true;
    visible = false;
    for (Minuteur* minuteur = _minuteurs; minuteur; minuteur = minuteur->_suivant) {
        minuteur->arreter();
    }
    // The registry still reads its links (a site's creator) to undo them.
    signaler(PersosEvent::DETRUIRE);
    apres_destruction();
}

void Perso::animer(std::string animation)
{
    emit(AnimationEvent::ANIMER, {std::move(animation), id});
}

void Perso::montrer_effet(Vec2 point, const Fiche* effet, double rotation, int score, Vec2 echelle)
{
    // A blow whose kind shows nothing still shows its damage.
    if (effet || score != 0) {
        emit(EffetEvent::EFFET, {to_int(point.x), to_int(point.y), effet, rotation, score, echelle.x, echelle.y});
    }
}

void Perso::montrer_effet(Vec2 point, const fiches::ScaledEffect& effet)
{
    // A scale of 0 counts as full size; it would otherwise shrink the effect to nothing.
    const double echelle = effet.scale != 0 ? effet.scale : 1;
    montrer_effet(point, trouver_fiche(effet.name), 0, 0, {echelle, echelle});
}

void Perso::demander_creation(CreationPersoEvent demande)
{
    if (demande.creation) {
        demande.demandeur = this;
        emit(CreationPersoEvent::CREER, demande);
    }
}

const Fiche* Perso::trouver_fiche(std::string_view idFiche) const
{
    return idFiche.empty() ? nullptr : monde.donnees().trouver(idFiche);
}

} // namespace tarvel::jeuModele
