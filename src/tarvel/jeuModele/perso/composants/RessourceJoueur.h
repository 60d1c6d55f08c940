/*
 * Adds events to the base stock: the setters announce what they change, and `recuperer_infos`
 * repeats both figures without changing them.
 */
#pragma once

#include "tarvel/jeuModele/perso/composants/Ressource.h"

namespace tarvel::jeuModele {

/// The hero's stock, which reports every change.
class RessourceJoueur : public Ressource {
public:
    using Ressource::Ressource;

    void definir_quantite(int quantite) override;
    void definir_quantiteMax(int quantiteMax) override;
    void recuperer_infos();

private:
    // Reads the amount back, so the event carries what the cap left, not what was asked for.
    void annoncer_quantite() { emit(RessourceEvent::ACTUALISER_QUANTITE, {id, quantite()}); }
    void annoncer_capacite() { emit(RessourceEvent::ACTUALISER_QUANTITE_MAX, {id, quantiteMax()}); }
};

} // namespace tarvel::jeuModele
