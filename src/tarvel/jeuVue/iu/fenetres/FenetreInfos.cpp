/*
 * Writes the description of a requested record into a scrolling text, then opens the window,
 * closes it or brings it to the front.
 */
#include "tarvel/jeuVue/iu/fenetres/FenetreInfos.h"

#include "platform/controls/ScrollBar.h"
#include "platform/controls/ScrollContainer.h"
#include "tarvel/commun/Polices.h"
#include "tarvel/jeuVue/iu/fenetres/Description.h"

namespace tarvel::jeuVue::iu {

namespace {

constexpr double RETRAIT = 10;

} // namespace

FenetreInfos::FenetreInfos(const Contexte& contexte, Container& conteneur, const Progressions& caracteristiques,
                           const Progressions& competences)
    : Fenetre(contexte, {}, conteneur, contexte.region("smallWindow"), {0.5, 0.4}), _caracteristiques(caracteristiques),
      _competences(competences), _groupe(ajouter_liste()),
      _description(
          contexte.champ({RETRAIT, 0, _groupe->width() - ScrollBar::THICKNESS - RETRAIT},
                         {.font = commun::Polices::MENUS, .size = 32, .hAlign = HAlign::LEFT, .vAlign = VAlign::TOP}))
{
    _groupe->set_layout({});
    _groupe->add_item(_description);
}

void FenetreInfos::afficher_infos(const InfosEvent& demande)
{
    const fiches::Fiche* fiche = contexte().fiche(demande.id);
    if (!fiche)
        return;

    titre->set_text(contexte().titre(demande.id));
    // The text is a snapshot: scores that change later show at the next request.
    _description->set_text(decrire(contexte(), *fiche, _caracteristiques, _competences, demande.infosSup));
    // The height follows the new text, so it is measured after set_text() and before the list is
    // laid out again.
    _description->set_height(_description->text_bounds().height + 16);
    _groupe->invalidate();
    _groupe->scroll_to({});

    if (!parent() || demande.id == _id)
        afficher();
    else // The window that asked may have been opened over this one.
        parent()->add_child(share(*this));
    // Stored last, since the test above compares the request with the previous record.
    _id = demande.id;
}

} // namespace tarvel::jeuVue::iu
