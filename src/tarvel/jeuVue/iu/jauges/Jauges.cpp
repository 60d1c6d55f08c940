/*
 * Keeps at most one bar per entity id in each of three tables, makes it at the first level worth
 * showing and takes it off the display when the level leaves its range. Each update sets the
 * level, then places the bar from the sprite's position and passes the sprite's y to `placer`. A
 * life level that comes without a sprite waits in `_memoireJauges` until `verifier_vie` replays
 * it.
 */
#include "tarvel/jeuVue/iu/jauges/Jauges.h"

#include "tarvel/jeuVue/iu/jauges/JaugeVie.h"
#include "tarvel/jeuVue/persos/Perso.h"

#include <numbers>

namespace tarvel::jeuVue::iu {

namespace {

constexpr double EPAISSEUR = 8;
constexpr double LARGEUR_TRAVAIL = 1.5; ///< In widths of the worker.
constexpr double ECART_TRAVAIL = 12;

bool entame(double niveau)
{
    // Strict at both ends, so an untouched entity and an empty one both go without a bar.
    return niveau > 0 && niveau < 1;
}

} // namespace

void Jauges::actualiser_vie(int id, double vie, const Perso* perso)
{
    if (!perso) {
        // A later level overwrites the one that waits, so only the newest is replayed.
        _memoireJauges[id] = vie;
        return;
    }
    if (!entame(vie))
        return retirer(_vies, id);

    // An unknown id gets a null entry here, which the reference then fills in place.
    std::shared_ptr<Jauge>& jauge = _vies[id];
    if (!jauge)
        jauge = std::make_shared<JaugeVie>(perso->largeur);
    jauge->definir_niveau(vie);
    actualiser_position(*perso);
}

void Jauges::verifier_vie(const Perso& perso)
{
    // `extract` takes the entry out before the call, so a level is replayed once.
    if (const auto memoire = _memoireJauges.extract(perso.id))
        actualiser_vie(perso.id, memoire.mapped(), &perso);
}

void Jauges::actualiser_travail(int id, double coef, const Perso* perso)
{
    if (!perso || !entame(coef))
        return retirer(_travaux, id);

    // For a sprite 40 wide the bar is 60 wide and starts 30 to the left of its x, which centres
    // it.
    const double largeur = perso->largeur * LARGEUR_TRAVAIL;
    std::shared_ptr<Jauge>& jauge = _travaux[id];
    if (!jauge)
        jauge = std::make_shared<Jauge>(largeur, EPAISSEUR, WHITE);
    jauge->definir_niveau(coef);
    jauge->set_position(perso->x() - largeur / 2, perso->y() - perso->hauteur - ECART_TRAVAIL);
    placer(jauge, perso->y());
}

void Jauges::actualiser_travail_quantite(int id, double niveau, const Perso* perso, bool joueurAGauche)
{
    // Unlike `entame`, this keeps the bar at exactly 1, since a full stock is worth showing.
    if (!perso || !(niveau > 0 && niveau <= 1))
        return retirer(_quantites, id);

    std::shared_ptr<Jauge>& jauge = _quantites[id];
    if (!jauge) {
        jauge = std::make_shared<Jauge>(perso->hauteur, EPAISSEUR, WHITE);
        // After this quarter turn the bar's length runs upward from its origin and its thickness
        // to the right, so it fills from the bottom.
        jauge->set_rotation(-std::numbers::pi / 2);
    }
    jauge->definir_niveau(niveau);
    // The thickness always runs rightward, hence the extra shift on the left: beside a sprite 40
    // wide, the bar covers 20 to 28 on the right or -28 to -20 on the left.
    const double ecart = joueurAGauche ? perso->largeur / 2 : -perso->largeur / 2 - EPAISSEUR;
    jauge->set_position(perso->x() + ecart, perso->y());
    placer(jauge, perso->y());
}

void Jauges::actualiser_position(const Perso& perso)
{
    if (const auto jauge = _vies.find(perso.id); jauge != _vies.end()) {
        jauge->second->set_position(perso.x() - perso.largeur / 2, perso.y());
        placer(jauge->second, perso.y());
    }
}

void Jauges::actualiser_visible(int id, bool visible)
{
    if (const auto jauge = _vies.find(id); jauge != _vies.end())
        jauge->second->set_visible(visible);
}

void Jauges::effacer(int id)
{
    for (Table* jauges : {&_vies, &_travaux, &_quantites})
        retirer(*jauges, id);
    _memoireJauges.erase(id);
}

void Jauges::retirer(Table& jauges, int id)
{
    // The extracted node keeps the bar alive while it leaves its parent. An id without a bar
    // changes nothing.
    if (const auto jauge = jauges.extract(id))
        jauge.mapped()->detruire();
}

} // namespace tarvel::jeuVue::iu
