/*
 * Sends a new soldier to a rally point and makes that its post; without one, the post is left as
 * it was.
 */
#include "tarvel/jeuModele/perso/Soldat.h"

#include "platform/core/Numbers.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/Monde.h"

namespace tarvel::jeuModele {

Soldat::Soldat(Monde& sonMonde) : Serviteur(sonMonde, ORDRE_PATROUILLE) {}

void Soldat::gerer_creation()
{
    const auto& ralliement = fiche->created.move;
    if (!ralliement) {
        return;
    }
    const auto tirer = [this](int centre, int etendue) {
        // Spreads evenly around the centre: centre 100, range 40 and a draw of 0.25 give 100 + 10
        // - 20 = 90. A zero range uses no draw.
        return etendue == 0 ? centre : to_int(centre + etendue * monde.alea() - etendue * 0.5);
    };
    const double versX = x() + tirer(ralliement->x, ralliement->randomX);
    const double versY = y() + tirer(ralliement->y, ralliement->randomY);
    aller(versX, versY);
    origineX = to_int(versX);
    origineY = to_int(versY);
    origineOrientation = ORIENTATION_BAS;
}

} // namespace tarvel::jeuModele
