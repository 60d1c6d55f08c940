#pragma once

#include "tarvel/jeuModele/perso/Aventurier.h"

#include <memory>
#include <optional>
#include <string_view>

namespace tarvel::fiches {
struct Experience;
struct Production;
struct Work;
} // namespace tarvel::fiches

namespace tarvel::jeuModele {

class Batiment;
class Ressource;

/// A townsperson: an adventurer who also carries resources, owns a house, walks to its work and works there tick by
/// tick. Death does not destroy it: it stays as a ghost until a shrine revives it.
class Artisan : public Aventurier {
public:
    explicit Artisan(Monde& sonMonde);

    void init(const Fiche& donnee) override;
    void actualiser_bonus() override;

    void aller(double versX, double versY) override;
    void arreter() override;
    void attaquer(Vivant& cible) override;
    bool enAttente() const override;

    /// Walks to the building, or the golem, and hides in it.
    void aller_batiment(Vivant& batiment);
    void sortir();
    /// Builds, repairs or enters its house, as the house needs.
    void rentrer_maison();
    void demolir_maison();

    bool possedeMaison() const { return _possedeMaison; }
    virtual void definir_possedeMaison(bool possede) { _possedeMaison = possede; }
    bool dansMaison() const { return _dansMaison; }
    virtual void definir_dansMaison(bool dedans);
    /// Its house, the site of it, or null.
    Vivant* maison() const { return _maison.get(); }
    virtual void definir_maison(Vivant* demeure);

    /// Placing a building takes one unit of each resource; any other kind is paid in full.
    bool peut_payer_creation(const Fiche& creation);
    /// Asks for the kind at some free place nearby, if it can pay.
    void creer_perso(const Fiche& creation);
    /// The same at that very place.
    void creer_persoXY(const Fiche& creation, int placeX, int placeY);
    void payer_cout_creation_perso(const Fiche& creation);

    /// Walks to the target. What it does there depends on what it finds when it arrives.
    virtual void aller_travailler(Perso& cible);
    void aller_reparer(Perso& cible);
    /// Goes to make that entry of the producer's list, if it can. An entry that does not exist is ignored.
    void creer_objet(Perso& cible, int choix);
    /// Takes the item to the nearest workshop that makes that entry of its `upgrade` list.
    void ameliorer_objet(int no, int choix);
    /// Drops a work target that is gone; false when it cannot be worked.
    bool verifier_cible_travail();

    /// Consumes units of a stock, to restore its characteristics.
    void utiliser_ressource(std::string_view idRessource, int nombre);
    /// Turns one batch of an item, or all of it, back into resources.
    void recycler_objet(int no, bool tout = false);

    void gerer_mort(Perso& tueur) override;
    void mourir() override;
    /// Turns into a ghost without asking its items: also for one that was saved as a ghost.
    void succomber() override;
    void revivre() override;

    TableComposants<Ressource> ressources;
    std::shared_ptr<Perso> cibleTravail;
    const Fiche* cibleTravailRace = nullptr; ///< Kept, to find another such target when this one is gone.
    std::shared_ptr<Vivant> batimentEntrer;  ///< The building or golem that it walks into, or hides in.
    int maisonEpoque = 0;
    bool joueur = false; ///< The player's own hero: it says why it refuses an order.
    bool fantome = false;

    // The projects of the behaviour rules; null for none.
    const Fiche* iaConstruireBatiment = nullptr;
    const Fiche* iaConstruireSoldat = nullptr;
    const Fiche* iaConstruireObjet = nullptr;

protected:
    virtual std::shared_ptr<Ressource> creer_stock(const Fiche& ressource, int capacite);
    /// It is about to take another target.
    virtual void effacer_cible() {}

    /// One step towards the work target.
    virtual void deplacer_travail();
    virtual void arreter_deplacementTravail();
    virtual void arreter_travail();

    // One tick of each job.
    virtual void produire();
    virtual void construire_batiment();
    virtual void reparer_batiment();
    virtual void ressusciter();
    /// One cycle of production.
    virtual void produire2(const fiches::Production& entree, int tic);
    /// It has placed, built or repaired something.
    virtual void recompenser(const fiches::Experience& /*travail*/) {}

    /// The entry of the work target's list that it has chosen, or null.
    const fiches::Production* production_choisie() const;

    bool utiliser_objet4(const fiches::Use& usage, int nombre) override;
    const Fiche* source_bonus() const override;
    void gerer_ia() override;
    void deplacer() override;
    void apres_destruction() override;

    Minuteur _deplacementTravailTimer;
    Minuteur _travailTimer;

private:
    friend class Construction;
    friend class CycleProduction;

    /// The `_choixProduction` of a repair order.
    static constexpr int REPARATION = -1;

    struct Amelioration {
        int no; ///< The item's number.
        const Fiche* type;
        const fiches::Production* entree;
    };

    int capacite_stock(const Fiche& ressource) const;
    void entrer();
    /// Always false. Only the player's hero says why it refuses an order.
    bool refuser(std::string_view idFiche, fiches::Paroles Fiche::*paroles);
    int tirer_unites(const fiches::Work& travail) const;
    void payer_travail(const fiches::Work& travail, int unites);
    void demander_construction(const Fiche& creation, Vec2 place, bool rechercheEmplacement);
    void aller_travailler2(Perso& cible);
    void commencer_travail();
    double preparer_production();
    void viser_travail(Perso& cible);

    void (Artisan::*_tache)() = nullptr; ///< What a tick of `_travailTimer` does.
    int _choixProduction = 0;
    std::optional<Amelioration> _choixAmeliorationObjet;
    bool _possedeMaison = false;
    bool _dansMaison = false;
    std::shared_ptr<Vivant> _maison;
};

} // namespace tarvel::jeuModele
