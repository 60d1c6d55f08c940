/*
 * Turns a creation message into a sprite: the record found for its race picks the class, the
 * message fills in size and flags, and the picture is asked for last. Missiles take a side path:
 * rendre parks them in _poolProjectiles and creer hands them out again without a new load. The
 * pool is filled under perso->race but searched by fiche.id, so reuse depends on the two being
 * equal.
 */
#include "tarvel/jeuVue/persos/FabriquePersos.h"

#include "tarvel/commun/Chargement.h"
#include "tarvel/commun/Services.h"
#include "tarvel/fiches/Type.h"
#include "tarvel/jeuVue/persos/AutoRotation.h"
#include "tarvel/jeuVue/persos/Caserne.h"
#include "tarvel/jeuVue/persos/DecorAnime.h"
#include "tarvel/jeuVue/persos/Monture.h"
#include "tarvel/jeuVue/persos/TourelleRotative.h"
#include "tarvel/messages/MessagesPerso.h"

namespace tarvel::jeuVue {

using fiches::Type;

namespace {

/// The hero is always drawn sharp, whatever the settings.
constexpr double QUALITE_JOUEUR = 2;

// Runs for new and reused sprites alike, so that no field set here keeps the value of the entity
// that had the sprite before.
void decrire(Perso& perso, const fiches::Fiche& fiche, const messages::MessagePersoCreer& creation)
{
    perso.id = creation.id;
    perso.race = creation.race;
    perso.largeur = creation.largeur;
    perso.hauteur = creation.hauteur;
    perso.cliquable = creation.cliquable;
    perso.ennemi = creation.ennemi;
    perso.cliquableMort = creation.cliquableMort;
    perso.cliquableBlesse = creation.cliquableBlesse;
    perso.decalagePlanY = fiche.type == Type::missile ? creation.decalageY : 0;
}

} // namespace

std::shared_ptr<Perso> FabriquePersos::creer(const messages::MessagePersoCreer& creation)
{
    const fiches::Fiche* fiche = _services.chargement.trouver(creation.race);
    if (!fiche)
        return nullptr;
    if (std::shared_ptr<Perso> projectile = reprendre_projectile(*fiche)) {
        decrire(*projectile, *fiche, creation);
        return projectile;
    }

    std::shared_ptr<Perso> perso = construire(*fiche, creation);
    if (!perso)
        return nullptr;
    // Has to come before charger, which works out the height to ask for from hauteur and may
    // finish inside the call.
    decrire(*perso, *fiche, creation);
    // A record with pictures gets no file here; its sprite stays empty until a look is supplied
    // another way, as Mobile::definir_apparence does.
    if (fiche->pictures.empty())
        perso->charger(fiche->chemin + fiche->picture.pour_qualite(_services.graphismes.qualitePersos));
    return perso;
}

void FabriquePersos::rendre(const std::shared_ptr<Perso>& perso)
{
    if (_services.chargement.trouver(perso->race)->type != Type::missile)
        return perso->detruire();
    // detruire sets a flag that is never cleared and that refuses later pictures, so a missile is
    // only stopped and taken off the display. Give a sprite back once: twice in the pool, it could
    // serve two entities together.
    perso->immobiliser();
    perso->remove_from_parent();
    _poolProjectiles[perso->race].push_back(perso);
}

std::shared_ptr<Perso> FabriquePersos::reprendre_projectile(const fiches::Fiche& fiche)
{
    const auto libres = _poolProjectiles.find(fiche.id);
    if (libres == _poolProjectiles.end() || libres->second.empty())
        return nullptr;
    // The oldest goes first. An emptied queue stays in the map, hence the two cases tested above.
    std::shared_ptr<Perso> projectile = std::move(libres->second.front());
    libres->second.pop_front();
    return projectile;
}

std::shared_ptr<Perso> FabriquePersos::construire(const fiches::Fiche& fiche,
                                                  const messages::MessagePersoCreer& creation) const
{
    switch (fiche.type) {
    case Type::playable: {
        auto personnage = std::make_shared<Monture>(_services);
        personnage->init_dimensions(fiche.id);
        if (creation.id == ID_JOUEUR)
            personnage->qualite = QUALITE_JOUEUR;
        return personnage;
    }
    case Type::monster:
    case Type::buildingMonster:
    case Type::animal: {
        auto creature = std::make_shared<Mobile>(_services);
        creature->serviteur = creation.serviteur;
        return creature;
    }
    case Type::barrack:
        return std::make_shared<Caserne>(_services);
    case Type::missile:
        // A record with both frames and rotate becomes an Animation; one with neither goes on to
        // the test after the switch.
        if (fiche.frames != 0)
            return std::make_shared<Animation>(_services, fiche.frames, false);
        if (fiche.rotate != 0)
            return std::make_shared<AutoRotation>(_services, fiche.rotate);
        break;
    case Type::prebuild:
        if (fiche.steps != 0)
            return std::make_shared<Animation>(_services, fiche.steps, true);
        break;
    case Type::defenseTower:
        if (fiche.rotateTower)
            return std::make_shared<TourelleRotative>(_services, fiche);
        break;
    case Type::workshop:
        if (fiche.frames != 0)
            return std::make_shared<DecorAnime>(_services, fiche.frames);
        break;
    default:
        break;
    }
    // Any other kind that stands for something on the map is a still picture.
    return fiches::est_entite(fiche.type) ? std::make_shared<Decor>(_services) : nullptr;
}

} // namespace tarvel::jeuVue
