#pragma once

#include "tarvel/jeuModele/perso/Minuteur.h"
#include "tarvel/jeuModele/perso/Vivant.h"

#include <memory>

namespace tarvel::jeuModele {

class Penalites;

/// An entity that walks in straight lines, is knocked back, and asks the behaviour rules what to do every few seconds.
class Mobile : public Vivant {
public:
    // In milliseconds.
    static constexpr int INTERVAL_DEPLACEMENT = 80;
    static constexpr int INTERVAL_IA = 3000;
    static constexpr int INTERVAL_INERTIE = 40;
    /// The knock-back speed lost on each axis at each of its ticks.
    static constexpr int INERTIE_DECELERATION = 2;

    static constexpr int ORIENTATION_BAS = 0;
    static constexpr int ORIENTATION_HAUT = 1;
    static constexpr int ORIENTATION_GAUCHE = 2;
    static constexpr int ORIENTATION_DROITE = 3;

    explicit Mobile(Monde& sonMonde);
    ~Mobile() override;

    void init(const Fiche& donnee) override;

    virtual void aller(double versX, double versY);
    virtual void arreter();
    /// Has nothing to do.
    virtual bool enAttente() const;
    Vec2 destination() const { return _destination; }

    /// Starts the behaviour clock when `ia` is set: at once, or after a random delay that keeps a crowd out of step.
    void init_ia(bool differe);
    void arreter_ia();

    /// The recoil from a blow: the more life it has at most, the less it moves.
    void appliquer_inertie(const Perso& source, double force);
    /// The push of a neighbour in a crowd.
    void appliquer_collision(const Perso& source, double force);

    /// Sinks into the ground under its feet, unless it flies.
    void gerer_deplacement_terrain();

    /// The walking frame: a walk shows 0, 1, 0, 3.
    int pas() const { return _pas == 2 ? 0 : _pas; }

    // Each setter raises its event when the value changes.
    int decalageY() const { return _decalageY; }
    void definir_decalageY(int decalage);
    int couleur() const { return _couleur; } ///< The tint; -1 for none.
    void definir_couleur(int teinte);
    void definir_orientation(int sens);
    /// Takes off or lands.
    void definir_volant(bool vole);

    void mourir() override;

    double vitesse = 0; ///< Pixels a step.
    double vitesseBase = 0;
    bool volant = false;
    bool aucuneInertie = true;
    double inertieX = 0;
    double inertieY = 0;
    bool ia = false; ///< Driven by the behaviour rules.
    int orientation = ORIENTATION_BAS;
    const std::unique_ptr<Penalites> penalites;

protected:
    /// One decision.
    virtual void gerer_ia();
    /// One step of a walk.
    virtual void deplacer();
    virtual void appliquer_penalites();
    /// Its feet or wings already move.
    virtual bool en_mouvement() const { return _deplacementTimer.en_marche(); }

    /// Takes the point as its destination and turns towards it.
    void orienter(Vec2 point);
    /// One whole step towards the destination, even when that goes past it. It raises no move.
    void avancer();
    /// Puts both feet on the ground.
    void finir_pas() { _pas = 0; }
    /// The same, raising a move when that changes the picture.
    void interrompre_pas();

    void apres_reprise() override;
    void apres_destruction() override;

    Minuteur _deplacementTimer;
    Minuteur _iaTimer;

private:
    double longueur_pas() const;
    void compter_pas();
    void voler();
    void demarrer_ia();
    void gerer_inertie();

    Minuteur _inertieTimer;
    Minuteur _volantTimer;
    Minuteur _timerDemarrerIA;
    Vec2 _destination;
    int _pas = 0;
    int _decalageY = 0;
    int _couleur = -1;
};

} // namespace tarvel::jeuModele
