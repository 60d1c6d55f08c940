/*
 * Shows the loading picture, lets two frames go by, then calls `_construire`; the counter goes
 * from 2 to 1, then to 0.
 */
#include "tarvel/ecrans/AttenteChargement.h"

#include "tarvel/commun/MainEvent.h"

#include <utility>

namespace tarvel::ecrans {

AttenteChargement::AttenteChargement(const commun::Services& services, std::function<void()> construire)
    : _loop(services.loop), _bus(services.bus), _affiche(_bus), _construire(std::move(construire))
{
    _bus.emit(commun::MainEvent::AFFICHER_PRECHARGEMENT);
    _loop.on(FrameEvent::FRAME, *this, &AttenteChargement::compter_image);
}

void AttenteChargement::finir()
{
    // The exchange empties `_affiche`, so a later call, the destructor's included, sends no second
    // notice.
    if (std::exchange(_affiche, {}))
        _bus.emit(commun::MainEvent::EFFACER_PRECHARGEMENT);
}

void AttenteChargement::compter_image()
{
    if (--_imagesRestantes > 0)
        return;
    _loop.off(*this);
    _construire();
}

} // namespace tarvel::ecrans
