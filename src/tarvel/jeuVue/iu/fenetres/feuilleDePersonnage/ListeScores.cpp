/*
 * Fills a scrolling column with one button for each record and pairs it with a `Progression` under
 * the same id. An update is stored first, then redrawn only if it affects the display.
 */
#include "tarvel/jeuVue/iu/fenetres/feuilleDePersonnage/ListeScores.h"

#include "platform/controls/ScrollContainer.h"
#include "tarvel/jeuVue/iu/boutons/BoutonCompetence.h"
#include "tarvel/jeuVue/iu/fenetres/InfosEvent.h"

namespace tarvel::jeuVue::iu {

using messages::ChampScore;

ListeScores::ListeScores(const Contexte& contexte, const commun::TablesDonnees::Liste& fiches)
{
    const auto groupe =
        add<ScrollContainer>(contexte.services().theme, 460, 550, Layout{.kind = Layout::VERTICAL, .gap = 6});
    for (const auto& fiche : fiches) {
        const auto bouton = std::make_shared<BoutonCompetence>(contexte, fiche->id);
        bouton->on(BoutonEvent::CLIQUE, *this, [this, id = fiche->id] { emit(InfosEvent::INFOS, {id}); });
        groupe->add_item(bouton);
        boutons.emplace(fiche->id, bouton);
        // A primary characteristic shows its maximum. A change of its `score` is therefore stored
        // without a redraw, whereas for a skill that same field is the number shown.
        const bool jauge = fiche->type == fiches::Type::primaryCharacteristic;
        _progressions.emplace(fiche->id, Progression{.montre = jauge ? ChampScore::scoreMax : ChampScore::score});
    }
}

void ListeScores::actualiser(ChampScore champ, std::string_view id, int valeur)
{
    const auto trouvee = _progressions.find(id);
    if (trouvee == _progressions.end())
        return;
    Progression& progression = trouvee->second;
    progression[champ] = valeur;
    // `at` finds its button because the constructor fills both maps with the same ids.
    if (progression.affiche(champ))
        boutons.at(trouvee->first)->afficher(progression);
}

} // namespace tarvel::jeuVue::iu
