/*
 * Turns the records that the catalogue allows into buttons, and shows those that pass the epoch
 * filter. `proposer` builds a set and starts the count of its pictures, `filtrer` hands the chosen
 * buttons to the base class, and `compter_image` raises the event when the count runs out. Epoch
 * and cost updates go to every button of the set, filtered out or not, so a change of filter needs
 * no refresh. A new set is given the current epoch at once, but costs only by a later call to
 * `actualiser_tout` or `actualiser_couts`.
 */
#include "tarvel/jeuVue/iu/barres/BarreConstruction.h"

#include "tarvel/commun/MainEvent.h"
#include "tarvel/jeuVue/iu/barres/BarreEpoques.h"
#include "tarvel/jeuVue/iu/boutons/BoutonEpoque.h"
#include "tarvel/jeuVue/iu/boutons/BoutonRessource.h"
#include "tarvel/jeuVue/iu/caracteristiques/Caracteristiques.h"
#include "tarvel/jeuVue/iu/caracteristiques/JaugeCaracteristiqueCercle.h"
#include "tarvel/jeuVue/iu/fenetres/FenetreRessources.h"

#include <algorithm>

namespace tarvel::jeuVue::iu {

bool Catalogue::permet(const fiches::Fiche& fiche) const
{
    return fiche.age <= derniereEpoque && std::ranges::find(interdictions, fiche.id) == interdictions.end();
}

// The base class is initialised first, so it reads the picture's size from `catalogue` before the
// member takes the contents over.
BarreConstruction::BarreConstruction(const Contexte& contexte, std::string titre, Container& conteneur,
                                     Catalogue catalogue)
    : Barre(contexte, std::move(titre), conteneur, catalogue.boutonDefaut.area().size()),
      _catalogue(std::move(catalogue))
{
    if (_catalogue.derniereEpoque > 1) {
        epoques = add<BarreEpoques>(contexte, _catalogue.derniereEpoque);
        epoques->on(EpoqueEvent::EPOQUE, *this, &BarreConstruction::filtrer);
    }
}

void BarreConstruction::proposer_constructions(const commun::TablesDonnees::Liste& table)
{
    std::vector<BoutonCreer2::Offre> offres;
    for (const auto& fiche : table) {
        // Numbers are given to allowed records only, so they run without gaps. Each of these
        // records must have a `build`, which is dereferenced unchecked.
        if (_catalogue.permet(*fiche))
            offres.push_back({static_cast<int>(offres.size()), fiche.get(), *fiche->build});
    }
    proposer(offres, _catalogue.boutonDefaut, false);
}

void BarreConstruction::proposer(const std::vector<BoutonCreer2::Offre>& offres, const Texture& fond, bool commerce)
{
    boutons.clear();
    // Dropping the old object ends its listeners before new ones are made, so a late picture of an
    // earlier set cannot lower the new count.
    _serie = std::make_unique<Object>();
    for (const BoutonCreer2::Offre& offre : offres) {
        BoutonCreer2& bouton = *boutons.emplace_back(std::make_shared<BoutonCreer2>(contexte(), offre, fond, commerce));
        bouton.actualiser_epoque(_noEpoque);
        // The reference stays good when the vector grows, because the vector holds pointers and
        // the button itself does not move.
        bouton.on(BoutonEvent::CLIQUE, *_serie, [this, &bouton] { cliquer(bouton); });
        bouton.on(InfosEvent::INFOS, *_serie, [this](const InfosEvent& demande) { emit(InfosEvent::INFOS, demande); });
        bouton.on(commun::ChargementEvent::COMPLETE, *_serie, [this] { compter_image(); });
    }
    filtrer();

    // The bar itself counts for one, so that an empty one completes too.
    _imagesAttendues = static_cast<int>(boutons.size()) + 1;
    contexte().loop().post(*_serie, [this] { compter_image(); });
}

void BarreConstruction::compter_image()
{
    // Three buttons start the count at 4. The posted call takes one of these steps, so the event
    // cannot come before that call has run.
    if (--_imagesAttendues == 0)
        emit(commun::ChargementEvent::COMPLETE);
}

void BarreConstruction::filtrer()
{
    const int choix = epoques ? epoques->choix() : BoutonEpoque::TOUTES;
    std::vector<std::shared_ptr<Bouton>> retenus;
    for (const auto& bouton : boutons) {
        if (choix == BoutonEpoque::TOUTES || bouton->epoque == choix)
            retenus.push_back(bouton);
    }
    montrer(std::move(retenus));
}

void BarreConstruction::cliquer(const BoutonCreer2& bouton)
{
    emit(BarreEvent::CREER_PERSO, {bouton.id});
}

void BarreConstruction::actualiser_epoque(int noEpoque)
{
    _noEpoque = noEpoque;
    for (const auto& bouton : boutons)
        bouton->actualiser_epoque(noEpoque);
}

void BarreConstruction::actualiser_couts(std::string_view id, int stock, bool caracteristique)
{
    for (const auto& bouton : boutons)
        bouton->actualiser_cout(id, stock, caracteristique);
}

void BarreConstruction::actualiser_tout(const Caracteristiques& caracteristiques, const FenetreRessources& ressources)
{
    for (const auto& jauge : caracteristiques.jauges)
        actualiser_couts(jauge->id, jauge->score(), true);
    for (const auto& [id, bouton] : ressources.boutons)
        actualiser_couts(id, bouton->quantite(), false);
}

void BarreConstruction::recadrer(double echelle)
{
    // The base class must go first: it scales and places `btFermer`, beside which the filter is
    // put.
    Barre::recadrer(echelle);
    if (epoques) {
        epoques->set_scale(echelle_widget(echelle));
        epoques->set_position(btFermer->bounds().right() + 2, btFermer->y());
    }
}

void BarreConstruction::disparaitre()
{
    // `effacer` and a second `afficher` both end here, so the filter folds up whichever way the
    // bar is sent off.
    Barre::disparaitre();
    if (epoques)
        epoques->effacer_epoques();
}

} // namespace tarvel::jeuVue::iu
