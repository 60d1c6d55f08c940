/*
 * Unfolds a column of epoch buttons above the current choice and folds it again once one is
 * pressed. The choice is stored nowhere but in `_boutonChoix`, whose epoch is the answer of
 * `choix()`. The other buttons are made once, and join the display only when the list unfolds.
 */
#include "tarvel/jeuVue/iu/barres/BarreEpoques.h"

#include "tarvel/commun/Chargement.h"
#include "tarvel/jeuVue/iu/boutons/BoutonEpoque.h"

#include <algorithm>

namespace tarvel::jeuVue::iu {

BarreEpoques::BarreEpoques(const Contexte& contexte, int derniereEpoque)
    : _boutonChoix(add<BoutonEpoque>(contexte, BoutonEpoque::TOUTES))
{
    _boutonChoix->on(PushEvent::TRIGGERED, *this, [this] { _ouverte ? effacer_epoques() : afficher_epoques(); });

    const int nbEpoques = static_cast<int>(contexte.chargement().donneesEpoques.size());
    // Stops at the last epoch that has data: with a `derniereEpoque` of 5 and 4 records, the last
    // button is for epoch 3.
    for (int epoque = BoutonEpoque::TOUTES; epoque <= std::min(derniereEpoque, nbEpoques - 1); ++epoque) {
        const auto& bouton = _boutons.emplace_back(std::make_shared<BoutonEpoque>(contexte, epoque));
        bouton->on(PushEvent::TRIGGERED, *this, [this, epoque] { choisir(epoque); });
    }
}

int BarreEpoques::choix() const
{
    return _boutonChoix->epoque();
}

void BarreEpoques::afficher_epoques()
{
    _ouverte = true;
    double y = 0;
    for (const auto& bouton : _boutons) {
        if (bouton->epoque() == choix())
            continue;
        // The current choice was skipped before this step, so it leaves no gap: at a height of 40
        // the others go to -40, -80 and so on.
        y -= _boutonChoix->height();
        add_child_at(bouton, 0);
        bouton->animer(y);
    }
}

void BarreEpoques::effacer_epoques()
{
    _ouverte = false;
    for (const auto& bouton : _boutons) {
        if (bouton->parent())
            bouton->animer(0, true);
    }
}

void BarreEpoques::choisir(int epoque)
{
    if (epoque != choix()) {
        // The title changes before the event is raised, because `BarreConstruction::filtrer` reads
        // the new choice through `choix()`.
        _boutonChoix->definir_titre(epoque);
        emit(EpoqueEvent::EPOQUE, {epoque});
    }
    effacer_epoques();
}

} // namespace tarvel::jeuVue::iu
