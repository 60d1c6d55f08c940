#include "tarvel/jeuVue/iu/fenetres/feuilleDePersonnage/ListeScores.h"

#include "platform/controls/ScrollContainer.h"
#include "tarvel/jeuVue/iu/boutons/BoutonCompetence.h"
#include "tarvel/jeuVue/iu/fenetres/InfosEvent.h"

namespace tarvel::jeuVue::iu {

ListeScores::ListeScores(const Contexte& contexte, const commun::TablesDonnees::Liste& fiches)
{
    const auto groupe =
        add<ScrollContainer>(contexte.services().theme, 460, 550, Layout{.kind = Layout::VERTICAL, .gap = 6});
    for (const auto& fiche : fiches) {
        const auto bouton = std::make_shared<BoutonCompetence>(contexte, fiche->id);
        bouton->on(BoutonEvent::CLIQUE, *this, [this, id = fiche->id] { emit(InfosEvent::INFOS, {id}); });
        groupe->add_item(bouton);
        boutons.emplace(fiche->id, bouton);
        _progressions.emplace(fiche->id, Progression());
    }
}

void ListeScores::changer(std::string_view id, int Progression::*champ, int valeur)
{
    const auto trouvee = _progressions.find(id);
    if (trouvee == _progressions.end())
        return;
    trouvee->second.*champ = valeur;
    boutons.at(trouvee->first)->afficher(trouvee->second);
}

} // namespace tarvel::jeuVue::iu
