/*
 * Builds a fighter's extra attacks from its record and has them strike beside the main one. Each
 * entry becomes a profile, then a shared attack that is listened to like the main one. A strike
 * also starts a timer that leads back to the same strike, and there an attack still busy is passed
 * over.
 */
#include "tarvel/jeuModele/perso/CombattantAvance.h"

#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/perso/composants/Attaque.h"

#include <algorithm>

namespace tarvel::jeuModele {

CombattantAvance::CombattantAvance(Monde& sonMonde)
    : Combattant(sonMonde), _attaqueTimer(*this, INTERVAL_DEPLACEMENT, [this] { frapper(); })
{
}

void CombattantAvance::init(const Fiche& donnee)
{
    Combattant::init(donnee);
    for (const fiches::Attack& entree : donnee.attacks) {
        ProfilAttaque profil{.score = entree.attack,
                             .portee = entree.range,
                             .attaqueDX = entree.attackDX,
                             .attaqueDY = entree.attackDY,
                             .delai = entree.attackDelay,
                             .effet = trouver_fiche(entree.attackEffect),
                             .coutAttaque = &entree};
        if (!entree.missile.empty()) {
            profil.armer(trouver_fiche(entree.missile));
        }
        // An entry whose attackTime is 0 is given 1 instead.
        ajouter_attaque_supplementaire(profil, entree.attackTime != 0 ? entree.attackTime : 1);
        portee = std::max(portee, entree.range);
    }
}

void CombattantAvance::ajouter_attaque_supplementaire(const ProfilAttaque& profil, double tempsAttaque)
{
    // The number is the list's size plus 1, as 0 is the main attack: with two extras already
    // there, the next is number 3.
    auto arme =
        monde.creer<Attaque>(monde.boucle(), monde.memoire(), static_cast<int>(attaquesSupplementaires.size()) + 1);
    // Only the profile part is overwritten; the attack keeps the number it was created with.
    static_cast<ProfilAttaque&>(*arme) = profil;
    arme->definir_tempsAttaque(tempsAttaque);
    ecouter(*arme);
    attaquesSupplementaires.push_back(std::move(arme));
}

void CombattantAvance::effacer_attaques_supplementaires()
{
    for (const auto& arme : attaquesSupplementaires) {
        arme->detruire();
    }
    attaquesSupplementaires.clear();
}

void CombattantAvance::frapper()
{
    Combattant::frapper();
    // Any of these blows may replace the whole list.
    for (std::size_t rang = 0; cibleCombat && rang < attaquesSupplementaires.size(); ++rang) {
        if (!attaquesSupplementaires[rang]->attaqueEnCours()) {
            // This copy keeps the attack alive until toucher2 returns, even if the blow empties
            // the list.
            const std::shared_ptr<Attaque> arme = attaquesSupplementaires[rang];
            toucher2(*arme);
        }
    }
    _attaqueTimer.demarrer();
}

void CombattantAvance::pour_chaque_attaque(void (Attaque::*operation)())
{
    Combattant::pour_chaque_attaque(operation);
    for (const auto& arme : attaquesSupplementaires) {
        (*arme.*operation)();
    }
}

} // namespace tarvel::jeuModele
