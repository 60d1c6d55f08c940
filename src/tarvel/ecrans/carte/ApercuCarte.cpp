/*
 * Loads a map by name, draws it enlarged in a frame and tells its listeners when it is ready. In
 * versus mode the map's black pixels get numbers on top. A press that ends near its start raises
 * the choice of a map; a longer drag does not.
 */
#include "tarvel/ecrans/carte/ApercuCarte.h"

#include "platform/core/Numbers.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/files/Files.h"
#include "tarvel/commun/Polices.h"
#include "tarvel/ecrans/ImageEncadree.h"
#include "tarvel/ecrans/Images.h"
#include "tarvel/ecrans/partie/Configurations.h"
#include "tarvel/sauvegardes/Sauvegardes.h"

#include <cmath>

namespace tarvel::ecrans {

namespace {

constexpr double COTE_NUMERO = 60;
constexpr double TAILLE_NUMERO = 40;
/// How far a tap may stray, as a share of the preview's height.
constexpr double TOLERANCE = 0.25;

/// Stands in for the random map's own picture should that be missing too.
Bitmap carte_unie()
{
    return {64, 64, opaque(0x7FAE52)};
}

} // namespace

ApercuCarte::ApercuCarte(const commun::Services& services, int dimensions)
    : _services(services), _dimensions(dimensions)
{
    set_cursor(Cursor::HAND);
    on(TouchEvent::TOUCH, *this, &ApercuCarte::toucher);
}

void ApercuCarte::afficher(std::string nom)
{
    _nom = nom.empty() ? std::string(CARTE_ALEATOIRE) : std::move(nom);
    // Replacing the requester drops an answer still on its way for the map asked for before, which
    // could otherwise overwrite this one.
    _chargement = std::make_unique<Object>();
    charger_image(_services.files.application, "maps/" + _nom, *_chargement, [this](Bitmap carte) {
        // A missing map falls back on the random one, and that on a plain picture. The test of the
        // name keeps this from going round for ever.
        if (carte.empty() && _nom != CARTE_ALEATOIRE)
            afficher({});
        else
            finir_chargement(carte.empty() ? carte_unie() : std::move(carte));
    });
}

void ApercuCarte::finir_chargement(const Bitmap& carte)
{
    _chargement.reset();
    _surface = carte.width() * carte.height();

    // The height is fixed and the width follows: with `_dimensions` 400, a map of 128 x 64 is
    // scaled by 6.25 to 800 x 400. Without smoothing, its pixels stay sharp squares.
    const double echelle = static_cast<double>(_dimensions) / carte.height();
    Bitmap image(round_int(carte.width() * echelle), _dimensions, opaque(BLACK));
    image.draw(carte, {.scale = echelle, .smooth = false});
    // The old picture and its numbers go first; the new numbers are added after the picture, so as
    // to lie over it.
    remove_children();
    _cadre = add<ImageEncadree>(std::move(image))->bounds();
    if (_services.sauvegardes.mode.versus)
        numeroter(carte, echelle);
    emit(ApercuCarteEvent::FINIR_CHARGEMENT);
}

// Reads the unscaled map row by row, so numbers rise from top to bottom, then left to right. Each
// field is centred on its pixel's scaled corner: pixel (10, 20) at scale 5 puts it at (20, 70).
void ApercuCarte::numeroter(const Bitmap& carte, double echelle)
{
    const TextFormat format{.font = commun::Polices::fontName, .size = TAILLE_NUMERO};
    int numero = 0;
    for (int y = 0; y < carte.height(); ++y) {
        for (int x = 0; x < carte.width(); ++x) {
            if (carte.rgb(x, y) != BLACK)
                continue;
            add<TextField>(_services.stage.fonts(), COTE_NUMERO, COTE_NUMERO, std::to_string(++numero), format)
                ->set_position(x * echelle - COTE_NUMERO / 2, y * echelle - COTE_NUMERO / 2);
        }
    }
}

void ApercuCarte::toucher(const TouchEvent& evenement)
{
    if (const Touch* debut = evenement.touch(*this, TouchPhase::BEGAN))
        _debutToucher = debut->position;
    if (const Touch* fin = evenement.touch(*this, TouchPhase::ENDED)) {
        const Vec2 ecart = fin->position - _debutToucher;
        // Each axis is tested by itself: with `_dimensions` 400, up to 100 either way still counts
        // as a tap.
        if (std::max(std::abs(ecart.x), std::abs(ecart.y)) <= _dimensions * TOLERANCE)
            emit(ApercuCarteEvent::CHOISIR_CARTE);
    }
}

} // namespace tarvel::ecrans
