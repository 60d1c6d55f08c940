#pragma once

#include "tarvel/fiches/Table.h"
#include "tarvel/jeuModele/perso/CombattantAvance.h"
#include "tarvel/jeuModele/perso/TableComposants.h"
#include "tarvel/messages/Apparence.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel::fiches {
struct Paroles;
struct Use;
} // namespace tarvel::fiches

namespace tarvel::jeuModele {

class CaracteristiquePrimaireArtisan;
class CaracteristiqueSecondaire;
class Competence;
class Objet;
class ObjetEquipe;
class ObjetTemporaire;
class Rechargements;
struct ObjetTemporaireEvent;

/// A fighter who carries things: characteristics, skills, an inventory, a layered look and a voice. Its fighting
/// figures are never adjusted: any change rebuilds them all from the kind's own and from what it wears.
///
/// An item's number is its place in `objets`, and a number outside it is ignored.
class Aventurier : public CombattantAvance {
public:
    static constexpr std::string_view CARAC_ATTAQUE = "attack";
    static constexpr std::string_view CARAC_DEFENSE = "defense";
    static constexpr int ABSENT = -1;
    /// The most copies of an item that does not stack that one gift hands over: each takes a line of the inventory, and
    /// the number may come from a mission, a mod or a saved world.
    static constexpr int EXEMPLAIRES_MAX = 100;

    ~Aventurier() override;

    void init(const Fiche& donnee) override;

    /// Draws a look. From 0 up, `couleurEquipe` picks the colour of the clothes and of their group, counted back from
    /// the end of each list.
    void initialiser_apparence(int couleurEquipe = -1);
    void charger_apparence(messages::Apparence liste);
    /// Lays the worn items over the look.
    void actualiser_apparence();

    /// False only when a stack that it already held is full afterwards. An unknown item is skipped.
    bool ajouter_objet(std::string_view idObjet, int nombre = 1);
    /// Appends one entry, and puts equipment on. Null when the item is unknown.
    std::shared_ptr<Objet> ajouter_objet2(std::string_view idObjet, int quantite = 1);
    /// Gains and wears a timed item, or makes the one that it holds last longer.
    virtual void gagner_objet_temporaire(std::string_view idObjet, int secondes);

    /// The entry of that number, or null.
    Objet* objet(int no) const;
    /// The number of the first entry of that id, or `ABSENT`.
    int possede_objet(std::string_view idObjet) const;
    /// The number of that very entry, or `ABSENT`.
    int numero_objet(const Objet& entree) const;
    /// Whether it owns enough to fill that category: a two-handed item, or two one-handed ones.
    bool possede_categorie(std::string_view categorie) const;
    /// The latest epoch among its items of that category, or `ABSENT`.
    int possede_categorie_epoque(std::string_view categorie) const;
    int quantite_objet(std::string_view idObjet) const;
    /// What it wears, in inventory order.
    std::vector<ObjetEquipe*> objets_portes() const;

    /// Puts equipment on or takes it off, or uses any other item. With `placeLibre`, nothing worn makes way.
    void utiliser_objet(int no, bool placeLibre = false);
    /// The same, into the chosen hand.
    void utiliser_objet_equipe(int no, bool gauche);
    /// Applies the item's `use`.
    void utiliser_objet2(int no);

    /// Changes the quantity; true when nothing was left and the entry went.
    bool supprimer_quantite_objet(int no, int variation);
    virtual void supprimer_objet(int no);
    /// Changes the quantity of the first entry of that id.
    void perdre_objet(std::string_view idObjet, int variation);

    /// Adds to the total a share of each skill that the formula names, every partial sum cut to a whole number.
    int cumuler(const fiches::Formule& formule, int total = 0) const;

    /// Rebuilds every derived figure, and restarts the cooldown of every attack.
    virtual void actualiser_bonus();

    /// A weapon whose costs cannot be paid is also taken off.
    bool verifier_peut_attaquer(const fiches::Attack* cout, Controle controle) override;
    void riposter(Vivant& agresseur) override;

    void charger_vie(int score) override;
    /// Its items get one chance to save it.
    void mourir() override;
    /// Gives back that share of its maximum life, at least one point, however far below 0 it had fallen.
    void rendre_vie(double fraction);
    virtual void revivre();

    void parler(std::string texte);
    /// Says one of the lines that suit its sex, if there is any.
    void parler_depuis_donnee(const fiches::Paroles& paroles);
    /// The same with lines of the record of that id, if there is one: `parler_de("wood", &Fiche::full)`.
    void parler_de(std::string_view idFiche, fiches::Paroles Fiche::*paroles);

    bool feminin = false;
    bool volantBase = false;
    int attaqueBase = 0;
    const Fiche* effetBase = nullptr;
    int defenseBase = 0;
    TableComposants<CaracteristiquePrimaireArtisan> caracteristiquesPrimaires; ///< The life is one of them.
    TableComposants<CaracteristiqueSecondaire> caracteristiquesSecondaires;
    TableComposants<Competence> competences;
    int epoque = 0;                             ///< Its town's.
    std::vector<std::shared_ptr<Objet>> objets; ///< In the order of their gain.
    std::shared_ptr<Rechargements> rechargement;
    messages::Apparence apparenceBase; ///< Without equipment.
    messages::Apparence apparence;
    const Fiche* monture = nullptr; ///< The mount item that it wears.

    // What the behaviour rules remember. The weapons come newest epoch first.
    std::vector<ObjetEquipe*> iaArmesDistancesPreferees;
    std::vector<ObjetEquipe*> iaArmesContactPreferees;
    bool iaArmesDistancesMunitionsNecessaires = true;
    bool iaPretAuCombat = true;
    bool iaMemoireCible = false;
    bool iaEquipementAuMax = false;

protected:
    explicit Aventurier(Monde& sonMonde);

    // The hero's components are of other classes, which learn and report.
    std::shared_ptr<CaracteristiquePrimaire> creer_vie(int score) override;
    virtual std::shared_ptr<CaracteristiquePrimaireArtisan> creer_jauge(std::string_view idCarac, int score);
    virtual std::shared_ptr<CaracteristiqueSecondaire> creer_secondaire(const Fiche& carac, int base, int score);
    virtual std::shared_ptr<Competence> creer_competence(const Fiche& competence, int score);
    virtual std::shared_ptr<ObjetTemporaire> creer_objet_temporaire(const Fiche& donnee);

    /// Appends the entry and puts it on if it is equipment.
    virtual void ranger_objet(const std::shared_ptr<Objet>& entree, bool placeLibre);
    /// Sets the worn flag and rebuilds nothing. Taking an item off may spend it.
    virtual void equiper_objet(ObjetEquipe& entree, bool porte);
    virtual void editer_quantite_objet(int no, int variation);
    /// A use has spent some of an item.
    virtual void apres_consommation(const fiches::Use& /*usage*/) {}
    /// Checks and applies the use itself; false when it is refused.
    virtual bool utiliser_objet4(const fiches::Use& usage, int nombre);

    /// A record that gives bonuses as a worn item's does.
    virtual const Fiche* source_bonus() const { return nullptr; }
    /// Nothing saved it.
    virtual void succomber() = 0;

    void actualiser_vie() override;
    void appliquer_penalites() override;
    void apres_pause() override;
    void apres_reprise() override;
    void apres_destruction() override;

private:
    friend class CalculBonus;
    friend class Habillage;

    void init_caracteristiques();
    /// Applies a use record to an entry.
    void utiliser_objet3(Objet& entree, const fiches::Use& usage);
    void perdre_objet_temporaire(const ObjetTemporaireEvent& fin);
    void pour_chaque_objet_temporaire(void (ObjetTemporaire::*operation)());
    void actualiser_preferences_ia();
    void desequiper(std::string_view idObjet);
    void utiliser_objets_mort();

    bool _enReconstruction = false;
    bool _mourant = false; ///< Its items are being asked to save it.
};

} // namespace tarvel::jeuModele
