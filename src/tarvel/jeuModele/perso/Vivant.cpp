/*
 * Carries the life of an entity from creation to death. Every change made through editer_vie
 * passes through charger_vie and then actualiser_vie, where death is decided. Only subir adds the
 * violent death's remains, through gerer_mort, so life lowered by other means leaves none.
 */
#include "tarvel/jeuModele/perso/Vivant.h"

#include "platform/core/Numbers.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiquePrimaire.h"
#include "tarvel/jeuModele/perso/evenements/CreationPersoEvent.h"

namespace tarvel::jeuModele {

Vivant::Vivant(Monde& sonMonde) : Perso(sonMonde) {}

void Vivant::init(const Fiche& donnee)
{
    Perso::init(donnee);
    vie = creer_vie(donnee.health);
    defense = donnee.defense;
}

std::shared_ptr<CaracteristiquePrimaire> Vivant::creer_vie(int score)
{
    return monde.creer<CaracteristiquePrimaire>(std::string(CARAC_VIE), score);
}

void Vivant::editer_vie(int variation)
{
    // Adding as double avoids an int overflow before the conversion.
    charger_vie(to_int(static_cast<double>(vie->score()) + variation));
}

void Vivant::charger_vie(int score)
{
    vie->definir_score(score);
    actualiser_vie();
}

void Vivant::actualiser_vie()
{
    if (vie->score() <= 0) {
        mourir();
    }
    // Sent after a death too, so listeners can receive it for an entity that has just died.
    signaler(PersosEvent::ACTUALISER_VIE);
}

bool Vivant::blesse() const
{
    return !detruit() && vie->score() < vie->scoreMax();
}

bool Vivant::vivant() const
{
    return !detruit() && vie->score() > 0;
}

void Vivant::subir(int degats, Perso& auteur)
{
    // A blow equal to the life left is fatal: at 30 life, 30 damage first leaves the remains, then
    // brings the life to 0 and kills.
    if (vie->score() <= degats) {
        gerer_mort(auteur);
    }
    editer_vie(-degats);
}

void Vivant::gerer_mort(Perso& tueur)
{
    if (!fiche->death) {
        return;
    }
    if (const auto& depouille = fiche->death->build) {
        demander_creation({.creation = trouver_fiche(depouille->name),
                           .x = to_int(x()),
                           .y = to_int(y()),
                           .equipe = tueur.equipe,
                           .bonusCreation = depouille->quantity * bonus_depouille()});
    }
    if (const auto& effet = fiche->death->effect) {
        montrer_effet(milieu(), *effet);
    }
}

void Vivant::apres_destruction()
{
    // There is no life component before init, hence the test.
    if (vie) {
        vie->detruire();
    }
}

} // namespace tarvel::jeuModele
