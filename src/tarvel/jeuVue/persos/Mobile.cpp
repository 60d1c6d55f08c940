/*
 * Shows one cell of a sheet at a time, chosen by direction and step, and sinks the figure by
 * lowering the image and clipping its bottom. The sheet arrives through finir_chargement2, from a
 * file or from a composed Apparence, and a direction or offset given earlier takes effect then.
 * The image sits inside _figure, so that moving or clipping the figure leaves the ground circle
 * alone.
 */
#include "tarvel/jeuVue/persos/Mobile.h"

#include "platform/core/Numbers.h"
#include "platform/display/Image.h"
#include "platform/display/Shape.h"
#include "tarvel/commun/Chargement.h"
#include "tarvel/commun/MainEvent.h"
#include "tarvel/commun/Services.h"
#include "tarvel/jeuVue/apparences/Apparence.h"

namespace tarvel::jeuVue {

namespace {

constexpr int NB_COLONNES = 3;
constexpr int NB_PAS = 4;
constexpr double FORCE_TEINTE = 0.5;
constexpr Rgb COULEUR_CERCLE = 0x2D5E0D;
constexpr double TRAIT_CERCLE = 2;
constexpr double RAYON_CERCLE = 0.3;    ///< In widths of the figure.
constexpr double HAUTEUR_CERCLE = 0.15; ///< In heights of the figure.
/// Only the bottom of a wading figure is cut: the cut reaches this many of its widths to each side.
constexpr double PORTEE_COUPE = 5;

// A 0 in a record counts as 1, which also keeps cellule from dividing by zero: scale 2, scaleX 0
// and scaleY 1.5 give proportions of 2 and 3.
double facteur(double valeur)
{
    return valeur != 0 ? valeur : 1;
}

} // namespace

Mobile::Mobile(const commun::Services& services)
    : Perso(services), _figure(add<Container>()), _image(_figure->add<Image>())
{
}

Mobile::~Mobile() = default;

void Mobile::init_dimensions(std::string_view idRace)
{
    if (const fiches::Fiche* fiche = services().chargement.trouver(idRace))
        _proportions = Vec2{facteur(fiche->scaleX), facteur(fiche->scaleY)} * facteur(fiche->scale);
}

// The proportions are divided out because finir_chargement4 scales the whole sprite by them: a
// width of 48 with proportion 1.5 and quality 2 gives a cell of 64, shown at 0.75 as 48 again.
Vec2 Mobile::cellule() const
{
    return Vec2{largeur / _proportions.x, hauteur / _proportions.y} * qualite;
}

double Mobile::hauteur_figure() const
{
    return _image->height() * scale_y();
}

void Mobile::finir_chargement2(const Texture& texture)
{
    _planche = texture;
    _image->set_x(-cellule().x / 2);
    afficher_image();
    enfoncer(0);
    // This call is virtual, so a rider on a mount is seated again too.
    if (_decalageY != 0)
        decalerY(_decalageY);
    finir_chargement4(_proportions);
}

void Mobile::afficher_image()
{
    if (!_planche)
        return;
    const AtlasLayout& decoupe = services().chargement.assets.charger_xmlAtlasMobile(
        to_int(_planche.width() / NB_COLONNES), to_int(_planche.height() / NB_DIRECTIONS));
    const int pas = _pas[static_cast<std::size_t>(_orientation)];
    // The layout is read as NB_PAS entries for each direction, not NB_COLONNES: direction 2 at
    // step 3 is entry 11.
    _image->set_texture(_planche.region(decoupe[static_cast<std::size_t>(_orientation) * NB_PAS + pas].area));
}

void Mobile::definir_apparence(const messages::Apparence& apparence)
{
    const fiches::Fiche* fiche = services().chargement.trouver(race);
    if (!fiche)
        return;
    _composition = std::make_unique<Apparence>(services());
    // Registered before init, so that a completion raised inside that call is not missed.
    _composition->on(commun::ChargementEvent::COMPLETE, *this,
                     [this] { finir_chargement2(Texture(std::move(_composition->bitmapData))); });
    _composition->init(*fiche, apparence, qualite);
}

void Mobile::definir_couleur(int couleur)
{
    teinter(messages::EtatPerso::couleur,
            couleur < 0 ? std::nullopt : std::optional(ColorMatrix::tint(static_cast<Rgb>(couleur), FORCE_TEINTE)));
}

void Mobile::definir_pas(int pas)
{
    // A step that comes before the sheet is dropped, whereas orienter keeps its direction.
    if (!_planche)
        return;
    _pas[static_cast<std::size_t>(_orientation)] = bounded(pas, 0, NB_PAS - 1);
    afficher_image();
}

void Mobile::se_tenir_debout()
{
    _pas = {};
    afficher_image();
}

void Mobile::orienter(int orientation)
{
    if (orientation < 0 || orientation >= NB_DIRECTIONS)
        return;
    _orientation = orientation;
    afficher_image();
}

void Mobile::decalerY(int decalage)
{
    _decalageY = decalage;
    enfoncer(decalage);
}

void Mobile::enfoncer(int decalage)
{
    // With height 48, quality 2, proportion 1 and an offset of 10, the depth is 20 and the cell 96
    // high: the image runs from -76 to 20, and the clip ends at -10, hiding its last 30 units.
    const Vec2 taille = cellule();
    const double profondeur = to_int(decalage / _proportions.y) * qualite;
    _image->set_y(profondeur - taille.y);
    if (profondeur == 0)
        _figure->set_clip(std::nullopt);
    else
        _figure->set_clip(
            Rect::from_edges(-taille.x * PORTEE_COUPE, -taille.y, taille.x * PORTEE_COUPE, -profondeur / 2));
}

bool Mobile::cercle() const
{
    return _cercle && _cercle->parent() == this;
}

void Mobile::definir_cercle(bool cercle)
{
    if (cercle && !_cercle) {
        // Built once, in the sprite's own units: the scale brings the radius back to 0.3 of
        // largeur.
        const Path trace = Path::circle({0, -cellule().y * HAUTEUR_CERCLE}, cellule().x * RAYON_CERCLE);
        _cercle = std::make_shared<Shape>(Drawing().stroke(trace, TRAIT_CERCLE * qualite, {COULEUR_CERCLE}));
        // Until the figure is built the sprite has not taken its scale, which the circle is drawn for.
        if (!animable())
            set_scale(_proportions.x / qualite, _proportions.y / qualite);
    }
    if (cercle)
        add_child_at(_cercle, 0);
    else if (_cercle)
        _cercle->remove_from_parent();
}

void Mobile::detruire()
{
    _composition.reset();
    Perso::detruire();
}

} // namespace tarvel::jeuVue
