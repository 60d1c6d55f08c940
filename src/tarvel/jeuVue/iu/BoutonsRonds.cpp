/*
 * Creates the round buttons once, then only shows, hides, scales and places them. The house, the
 * orders and each construction's permission are stored, and `actualiser` derives visibility from
 * the three together after each change; the hero's death sets its own two buttons directly.
 * `recadrer` does the layout and keeps the scale that the help arrow needs later. As the right
 * column's layout depends on a permission too, a switch that changes it takes full effect at the
 * next `recadrer`.
 */
#include "tarvel/jeuVue/iu/BoutonsRonds.h"

#include "tarvel/jeuVue/iu/FlecheAide.h"
#include "tarvel/jeuVue/iu/boutons/BoutonAttaque.h"

namespace tarvel::jeuVue::iu {

BoutonsRonds::BoutonsRonds(const Contexte& contexte, Container& dessus) : _contexte(contexte), _dessus(dessus)
{
    boutonAttaque = add<BoutonAttaque>(contexte);
    boutonAttaque->cleTexte = "game.attack";
    boutonRevivre = creer("reliveButton", "game.resurrect");
    boutonPerso = creer("CharacterButton", "game.characterInformations");
    boutonInventaire = creer("InventoryButton", "game.inventory");
    boutonRessources = creer("RessourcesButton", "game.ressources");
    boutonMaisons = creer("HomeButton", "game.house");
    boutonBatiments = creer("BuildingButton", "game.defenseTowers");
    boutonAteliers = creer("WorkshopButton", "game.workshops");
    boutonRessourcesTerrain = creer("LandRessourcesButton", "game.ressourcesPlants");
    boutonRetourMaison = creer("homeReturnButton", "game.goHome");
    boutonOrdreAgressif = creer("orderAggressive", "game.offensiveOrder");
    boutonOrdreDefensif = creer("orderDefensive", "game.defensiveOrder");
    boutonOrdrePatrouille = creer("orderPatrol", "game.patrolOrder");
    boutonOrdreArret = creer("orderHalt", "game.haltOrder");
    boutonOptions = creer("OptionsButton", "game.options.options");
    boutonEnvoyerVague = creer("sendWave", "game.sendWave");
    flecheAide = std::make_shared<FlecheAide>(contexte);

    // Filled after the buttons exist, as it keeps plain pointers to them, and before `actualiser`,
    // which follows these pointers. The land resources must stay first: `recadrer` reads the front
    // entry to place the others.
    _constructions = {{{"landResources", boutonRessourcesTerrain.get()},
                       {"workshops", boutonAteliers.get()},
                       {"towers", boutonBatiments.get()},
                       {"houses", boutonMaisons.get()}}};
    boutonEnvoyerVague->set_visible(false);
    definir_fantome(false);
    actualiser();
}

std::shared_ptr<BoutonCercle> BoutonsRonds::creer(std::string_view region, std::string cleTexte)
{
    auto bouton = add<BoutonCercle>(_contexte.region(region));
    bouton->cleTexte = std::move(cleTexte);
    return bouton;
}

void BoutonsRonds::definir_fantome(bool fantome)
{
    // These two share one place on the screen, so exactly one of them is visible.
    boutonRevivre->set_visible(fantome);
    boutonAttaque->set_visible(!fantome);
}

void BoutonsRonds::definir_maison(bool maison)
{
    _maison = maison;
    actualiser();
}

void BoutonsRonds::definir_ordres(bool ordres)
{
    _ordres = ordres;
    actualiser();
}

void BoutonsRonds::appliquer(std::string_view changement)
{
    // The attack button has no permission to switch, so it is handled apart from the table.
    if (changement == "arrow_attack")
        pointer(*boutonAttaque, true);
    for (Construction& construction : _constructions) {
        // "disable_towers" matches only the entry named "towers" and clears its permission, which
        // lasts until "enable_towers". An "arrow_" text moves the arrow and leaves the permissions
        // alone.
        const std::string nom(construction.nom);
        if (changement == "disable_" + nom)
            construction.permis = false;
        else if (changement == "enable_" + nom)
            construction.permis = true;
        else if (changement == "arrow_" + nom)
            pointer(*construction.bouton, false);
    }
    actualiser();
}

void BoutonsRonds::pointer(BoutonCercle& bouton, bool gauche)
{
    _dessus.add_child(flecheAide);
    flecheAide->afficher(bouton, _echelle, gauche);
}

void BoutonsRonds::actualiser()
{
    for (const Construction& construction : _constructions)
        construction.bouton->set_visible(construction.permis && !_ordres);
    // Must come after the loop, which may just have shown this button. The return button takes its
    // place.
    if (_maison)
        boutonMaisons->set_visible(false);
    boutonRetourMaison->set_visible(_maison && !_ordres);
    // The orders occupy the same column as the constructions, which the loop above hides under the
    // same flag.
    for (const auto& ordre : {boutonOrdreAgressif, boutonOrdreDefensif, boutonOrdrePatrouille, boutonOrdreArret})
        ordre->set_visible(_ordres);
}

void BoutonsRonds::recadrer(double echelle)
{
    _echelle = echelle;
    for (const auto& enfant : children())
        enfant->set_scale(echelle_widget(echelle));

    const Vec2 ecran = _contexte.ecran();
    // Read after the scaling above, since the whole layout is counted in sides of a button as
    // displayed.
    const double cote = boutonOptions->width();
    const double droite = ecran.x - cote;
    // Stacks upwards from the bottom edge. The floor is raised before use: with a side of 100 on a
    // screen 720 high, floor 0 puts the first button at 620 and the next at 520.
    const auto empiler = [&](double x, int etage, std::initializer_list<std::shared_ptr<BoutonCercle>> boutons) {
        for (const auto& bouton : boutons)
            bouton->set_position(x, ecran.y - ++etage * cote);
    };
    empiler(0, 0, {boutonAttaque, boutonInventaire, boutonRessources, boutonPerso});
    empiler(droite, 0, {boutonOrdreArret, boutonOrdrePatrouille, boutonOrdreDefensif, boutonOrdreAgressif});
    empiler(droite, 0, {boutonRessourcesTerrain});
    // Without the land resources button the three others start at the bottom, leaving no gap under
    // them.
    empiler(droite, _constructions.front().permis ? 1 : 0, {boutonAteliers, boutonBatiments, boutonMaisons});
    // Copies of places computed just above, so these two lines must follow the stacking.
    boutonRevivre->set_position(boutonAttaque->position());
    boutonRetourMaison->set_position(boutonMaisons->position());
    boutonOptions->set_position(droite, 0);
    boutonEnvoyerVague->set_position(droite, cote);
    flecheAide->recadrer(echelle);
}

} // namespace tarvel::jeuVue::iu
