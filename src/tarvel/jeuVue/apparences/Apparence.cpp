/*
 * Builds one sheet from a list of layer choices. `init` starts a loader for each choice whose file
 * index is valid, and `finir_calque` counts successes and failures alike. Only the last answer
 * triggers the stacking, which follows the list and not the order of arrival.
 */
#include "tarvel/jeuVue/apparences/Apparence.h"

#include "tarvel/fiches/Fiche.h"

#include <algorithm>
#include <utility>

namespace tarvel::jeuVue {

namespace {

/// `c` is a place among the layer's colours or, past them, the colour of a worn item.
int resoudre_couleur(const fiches::Layer& calque, std::optional<int> c)
{
    // In a layer of 5 colours, 2 picks the third one, while 7 lies past them and is returned as a
    // colour itself. No choice gives 0, which means no tint.
    if (c && *c >= 0 && *c < std::ssize(calque.colors) && calque.colors[static_cast<std::size_t>(*c)] != 0)
        return calque.colors[static_cast<std::size_t>(*c)];
    return c.value_or(0);
}

} // namespace

void Apparence::init(const fiches::Fiche& race, const messages::Apparence& apparence, double qualite)
{
    for (std::size_t i = 0; i < std::min(race.pictures.size(), apparence.size()); ++i) {
        const fiches::Layer& calque = race.pictures[i];
        const messages::CoucheApparence& choix = apparence[i];
        if (choix.f < 0 || choix.f >= std::ssize(calque.fichiers))
            continue;

        auto chargement = std::make_unique<ChargementApparence>(_services);
        chargement->on(commun::ChargementEvent::COMPLETE, *this, &Apparence::finir_calque);
        chargement->on(ChargementApparence::ECHEC, *this, &Apparence::finir_calque);
        chargement->init(static_cast<int>(_calques.size()), calque.fichiers[static_cast<std::size_t>(choix.f)],
                         resoudre_couleur(calque, choix.c), race.width, race.height, qualite);
        _calques.push_back(std::move(chargement));
    }
    // Set after the loop because loaders answer on a later turn; an answer during `init` would
    // take the unsigned count below 0.
    _nbChargementsRestants = _calques.size();
}

void Apparence::finir_calque()
{
    if (--_nbChargementsRestants > 0)
        return;
    for (const auto& calque : _calques) {
        // A failed layer is still empty here, so the next loaded one becomes the base.
        Bitmap image = std::exchange(calque->bitmapData, {});
        if (bitmapData.empty())
            bitmapData = std::move(image);
        else
            bitmapData.draw(image);
    }
    if (!bitmapData.empty())
        emit(commun::ChargementEvent::COMPLETE);
}

} // namespace tarvel::jeuVue
