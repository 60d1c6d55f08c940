/*
 * Computes one scale from the size of the screen, then places the widgets in an order where later
 * ones are measured against earlier ones. The round buttons come first, then the top row, the bars
 * and the windows, which are given the buttons that open them. The same widgets are measured again
 * to report the zones they cover, in stage coordinates. Hovering looks for a caption on the object
 * under the pointer or its ancestors and drives the tooltip with it. Layout needs both the loaded
 * part and a stage.
 */
#include "tarvel/jeuVue/iu/IU.h"

// The layout of the interface: where each widget stands on a stage of any size, and what the pointer hovers.

#include "platform/core/Numbers.h"
#include "platform/display/Stage.h"
#include "tarvel/jeuVue/iu/BoutonsRonds.h"
#include "tarvel/jeuVue/iu/IUWidgets.h"
#include "tarvel/jeuVue/iu/InfoBulle.h"
#include "tarvel/jeuVue/iu/Legende.h"
#include "tarvel/jeuVue/iu/barres/BarrePerso.h"
#include "tarvel/jeuVue/iu/barres/Barres.h"
#include "tarvel/jeuVue/iu/boutons/BoutonCercle.h"
#include "tarvel/jeuVue/iu/caracteristiques/Caracteristiques.h"
#include "tarvel/jeuVue/iu/caracteristiques/InfosJoueur.h"
#include "tarvel/jeuVue/iu/epoque/InfosMonde.h"
#include "tarvel/jeuVue/iu/epoque/JaugeEpoque.h"
#include "tarvel/jeuVue/iu/fenetres/FenetreBestiaire.h"
#include "tarvel/jeuVue/iu/fenetres/FenetreInfos.h"
#include "tarvel/jeuVue/iu/fenetres/FenetreInventaire.h"
#include "tarvel/jeuVue/iu/fenetres/FenetreRessources.h"
#include "tarvel/jeuVue/iu/fenetres/feuilleDePersonnage/FeuilleDePersonnage.h"
#include "tarvel/jeuVue/iu/finPartie/FinPartie.h"
#include "tarvel/jeuVue/iu/messages/MessagesNormaux.h"
#include "tarvel/jeuVue/iu/objectifs/Objectif.h"
#include "tarvel/jeuVue/iu/vagues/JaugeVagues.h"

#include <algorithm>
#include <utility>

namespace tarvel::jeuVue::iu {

namespace {

/// The stage's larger side at which the interface has its drawn size, and the least that it shrinks to.
constexpr double COTE_REFERENCE = 640;
// The floor is reached when the larger side is 480, as 480 / 640 = 0.75; a smaller stage keeps
// that scale.
constexpr double ECHELLE_MIN = 0.75;
/// Kept free, in the goal line's own units, between it and the gauges on one side and the counters on the other.
constexpr double GOUTTIERE_OBJECTIF = 16;

// Climbs from the object to its ancestors and stops at the first caption, so the innermost one
// wins: an icon inside a captioned button shows the button's caption. Null, or no caption up to
// the root, gives null.
const Legende* legende_de(const DisplayObject* objet)
{
    for (; objet; objet = objet->parent()) {
        if (const auto* legende = dynamic_cast<const Legende*>(objet))
            return legende;
    }
    return nullptr;
}

} // namespace

void IU::recadrer()
{
    if (_chargee)
        recadrer_tout(*_chargee);
}

void IU::recadrer_tout(const Chargee& chargee)
{
    if (!stage())
        return;

    const Vec2 ecran = _contexte.ecran();
    // The larger side decides and the scale is held between the floor and `_echelle`. A screen of
    // 800 by 600 asks for 800 / 640 = 1.25, and gets it only if `_echelle` is at least that.
    _echelleActuelle = bounded(std::max(ecran.x, ecran.y) / COTE_REFERENCE, ECHELLE_MIN, _echelle);
    // Must come before the top row, which reads the bounds of the options button to place the wave
    // gauge.
    chargee.boutonsRonds->recadrer(_echelleActuelle);
    recadrer_haut(chargee);
    chargee.barres->recadrer(_echelleActuelle);
    recadrer_fenetres(chargee);
    if (_finPartie && _finPartie->parent())
        _finPartie->recadrer(_echelleActuelle);
}

// The order of the steps matters: sizes are read after scaling, so a widget must be placed before
// another one is set against its height or its edge.
void IU::recadrer_haut(const Chargee& chargee)
{
    const Fixes& fixes = *_fixes;
    const Caracteristiques& caracteristiques = *chargee.caracteristiques;
    const double largeur = _contexte.ecran().x;
    const double echelle = echelle_widget(_echelleActuelle);
    const auto placer = [echelle](DisplayObject& widget, double x, double y) {
        widget.set_scale(echelle);
        widget.set_position(x, y);
    };

    placer(*chargee.caracteristiques, 0, 0);
    // The widget's own x is passed back, so only its scale and height change; the epoch gauge
    // keeps its y in the same way.
    placer(*fixes.infosJoueur, fixes.infosJoueur->x(), caracteristiques.height() - 4);
    placer(*fixes.infosMonde, largeur * 0.75, -6 * _echelleActuelle);
    placer(*fixes.jaugeEpoque, largeur / 2, fixes.jaugeEpoque->y());
    placer(*fixes.messagesNormaux, largeur / 2, fixes.jaugeEpoque->height());

    const Rect options = chargee.boutonsRonds->boutonOptions->bounds();
    // A visible wave button takes a place as wide as the options button, and the gauge moves left
    // by as much.
    const double placeCedee = chargee.boutonsRonds->boutonEnvoyerVague->visible() ? options.width : 0;
    placer(*fixes.jaugeVagues, options.x - placeCedee, options.bottom());

    MessagesNormaux& messages = *fixes.messagesNormaux;
    if (_objectif) {
        placer(*_objectif, largeur / 2, 0);
        // The goal is centred, so the narrower side sets the room for both. With a width of 800, a
        // left block 200 wide and the world's figures starting at 560, the sides are 200 and 160.
        // At scale 1 the limit is 2 * (160 - 16) = 288.
        const double marge =
            std::min(largeur / 2 - caracteristiques.width(), fixes.infosMonde->bounds().x - largeur / 2);
        _objectif->limiter_largeur(2 * (marge / echelle - GOUTTIERE_OBJECTIF));
        // The messages only ever move down from here. Their y was set afresh above, so these
        // maxima do not add up from one layout to the next.
        messages.set_y(std::max(messages.y(), _objectif->bas()));
    }

    // On a narrow stage the messages pass under the gauges, and stop short of the wave gauge.
    if ((largeur - MessagesNormaux::LARGEUR * echelle) / 2 < caracteristiques.width())
        messages.set_y(std::max(messages.y(), caracteristiques.height()));
    // The messages are centred too, so their width is twice the distance from the middle to the
    // wave gauge: with a width of 800 and a gauge at 700, 1400 - 800 = 600. Dividing by the scale
    // turns it into the widget's own units.
    messages.limiter_largeur((2 * fixes.jaugeVagues->x() - largeur) / echelle);
}

std::vector<Rect> IU::zones_du_haut() const
{
    std::vector<Rect> zones;
    if (!_chargee || !stage())
        return zones;
    const DisplayObject& ecran = *stage();
    const BoutonsRonds& boutons = *_chargee->boutonsRonds;
    const std::initializer_list<const DisplayObject*> widgets{
        _chargee->caracteristiques.get(), _fixes->infosJoueur.get(),   _fixes->infosMonde.get(),
        _fixes->jaugeEpoque.get(),        boutons.boutonOptions.get(), boutons.boutonEnvoyerVague.get(),
        _fixes->jaugeVagues.get()};
    for (const DisplayObject* widget : widgets) {
        // Hidden widgets cover nothing. While a goal stands in its place, the epoch gauge is
        // therefore left out and the goal's letters are added below.
        if (widget && widget->stage() && widget->visible())
            zones.push_back(widget->bounds_in(ecran));
    }
    // The goal's line is as wide as the room it has, but its words seldom fill it.
    if (_objectif && _objectif->stage())
        zones.push_back(_objectif->lettres(ecran));
    return zones;
}

std::vector<Rect> IU::zones_des_cotes() const
{
    std::vector<Rect> zones;
    if (!_chargee || !stage())
        return zones;
    const BoutonsRonds& boutons = *_chargee->boutonsRonds;
    // Both buttons excluded here are already counted by `zones_du_haut`, so no round button
    // appears in both lists.
    for (const auto& bouton : boutons.children()) {
        const bool enHaut = bouton == boutons.boutonOptions || bouton == boutons.boutonEnvoyerVague;
        if (!enHaut && bouton->visible())
            zones.push_back(bouton->bounds_in(*stage()));
    }
    return zones;
}

void IU::recadrer_fenetres(const Chargee& chargee)
{
    const BarrePerso& barrePerso = *chargee.barres->barrePerso;
    chargee.fenetreInventaire->recadrer(_echelleActuelle, chargee.boutonsRonds->boutonInventaire.get());
    chargee.fenetreRessources->recadrer(_echelleActuelle, chargee.boutonsRonds->boutonRessources.get());
    chargee.feuilleDePersonnage->recadrer(_echelleActuelle, barrePerso.boutonPersonnage.get());
    chargee.fenetreBestiaire->recadrer(_echelleActuelle, barrePerso.boutonBestiaire.get());
    // This window is given no button to stand by.
    chargee.fenetreInfos->recadrer(_echelleActuelle, nullptr);
}

// Hovering nothing, or something without a caption, clears the tooltip. A record's identifier has
// priority over the key of a fixed text.
void IU::survoler(const TouchEvent& toucher)
{
    const Touch* survol = toucher.touch(*this, TouchPhase::HOVER);
    const Legende* legende = survol ? legende_de(survol->target) : nullptr;
    InfoBulle& bulle = *_fixes->infoBulle;
    if (!legende)
        bulle.effacer();
    else if (!legende->idFiche.empty())
        bulle.afficher(legende->idFiche, survol->position);
    else
        bulle.afficher_message(_contexte.texte(legende->cleTexte), survol->position);
}

void IU::afficher_legende(const std::string& race, Vec2 point, int id, bool ennemi)
{
    _fixes->infoBulle->afficher(race, point, id, ennemi);
}

void IU::effacer_legende()
{
    _fixes->infoBulle->effacer();
}

// An empty text only removes the goal. Otherwise a new line is built each time, and the epoch
// gauge is hidden for as long as it stands. The caller must redo the layout, since nothing is
// placed here.
void IU::afficher_objectif(const std::string& texte)
{
    JaugeEpoque& jauge = *_fixes->jaugeEpoque;
    jauge.set_visible(texte.empty());
    if (_objectif)
        std::exchange(_objectif, nullptr)->remove_from_parent();
    if (texte.empty())
        return;

    // In the epoch gauge's place, so under any open window.
    _objectif = std::make_shared<Objectif>(_contexte);
    _objectif->afficher(texte);
    // The hidden gauge stays in the list of children, so its index is still valid and the goal
    // slips in just beneath it.
    add_child_at(_objectif, index_of(jauge));
}

} // namespace tarvel::jeuVue::iu
