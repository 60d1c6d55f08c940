#include "tarvel/messages/Protocole.h"

#include <algorithm>

namespace tarvel::messages {

// Out of line, so that only this file pays for making and unmaking so many channels.
Protocole::Protocole() = default;
Protocole::~Protocole() = default;

std::array<TamponBrut*, Protocole::NB_TAMPONS> Protocole::tampons()
{
#define TARVEL_TAMPON(membre, ...) &membre,            // NOLINT(bugprone-macro-parentheses)
#define TARVEL_ETAT_TAMPON(etat, membre, ...) &membre, // NOLINT(bugprone-macro-parentheses)
    return {TARVEL_TAMPONS(TARVEL_TAMPON, TARVEL_ETAT_TAMPON, TARVEL_SANS_LIGNE)};
#undef TARVEL_TAMPON
#undef TARVEL_ETAT_TAMPON
}

void Protocole::vidanger(platform::Bytes positions)
{
    const auto tous = tampons();
    std::array<bool, NB_TAMPONS> nonLus{};
    {
        const std::unique_lock verrou(mutex);
        std::ranges::transform(tous, nonLus.begin(),
                               [&](const TamponBrut* tampon) { return tampon->octets.count(verrou) > 0; });
    }

    // The view never waits for the lock: woken while we held it, it would find it busy.
    for (std::size_t i = 0; i < NB_TAMPONS; ++i) {
        if (nonLus[i]) {
            tous[i]->reveil.send();
        }
        if (tous[i] == &creations && !positions.empty()) {
            messagePersoDeplacer.send(std::exchange(positions, {}));
        }
    }
}

} // namespace tarvel::messages
