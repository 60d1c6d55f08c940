#pragma once

#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/PushButton.h"
#include "tarvel/jeuVue/iu/Contexte.h"
#include "tarvel/jeuVue/iu/choixEmplacement/ChoixEmplacementEvent.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvel::jeuVue::iu {

class ApercuEmplacement;

/// The placement tool: a preview dragged over the map. A wall is placed in two steps, first its start, then its end,
/// with a chain of pieces laid between them. The tool's own position is that of the piece being dragged.
class ChoixEmplacement : public Container {
public:
    explicit ChoixEmplacement(const Contexte& contexte) : _contexte(contexte) {}

    /// Makes the buttons, once the atlas has loaded.
    void init();
    void afficher(Container& carte, Vec2 point, const fiches::Fiche& fiche);
    /// The simulation's answer to a check. One meant for a chain of another length is dropped.
    void actualiser(const std::vector<bool>& libres);
    /// The records to build, in the order of `VALIDER_EMPLACEMENT`'s positions.
    std::vector<std::string> creations() const;

    void suivant();
    void valider();
    void annuler();
    void detruire();

    std::shared_ptr<PushButton> btValider;
    std::shared_ptr<PushButton> btAnnuler;
    std::shared_ptr<PushButton> btSuivant;
    /// The dragged piece, then the chain from the wall's start.
    std::vector<std::shared_ptr<ApercuEmplacement>> apercu;

private:
    std::shared_ptr<PushButton> creer_bouton(std::string_view region, void (ChoixEmplacement::*action)());
    ApercuEmplacement& ajouter_piece(const fiches::Fiche& fiche);
    void garder_pieces(std::size_t nombre);
    void deplacer(const TouchEvent& evenement);
    Vec2 aligner(Vec2 point) const;
    void tracer();
    ChoixEmplacementEvent emplacements() const;

    Contexte _contexte;
    const fiches::Fiche* _donnees = nullptr;
    int _espacement = 1;
    /// Where the finger has brought the piece, before snapping.
    Vec2 _libre;
    /// The position of the last check.
    std::optional<Vec2> _precedente;
    /// Set once the start of a wall is fixed.
    std::optional<Vec2> _debutMur;
    std::shared_ptr<Image> _flechesDeplacer;
};

} // namespace tarvel::jeuVue::iu
