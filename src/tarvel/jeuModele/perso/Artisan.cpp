/*
 * Runs a townsperson's life outside its work: walking, hiding in buildings, its house, its stocks
 * and items, and its death and return as a ghost. A new order first cancels the old one, so
 * aller() leaves the building and stops both work timers before it moves. Entering and leaving
 * switch visibility and, for its own house, the speed at which the gauges recover. The house also
 * feeds the bonuses, from which the stock capacities are worked out again.
 */
#include "tarvel/jeuModele/perso/Artisan.h"

#include "tarvel/jeuModele/Donnees.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/ia/IA.h"
#include "tarvel/jeuModele/perso/Batiment.h"
#include "tarvel/jeuModele/perso/Couts.h"
#include "tarvel/jeuModele/perso/Tresor.h"
#include "tarvel/jeuModele/perso/composants/Capacite.h"
#include "tarvel/jeuModele/perso/composants/Competence.h"
#include "tarvel/jeuModele/perso/composants/Objet.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tarvel::jeuModele {

namespace {

/// How many times faster a townsperson regenerates at home.
constexpr int REPOS_A_LA_MAISON = 5;

// A scale of 0 means unscaled: 40 at 1.5 gives 60, and 40 at 0 stays 40.
int agrandir(int taille, double echelle)
{
    return echelle != 0 ? to_int(taille * echelle) : taille;
}

} // namespace

// The work timer looks up _tache at each tick, so commencer_travail() changes the job by setting
// that pointer. The period of 0 is only a start value, replaced there before the timer runs.
Artisan::Artisan(Monde& sonMonde)
    : Aventurier(sonMonde), _deplacementTravailTimer(*this, INTERVAL_DEPLACEMENT, [this] { deplacer_travail(); }),
      _travailTimer(*this, 0, [this] { std::invoke(_tache, *this); })
{
}

void Artisan::init(const Fiche& donnee)
{
    Aventurier::init(donnee);
    largeur = agrandir(agrandir(largeur, donnee.scaleX), donnee.scale);
    hauteur = agrandir(agrandir(hauteur, donnee.scaleY), donnee.scale);
    for (const Fiche* ressource : monde.donnees().ressources) {
        ressources.ajouter(ressource->id, creer_stock(*ressource, capacite_stock(*ressource)));
    }
}

std::shared_ptr<Ressource> Artisan::creer_stock(const Fiche& ressource, int capacite)
{
    return std::make_shared<Ressource>(ressource.id, capacite, ressource.infinity);
}

int Artisan::capacite_stock(const Fiche& ressource) const
{
    if (ressource.infinity) {
        return Ressource::CAPACITE_ILLIMITEE;
    }
    // A resource without a maximum in its record gets a stock that holds nothing.
    return ressource.maxQuantity ? capacite(*ressource.maxQuantity, competences) : 0;
}

const Fiche* Artisan::source_bonus() const
{
    // A house that is still a site is not of class Maison and gives no bonus.
    return _maison && _maison->est(Classe::Maison) ? _maison->fiche : nullptr;
}

void Artisan::actualiser_bonus()
{
    Aventurier::actualiser_bonus();
    for (Ressource& stock : ressources) {
        // Capacities depend on the skills, so they are computed again after the base class has
        // refreshed its bonuses; unlimited stocks keep theirs.
        if (!stock.illimite) {
            stock.definir_quantiteMax(capacite_stock(*trouver_fiche(stock.id)));
        }
    }
}

void Artisan::gerer_ia()
{
    monde.ia().gerer_artisan(*this);
}

void Artisan::aller(double versX, double versY)
{
    sortir();
    arreter();
    Aventurier::aller(versX, versY);
}

void Artisan::arreter()
{
    _deplacementTravailTimer.arreter();
    arreter_travail();
    Aventurier::arreter();
}

void Artisan::attaquer(Vivant& cible)
{
    Aventurier::attaquer(cible);
    // The timers are stopped directly, since arreter() would also run Aventurier::arreter() on the
    // attack just ordered.
    _deplacementTravailTimer.arreter();
    arreter_travail();
    cibleTravail.reset();
    sortir();
}

bool Artisan::enAttente() const
{
    // Walking to work and working both count as busy, although the base class knows neither timer.
    return Aventurier::enAttente() && !_deplacementTravailTimer.en_marche() && !_travailTimer.en_marche();
}

// The house.

void Artisan::aller_batiment(Vivant& batiment)
{
    arreter();
    aller(batiment.x(), batiment.y());
    // Must come after aller(), whose call to sortir() clears this field.
    batimentEntrer = share(batiment);
}

void Artisan::deplacer()
{
    Aventurier::deplacer();
    // Being idle after a step means the walk is over. A building that has vanished meanwhile is
    // not entered.
    if (batimentEntrer && batimentEntrer->visible && enAttente()) {
        entrer();
    }
}

void Artisan::entrer()
{
    visible = false;
    // Any other building only hides it; the faster recovery is for its own house.
    if (batimentEntrer == _maison) {
        definir_dansMaison(true);
    }
    signaler(PersosEvent::VISIBLE);
}

void Artisan::sortir()
{
    batimentEntrer.reset();
    // The destination is forgotten in any case, but the signal goes out only when it was hidden.
    if (!visible && !detruit()) {
        definir_dansMaison(false);
        visible = true;
        signaler(PersosEvent::VISIBLE);
    }
}

void Artisan::definir_dansMaison(bool dedans)
{
    _dansMaison = dedans;
    for (CaracteristiquePrimaireArtisan& jauge : caracteristiquesPrimaires) {
        jauge.definir_multiplicateurRegeneration(dedans ? REPOS_A_LA_MAISON : 1);
    }
}

void Artisan::definir_maison(Vivant* demeure)
{
    // A destroyed townsperson takes no new reference. The bonuses follow at once because
    // source_bonus() reads _maison.
    _maison = demeure && !detruit() ? share(*demeure) : nullptr;
    actualiser_bonus();
}

void Artisan::rentrer_maison()
{
    if (!_maison) {
        return;
    }
    auto* batiment = _maison->comme<Batiment>();
    if (!batiment) {
        // What is not yet a Batiment is a site, so it goes there to build.
        aller_travailler(*_maison);
    } else if (batiment->reparable()) {
        aller_reparer(*batiment);
    } else {
        aller_batiment(*batiment);
    }
}

void Artisan::demolir_maison()
{
    // The local copy keeps the house alive through its death, even if _maison is cleared on the
    // way.
    if (const std::shared_ptr<Vivant> demeure = _maison) {
        Tresor::piller_batiment(*demeure);
        demeure->mourir();
    }
}

// Resources and items.

void Artisan::utiliser_ressource(std::string_view idRessource, int nombre)
{
    Ressource* stock = ressources.trouver(idRessource);
    // Asked for 5 units when solde() gives 3, it uses 3.
    nombre = std::min(nombre, solde(stock));
    if (nombre <= 0) {
        return;
    }
    stock->definir_quantite(stock->quantite() - nombre);
    for (const auto& [idJauge, points] : trouver_fiche(idRessource)->gain) {
        if (auto* jauge = caracteristiquesPrimaires.trouver(idJauge)) {
            // A gain of 10 points, 2 units and an equipment bonus of 1.5 restore 30 points.
            jauge->recuperer(to_int(static_cast<double>(points) * nombre * jauge->bonusEquipement()));
        }
    }
}

bool Artisan::utiliser_objet4(const fiches::Use& usage, int nombre)
{
    if (!Aventurier::utiliser_objet4(usage, nombre)) {
        return false;
    }
    for (const auto& [idRessource, gain] : usage.gainRessource) {
        if (!gain.est_formule()) {
            // The fraction is dropped per use, before multiplying: a gain of 2.7 used 3 times
            // credits 6, not 8.
            crediter(ressources, idRessource, std::trunc(gain.nombre) * nombre);
        }
        for (const auto& [idCompetence, facteur] : gain.formule) {
            if (const Competence* competence = competences.trouver(idCompetence)) {
                crediter(ressources, idRessource, competence->score() * facteur * nombre);
            }
        }
    }
    return true;
}

void Artisan::recycler_objet(int no, bool tout)
{
    const Objet* entree = objet(no);
    if (!entree || !entree->donnees->recycle) {
        return;
    }
    const fiches::Use& recyclage = *entree->donnees->recycle;
    // A batch counts at least 1, which also keeps the division below from dividing by zero.
    // Recycling all of 10 items in batches of 4 pays for 2 batches and removes all 10.
    const int lot = std::max(recyclage.quantity, 1);
    if (utiliser_objet4(recyclage, tout ? entree->quantite() / lot : 1)) {
        supprimer_quantite_objet(numero_objet(*entree), tout ? -entree->quantite() : -lot);
    }
}

// Death.

void Artisan::gerer_mort(Perso& tueur)
{
    Tresor::piller_perso(*this, tueur);
    Aventurier::gerer_mort(tueur);
}

void Artisan::mourir()
{
    // A ghost cannot die a second time.
    if (!fantome) {
        Aventurier::mourir();
    }
}

void Artisan::succomber()
{
    for (CaracteristiquePrimaireArtisan& jauge : caracteristiquesPrimaires) {
        jauge.arreter();
        jauge.recuperation = 0;
    }
    arreter();
    visible = false;
    // The exchange signals only a real change, so a repeated call stays silent; revivre() mirrors
    // it.
    if (!std::exchange(fantome, true)) {
        signaler(PersosEvent::FANTOME);
    }
}

void Artisan::revivre()
{
    Aventurier::revivre();
    if (std::exchange(fantome, false)) {
        signaler(PersosEvent::FANTOME);
    }
}

void Artisan::apres_destruction()
{
    Aventurier::apres_destruction();
    // These shared references would otherwise keep the target and the buildings alive after its
    // own destruction.
    cibleTravail.reset();
    batimentEntrer.reset();
    _maison.reset();
}

} // namespace tarvel::jeuModele
