#pragma once

#include "tarvel/jeuModele/perso/Coup.h"
#include "tarvel/jeuModele/perso/Mobile.h"
#include "tarvel/jeuModele/perso/composants/Attaque.h"

namespace tarvel::fiches {
struct Attack;
}

namespace tarvel::jeuModele {

/// An entity that fights. It closes in on its target, then strikes each time that its attack has cooled down: in melee
/// through the damage rule, from afar by asking for a missile.
class Combattant : public Mobile, public Attaquant {
public:
    /// How `verifier_peut_attaquer` treats the costs.
    enum class Controle {
        ESSAI,      ///< Trying a weapon out: nothing is paid and nothing is said.
        AVANT_COUP, ///< Nothing is paid, but a shortage is told.
        PAIEMENT,
    };

    explicit Combattant(Monde& sonMonde);

    void init(const Fiche& donnee) override;
    Attaquant* attaquant() override { return this; }

    virtual void attaquer(Vivant& cible);
    void aller(double versX, double versY) override;
    void arreter() override;
    bool enAttente() const override;
    bool enCombat() const { return cibleCombat != nullptr; }

    /// True when the attack is *blocked* because its costs cannot be paid. Only adventurers pay any.
    virtual bool verifier_peut_attaquer(const fiches::Attack* /*cout*/, Controle /*controle*/) { return false; }

    int toucher3(Vivant& cible, const Coup& coup) override;
    /// Its answer to a blow that it has survived.
    virtual void riposter(Vivant& agresseur);
    /// Ends every cooldown at once.
    void preparer_attaques();

    Attaque attaque;             ///< The main attack, number 0.
    double intervalAttaques = 1; ///< The kind's own cooldown, in seconds.
    int portee = 0;              ///< The longest reach of its attacks, between the two bodies' edges.
    bool suitOrdre = false;      ///< Obeys the player or a script, and the behaviour rules leave it alone.
    bool kamikaze = false;

protected:
    /// Drops a target that is no longer worth striking; false when it then has none.
    virtual bool verifier_cible_combat();
    /// Strikes with every attack that is ready.
    virtual void frapper();
    /// Strikes with that attack, if the target and the costs allow.
    void toucher2(Attaque& arme);
    /// Told after each of its blows that hurt.
    virtual void toucher4(int /*degats*/, int /*noAttaque*/) {}
    /// Has the attack strike whenever it has cooled down.
    void ecouter(Attaque& arme);
    virtual void pour_chaque_attaque(void (Attaque::*operation)());
    /// Whether a blow of that attacker is reason enough to drop what it is doing.
    bool doit_riposter(const Vivant& agresseur) const;

    void gerer_ia() override;
    bool en_mouvement() const override;
    void apres_pause() override;
    void apres_reprise() override;
    void apres_destruction() override;

private:
    void approcher();
    void toucher(const AttaqueEvent& avis);
    void perdre_cible();
    int distance_frappe(const Vivant& cible, int allonge) const { return rayon + cible.rayon + allonge; }
    void suivre(const Vivant& cible);
    bool attaquer_pres_de(const Vivant& ancienneCible);
    void porter_coup(Attaque& arme, Vivant& cible);
    void lancer_projectile(const Attaque& arme, Vivant& cible);
    void lancer_salve(const Attaque& arme, Vivant& cible);
    void montrer_coup(const Vivant& cible, const Coup& coup, int degats);
    void achever(Vivant& victime, const Coup& coup);
    void appliquer_effet_tueur(const fiches::Kill& effet, const Vivant& victime);

    Minuteur _deplacementAttaqueTimer;
};

} // namespace tarvel::jeuModele
