/*
 * Requests one picture at the height of a whole sheet, then draws it tinted onto a transparent
 * sheet of its own and reports by event.
 */
#include "tarvel/jeuVue/apparences/ChargementApparence.h"

#include "platform/core/EventLoop.h"
#include "platform/core/Numbers.h"
#include "tarvel/commun/Chargement.h"
#include "tarvel/commun/Services.h"

#include <fmt/core.h>

namespace tarvel::jeuVue {

namespace {

constexpr int NB_COLONNES = 3;
constexpr int NB_LIGNES = 4;

ColorFactors teinte(int couleur)
{
    if (couleur == 0)
        return {};
    const Rgb rgb = static_cast<Rgb>(couleur);
    // Dividing by 256 keeps each factor just under 1: 0x80 gives 0.5 and 0xFF about 0.996.
    return {red_of(rgb) / 256.0, green_of(rgb) / 256.0, blue_of(rgb) / 256.0};
}

} // namespace

Bitmap ChargementApparence::planche_vide(int largeur, int hauteur, double qualite)
{
    return {to_int(largeur * qualite * NB_COLONNES), to_int(hauteur * qualite * NB_LIGNES)};
}

void ChargementApparence::init(int numero, const std::string& fichier, int couleur, int largeur, int hauteur,
                               double qualite)
{
    no = numero;
    const double hauteurPlanche = hauteur * qualite * NB_LIGNES;
    // The height is part of the first string, so one file at two sizes makes two distinct
    // requests. Cells 48 high at quality 2 ask for 48 x 2 x 4 = 384.
    const commun::ChargementImages::Demande demande{fmt::format("{}>{}", fichier, hauteurPlanche), fichier,
                                                    hauteurPlanche, false};
    const auto finir = [=, this](const std::shared_ptr<const Bitmap>& calque) {
        if (!calque)
            return emit(ECHEC);
        bitmapData = planche_vide(largeur, hauteur, qualite);
        bitmapData.draw(*calque, {.color = teinte(couleur)});
        emit(commun::ChargementEvent::COMPLETE);
    };
    // Posted so that neither event can be raised inside `init`, before the caller has stored this
    // loader and set its count.
    _services.loop.post(*this, [=, this] { _services.chargement.images.charger_image(demande, *this, finir); });
}

} // namespace tarvel::jeuVue
