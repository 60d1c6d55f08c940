/*
 * Lets the player drag a preview over the map and has its places checked as it moves. `init` must
 * run before `afficher`, which uses the buttons. A drag updates the free position, snaps it and,
 * if the result changed, emits a check whose answer comes back through `actualiser` in the order
 * of `apercu`. For a wall, `suivant` fixes the start, and from then on `tracer` rebuilds the chain
 * before each check made by a drag. `valider` emits the final positions, then closes through
 * `annuler`.
 */
#include "tarvel/jeuVue/iu/choixEmplacement/ChoixEmplacement.h"

#include "platform/core/Numbers.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuVue/iu/choixEmplacement/ApercuEmplacement.h"
#include "tarvel/jeuVue/iu/choixEmplacement/TraceMur.h"

#include <algorithm>
#include <ranges>

namespace tarvel::jeuVue::iu {

void ChoixEmplacement::init()
{
    _flechesDeplacer = add<Image>(_contexte.region("moveArrows"));
    _flechesDeplacer->set_touchable(false);
    _flechesDeplacer->center_pivot();
    btValider = creer_bouton("validButton", &ChoixEmplacement::valider);
    btAnnuler = creer_bouton("closeButton", &ChoixEmplacement::annuler);
    btSuivant = creer_bouton("nextButton", &ChoixEmplacement::suivant);
}

std::shared_ptr<PushButton> ChoixEmplacement::creer_bouton(std::string_view region, void (ChoixEmplacement::*action)())
{
    auto bouton = add<PushButton>(_contexte.region(region));
    bouton->center_pivot();
    bouton->set_scale(echelle_widget(1));
    bouton->on(PushEvent::TRIGGERED, *this, action);
    return bouton;
}

void ChoixEmplacement::afficher(Container& carte, Vec2 point, const fiches::Fiche& fiche)
{
    _donnees = &fiche;
    // Kept at 1 or more because `aligner` and `tracer` divide by it.
    _espacement = std::max(fiche.build ? fiche.build->locationStep : 1, 1);
    // The tool is reused, so the start and the pieces of an earlier placement must go first.
    _debutMur.reset();
    garder_pieces(0);
    ApercuEmplacement& piece = ajouter_piece(fiche);
    piece.set_cursor(Cursor::HAND);
    piece.on(TouchEvent::TOUCH, *this, &ChoixEmplacement::deplacer);

    const bool mur = fiche.type == fiches::Type::wall;
    // A wall has to pass through `suivant`, which swaps these two buttons.
    btSuivant->set_visible(mur);
    btValider->set_visible(!mur);
    // On a piece as narrow as a wall's, buttons centred on the edges would leave nothing to grab.
    const double bord = std::max(std::max(fiche.width, fiche.largeur_visuelle()) / 2.0, btAnnuler->width());
    btValider->set_x(bord);
    btSuivant->set_x(bord);
    btAnnuler->set_x(-bord);
    _flechesDeplacer->set_scale(std::min(fiche.largeur_visuelle(), fiche.hauteur_visuelle()) / 128.0);
    _flechesDeplacer->set_y(-fiche.hauteur_visuelle() / 2.0);

    _libre = _espacement == 1 ? point : aligner(point);
    _precedente = _libre;
    set_position(_libre);
    carte.add_child(share(*this));
    // The opening place needs its own check, since a drag asks for one only after a change of
    // position.
    emit(ChoixEmplacementEvent::VERIFIER_EMPLACEMENT, emplacements());
}

ApercuEmplacement& ChoixEmplacement::ajouter_piece(const fiches::Fiche& fiche)
{
    // Index 0 puts the new piece beneath everything present, which keeps the arrows, the buttons
    // and the dragged piece on top of the chain.
    add_child_at(apercu.emplace_back(std::make_shared<ApercuEmplacement>(_contexte, fiche)), 0);
    return *apercu.back();
}

void ChoixEmplacement::garder_pieces(std::size_t nombre)
{
    for (; apercu.size() > nombre; apercu.pop_back())
        apercu.back()->remove_from_parent();
}

Vec2 ChoixEmplacement::aligner(Vec2 point) const
{
    const double pas = _espacement;
    // Snaps x to half a step past a multiple of the step, and y to one pixel above a multiple.
    // With a step of 32, (70, 70) rounds to 2 steps both ways and gives (80, 63).
    return {round_int(point.x / pas) * pas + pas / 2, round_int(point.y / pas) * pas - 1};
}

void ChoixEmplacement::deplacer(const TouchEvent& evenement)
{
    const Touch* toucher = evenement.touch(*apercu.front());
    if (!toucher || !parent())
        return;
    // Forgetting the last position makes the first move of a new drag trace and check, even if it
    // snaps to the same place.
    if (toucher->phase == TouchPhase::BEGAN && _debutMur)
        _precedente.reset();
    if (toucher->phase != TouchPhase::MOVED)
        return;

    // Both points are converted to the map's coordinates, so the piece follows the finger whatever
    // the map's scale. Movement adds up before snapping; otherwise moves smaller than half a step
    // would be lost.
    _libre += parent()->global_to_local(toucher->position) - parent()->global_to_local(toucher->previous);
    set_position(_espacement == 1 && !_debutMur ? _libre : aligner(_libre));
    if (position() == _precedente)
        return;

    _precedente = position();
    // The chain must be rebuilt before the event below collects its positions.
    if (_debutMur)
        tracer();
    emit(ChoixEmplacementEvent::VERIFIER_EMPLACEMENT, emplacements());
}

void ChoixEmplacement::suivant()
{
    _debutMur = position();
    btSuivant->set_visible(false);
    btValider->set_visible(true);
}

void ChoixEmplacement::tracer()
{
    // Pieces that keep their offset keep their colour, or the whole chain would flash red at each step.
    std::vector<Vec2> verts;
    for (const auto& piece : apercu) {
        if (piece->vert())
            verts.push_back(piece->position());
    }
    // The first piece survives because it carries the touch listener of the drag in progress.
    garder_pieces(1);

    // Falls back to the base record when the wall has none for that direction.
    const auto variante = [this](const char* suffixe) {
        const fiches::Fiche* fiche = _contexte.fiche(_donnees->id + suffixe);
        return fiche ? fiche : _donnees;
    };
    const Vec2 course = (position() - *_debutMur) / _espacement;
    const int nx = round_int(course.x);
    const int ny = round_int(course.y);
    for (const PieceMur& etape : tracer_mur(nx, ny)) {
        const fiches::Fiche* fiche = _donnees;
        if (etape.forme != PieceMur::Forme::POTEAU)
            fiche = variante(etape.forme == PieceMur::Forme::OUEST_EST ? "WE" : "NS");
        ApercuEmplacement& piece = ajouter_piece(*fiche);
        // The trace counts from the wall's start, but children are placed relative to the dragged
        // end, hence the subtraction. With `nx` 3 and a step of 32, the start sits at x -96 and
        // the end at 0.
        piece.set_position((etape.x - nx) * _espacement, (etape.y - ny) * _espacement);
        piece.actualiser(std::ranges::find(verts, piece.position()) != verts.end());
    }
}

ChoixEmplacementEvent ChoixEmplacement::emplacements() const
{
    ChoixEmplacementEvent evenement{.actif = true, .largeur = _donnees->width, .hauteur = _donnees->height};
    for (const auto& piece : apercu) {
        evenement.x.push_back(to_int(x() + piece->x()));
        evenement.y.push_back(to_int(y() + piece->y()));
    }
    return evenement;
}

void ChoixEmplacement::actualiser(const std::vector<bool>& libres)
{
    if (libres.size() != apercu.size())
        return;
    for (std::size_t i = 0; i < libres.size(); ++i)
        apercu[i]->actualiser(libres[i]);
}

std::vector<std::string> ChoixEmplacement::creations() const
{
    std::vector<std::string> ids;
    // Must match the reversal in `valider`, so that an id and a position with the same index
    // belong to the same piece.
    for (const auto& piece : apercu | std::views::reverse)
        ids.push_back(piece->creation);
    return ids;
}

void ChoixEmplacement::valider()
{
    ChoixEmplacementEvent evenement = emplacements();
    // `apercu` begins with the dragged end, so reversing puts that end last, after the chain.
    std::ranges::reverse(evenement.x);
    std::ranges::reverse(evenement.y);
    emit(ChoixEmplacementEvent::VALIDER_EMPLACEMENT, evenement);
    annuler();
}

void ChoixEmplacement::annuler()
{
    // A default event has `actif` false, which tells listeners to stop checking.
    emit(ChoixEmplacementEvent::VERIFIER_EMPLACEMENT);
    remove_from_parent();
}

void ChoixEmplacement::detruire()
{
    // Closing comes before the listeners are removed, so that they still receive the final event.
    if (parent())
        annuler();
    garder_pieces(0);
    remove_listeners();
}

} // namespace tarvel::jeuVue::iu
