#pragma once

#include "platform/core/Json.h"
#include "tarvel/jeuModele/perso/Artisan.h"

#include <memory>
#include <string>

namespace tarvel::jeuModele {

class AvisObjets;
class Bestiaire;
class ExperienceJoueur;
class JaugeTravail;
class MarqueurCible;
struct CaracteristiqueSecondaireEvent;

/// A hero: a townsperson who learns from all that it does, keeps that from one game to the next, and tells the
/// interface what it is after, what it carries and how its work is going.
class Joueur final : public Artisan {
public:
    explicit Joueur(Monde& sonMonde);
    ~Joueur() override;

    void init(const Fiche& donnee) override;

    /// Takes the name, the experience and the kills of a character record. Levels follow from the experience.
    void charger(const Json& personnage);
    /// The game's part of the character record.
    Json sauvegarder() const;
    /// Raises again all that the interface shows of it.
    void recuperer_infos();

    /// Its overall level.
    int niveau() const;
    void gagner_xp(const fiches::Experience& travail, double facteur);

    void aller(double versX, double versY) override;
    void arreter() override;
    void attaquer(Vivant& cible) override;
    void aller_travailler(Perso& cible) override;

    void definir_possedeMaison(bool possede) override;
    void definir_dansMaison(bool dedans) override;
    void definir_maison(Vivant* demeure) override;

    void actualiser_bonus() override;
    void gagner_objet_temporaire(std::string_view idObjet, int secondes) override;
    void supprimer_objet(int no) override;

    int toucher3(Vivant& cible, const Coup& coup) override;
    void toucher5(int degats) override;
    void mourir() override;

    std::string nom;
    const std::shared_ptr<Bestiaire> bestiaire;

protected:
    std::shared_ptr<CaracteristiquePrimaireArtisan> creer_jauge(std::string_view idCarac, int score) override;
    std::shared_ptr<CaracteristiqueSecondaire> creer_secondaire(const Fiche& carac, int base, int score) override;
    std::shared_ptr<Competence> creer_competence(const Fiche& competence, int score) override;
    std::shared_ptr<ObjetTemporaire> creer_objet_temporaire(const Fiche& donnee) override;
    std::shared_ptr<Ressource> creer_stock(const Fiche& ressource, int capacite) override;

    void effacer_cible() override;
    void deplacer_travail() override;
    void arreter_deplacementTravail() override;
    void arreter_travail() override;
    void produire() override;
    void produire2(const fiches::Production& entree, int tic) override;
    void construire_batiment() override;
    void reparer_batiment() override;
    void ressusciter() override;
    void recompenser(const fiches::Experience& travail) override;

    bool verifier_cible_combat() override;
    void toucher4(int degats, int noAttaque) override;

    void ranger_objet(const std::shared_ptr<Objet>& entree, bool placeLibre) override;
    void equiper_objet(ObjetEquipe& entree, bool porte) override;
    void editer_quantite_objet(int no, int variation) override;
    void apres_consommation(const fiches::Use& usage) override;

    void apres_reprise() override;
    void apres_destruction() override;

private:
    void informer(int type, std::string texte);
    std::string infos_attaques() const;
    void actualiser_attaque(const CaracteristiqueSecondaireEvent& avis);
    void actualiser_defense(const CaracteristiqueSecondaireEvent& avis);
    void actualiser_niveau();
    bool travail_jauge() const;
    void jouer_son(std::string_view idSon);

    const std::unique_ptr<MarqueurCible> _marqueur;
    const std::unique_ptr<JaugeTravail> _jauge;
    const std::unique_ptr<AvisObjets> _avisObjets;
    const std::unique_ptr<ExperienceJoueur> _experience;
};

} // namespace tarvel::jeuModele
