/*
 * Turns the player's messages into calls on the simulation's entities. The constructor binds each
 * message to a handler. Those that act in the game find their entity through `acteur` or
 * `acteur_vivant`, test the other fields, and then hand the work to the entity or to the AI. The
 * placement check works differently: it keeps the last request, answers it at once, and lets a
 * timer answer it again until a message stops it.
 */
#include "tarvel/jeuModele/hote/Ordres.h"

#include "platform/core/Numbers.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/Donnees.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/Persos.h"
#include "tarvel/jeuModele/hote/Cadence.h"
#include "tarvel/jeuModele/hote/Diffusion.h"
#include "tarvel/jeuModele/ia/IA.h"
#include "tarvel/jeuModele/perso/Batiment.h"
#include "tarvel/jeuModele/perso/Joueur.h"
#include "tarvel/jeuModele/perso/Serviteur.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiquePrimaireArtisan.h"
#include "tarvel/jeuModele/perso/composants/Ressource.h"
#include "tarvel/jeuModele/registre/Emplacements.h"
#include "tarvel/messages/Protocole.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvel::jeuModele {

using namespace messages;

namespace {

/// Being finite is not enough: a step towards the largest reals overflows.
bool est_une_coordonnee(double valeur)
{
    // A NaN fails this comparison, as do both infinities. 2147483647 passes and 2147483648 does
    // not, so what passes also fits an int.
    return std::abs(valeur) <= std::numeric_limits<int>::max();
}

/// The record of that id if it can be built. Any other would be made for nothing, and wherever the order says.
const Fiche* constructible(const Donnees& donnees, std::string_view id)
{
    // A record without `build` gives null just as an unknown id does, so callers need a single
    // test.
    const Fiche* fiche = donnees.trouver(id);
    return fiche && fiche->build ? fiche : nullptr;
}

bool est_une_proie(const Perso& acteur, const Perso& cible)
{
    // An animal is prey whatever its team, even the actor's own. Anything else must be living, of
    // another team and not a mobile resource, which is left for `aller_vers` to work on.
    return cible.est(Classe::Animal) ||
           (cible.est(Classe::Vivant) && cible.equipe != acteur.equipe && !cible.est(Classe::RessourceMobile));
}

/// What a living townsperson does with something that is not to be attacked.
void aller_vers(Artisan& artisan, Perso& cible)
{
    // The order of the tests decides. Foundations and workshops are worked on even if they could
    // be repaired. A plain building is repaired as long as it is `reparable`, and the same order
    // leads to `aller_batiment` once it is not. A target that fits no case is ignored.
    if (cible.est(Classe::Fondations | Classe::Atelier | Classe::RessourceMobile | Classe::RessourceTerrain)) {
        artisan.aller_travailler(cible);
    } else if (cible.reparation() && cible.reparation()->reparable()) {
        artisan.aller_reparer(cible);
    } else if (cible.est(Classe::Batiment | Classe::BatimentMobile)) {
        artisan.aller_batiment(*cible.comme<Vivant>());
    }
}

} // namespace

Ordres::Ordres(Monde& monde, Protocole& protocole, Diffusion& diffusion)
    : _monde(monde), _persos(monde.persos()), _protocole(protocole), _diffusion(diffusion),
      _verification(monde.boucle(), *this, PERIODE_IMAGE, 0, [this] { verifier_emplacement(); })
{
    brancher_actions();
    protocole.messageJoueurActualiser.receive(*this, &Ordres::joueur_actualiser);
    protocole.messageJoueurModeAuto.receive(*this, &Ordres::joueur_mode_auto);
    protocole.messageJoueurVision.receive(*this, &Ordres::joueur_vision);
    protocole.messageJoueurVerifierEmplacement.receive(*this, &Ordres::joueur_verifier_emplacement);
}

void Ordres::brancher_actions()
{
    _protocole.messageJoueurDeplacer.receive(*this, &Ordres::joueur_deplacer);
    _protocole.messageJoueurAllerPerso.receive(*this, &Ordres::joueur_perso_aller);
    _protocole.messageJoueurRentrerMaison.receive(*this, &Ordres::joueur_rentrer_maison);
    _protocole.messageJoueurDemolirMaison.receive(*this, &Ordres::joueur_demolir_maison);
    _protocole.messageJoueurCreerPerso.receive(*this, &Ordres::joueur_perso_creer);
    _protocole.messageJoueurCreerObjet.receive(*this, &Ordres::joueur_objet_creer);
    _protocole.messageJoueurAttaquerEnnemiProche.receive(*this, &Ordres::joueur_attaquer_ennemi_proche);
    _protocole.messageJoueurRevivre.receive(*this, &Ordres::joueur_revivre);
    _protocole.messageJoueurUtiliserRessource.receive(*this, &Ordres::joueur_ressource_utiliser);
    _protocole.messageJoueurUtiliserObjet.receive(*this, &Ordres::joueur_objet_utiliser);
    _protocole.messageJoueurRecupererCaracteristiquePrimaire.receive(*this,
                                                                     &Ordres::joueur_recuperer_caracteristiquePrimaire);
    _protocole.messageJoueurValiderEmplacement.receive(*this, &Ordres::joueur_valider_emplacement);
    _protocole.messageJoueurDonnerOrdre.receive(*this, &Ordres::joueur_donner_ordre);
}

template <class T>
T* Ordres::acteur(int id) const
{
    // This test is what makes a pause stop every order bound in `brancher_actions`, as each of
    // their handlers gets its entity here. A handler that searched the table itself would go on
    // working during a pause.
    Perso* perso = _actif ? _persos.persos.trouver(id) : nullptr;
    return perso ? perso->comme<T>() : nullptr;
}

template <class T>
T* Ordres::acteur_vivant(int id) const
{
    T* perso = acteur<T>(id);
    return perso && perso->vivant() ? perso : nullptr;
}

void Ordres::joueur_deplacer(const MessageJoueurDeplacer& ordre)
{
    // The plain `acteur` is used, so being dead does not by itself stop this order.
    auto* mobile = acteur<Mobile>(ordre.id);
    if (!mobile || !est_une_coordonnee(ordre.x) || !est_une_coordonnee(ordre.y)) {
        return;
    }
    if (auto* serviteur = mobile->comme<Serviteur>()) {
        serviteur->definir_origine(to_int(ordre.x), to_int(ordre.y), _persos.joueur->x(), _persos.joueur->y());
        // A patrol would wander off the post that it has just been given.
        if (serviteur->ordre == Serviteur::ORDRE_PATROUILLE) {
            serviteur->ordre = Serviteur::ORDRE_ATTAQUE;
        }
        serviteur->suitOrdre = true;
    }
    mobile->aller(ordre.x, ordre.y);
}

void Ordres::joueur_perso_aller(const MessageJoueurAllerPerso& ordre)
{
    auto* combattant = acteur<Combattant>(ordre.id);
    Perso* cible = _persos.persos.trouver(ordre.cibleId);
    if (!combattant || !cible) {
        return;
    }
    auto* artisan = combattant->comme<Artisan>();
    // Death is tested before prey, so a dead fighter never attacks from here. The one thing left
    // to it, if it is an artisan, is to go to a resurrection building; other targets are dropped.
    if (!combattant->vivant()) {
        if (artisan && cible->est(Classe::BatimentResurrection)) {
            artisan->aller_travailler(*cible);
        }
    } else if (est_une_proie(*combattant, *cible)) {
        // The cast is not tested, so whatever `est_une_proie` accepts has to be a `Vivant`. Keep
        // that true when adding a class to it.
        combattant->attaquer(*cible->comme<Vivant>());
        combattant->suitOrdre = true;
    } else if (artisan) {
        aller_vers(*artisan, *cible);
    }
}

void Ordres::joueur_rentrer_maison(const MessageJoueur& ordre)
{
    if (auto* artisan = acteur_vivant<Artisan>(ordre.id)) {
        artisan->rentrer_maison();
    }
}

void Ordres::joueur_demolir_maison(const MessageJoueur& ordre)
{
    if (auto* artisan = acteur_vivant<Artisan>(ordre.id)) {
        artisan->demolir_maison();
    }
}

void Ordres::joueur_perso_creer(const MessageJoueurCreerPerso& ordre)
{
    auto* artisan = acteur_vivant<Artisan>(ordre.id);
    const Fiche* creation = constructible(_monde.donnees(), ordre.creation);
    if (artisan && creation) {
        artisan->creer_perso(*creation);
    }
}

void Ordres::joueur_objet_creer(const MessageJoueurCreerObjet& ordre)
{
    auto* artisan = acteur_vivant<Artisan>(ordre.id);
    if (!artisan) {
        return;
    }
    // An improvement passes the workshop's id on as it came. A new object needs the workshop
    // itself, so there an id that is not in the table ends the order.
    if (ordre.amelioration) {
        artisan->ameliorer_objet(ordre.atelier, ordre.choix);
    } else if (Perso* atelier = _persos.persos.trouver(ordre.atelier)) {
        artisan->creer_objet(*atelier, ordre.choix);
    }
}

void Ordres::joueur_attaquer_ennemi_proche(const MessageJoueur& ordre)
{
    auto* combattant = acteur_vivant<Combattant>(ordre.id);
    if (!combattant) {
        return;
    }
    // An enemy hidden in a building would be dropped at the first step, and the call would come to nothing.
    if (Vivant* ennemi = _monde.ia().trouver_ennemi_attaquable(*combattant)) {
        combattant->attaquer(*ennemi);
        // With no enemy found, an `Aventurier` says so, and other fighters stay silent.
        combattant->suitOrdre = true;
    } else if (auto* aventurier = combattant->comme<Aventurier>()) {
        aventurier->parler(_monde.donnees().texte("noTarget"));
    }
}

void Ordres::joueur_revivre(const MessageJoueur& ordre)
{
    auto* artisan = acteur<Artisan>(ordre.id);
    // The search runs only for a dead artisan, thanks to the order of the tests. Only its failure
    // is handled here: a building that is found calls for no further step in this handler.
    if (artisan && !artisan->vivant() && !_monde.ia().trouver_batimentResurrection(*artisan)) {
        artisan->parler(_monde.donnees().texte("noResurrect"));
    }
}

void Ordres::joueur_ressource_utiliser(const MessageJoueurUtiliserRessource& ordre)
{
    auto* artisan = acteur_vivant<Artisan>(ordre.id);
    // Zero and negative quantities stop here, as does a resource that the artisan has no entry
    // for.
    if (artisan && ordre.quantite > 0 && artisan->ressources.trouver(ordre.ressource)) {
        artisan->utiliser_ressource(ordre.ressource, ordre.quantite);
    }
}

void Ordres::joueur_objet_utiliser(const MessageJoueurUtiliserObjet& ordre)
{
    auto* artisan = acteur_vivant<Artisan>(ordre.id);
    if (!artisan || !artisan->objet(ordre.idObjet)) {
        return;
    }
    // `gauche` has two meanings: it is passed on as such when an equipped object is used, but
    // tells whether to recycle everything for `ACTION_RECYCLER`. The other two actions ignore it,
    // and an unknown action does nothing.
    switch (ordre.action) {
    case MessageJoueurUtiliserObjet::ACTION_RACCOURCI:
        artisan->utiliser_objet(ordre.idObjet);
        break;
    case MessageJoueurUtiliserObjet::ACTION_UTILISER:
        artisan->utiliser_objet_equipe(ordre.idObjet, ordre.gauche);
        break;
    case MessageJoueurUtiliserObjet::ACTION_RECYCLER:
        artisan->recycler_objet(ordre.idObjet, /*tout=*/ordre.gauche);
        break;
    case MessageJoueurUtiliserObjet::ACTION_DETRUIRE:
        artisan->supprimer_objet(ordre.idObjet);
        break;
    default:
        break;
    }
}

void Ordres::joueur_recuperer_caracteristiquePrimaire(const MessageJoueurRecupererCaracteristiquePrimaire& ordre)
{
    auto* artisan = acteur_vivant<Artisan>(ordre.id);
    if (artisan && artisan->caracteristiquesPrimaires.trouver(ordre.carac)) {
        _monde.ia().recuperer_caracteristiquePrimaire(*artisan, ordre.carac);
    }
}

void Ordres::joueur_valider_emplacement(const MessageJoueurValiderEmplacement& ordre)
{
    auto* artisan = acteur_vivant<Artisan>(ordre.id);
    const Donnees& donnees = _monde.donnees();
    const std::size_t nombre = ordre.creations.size();
    // The three lists run in parallel and are indexed together below, so their lengths must agree.
    // The order is taken whole or not at all: three creations with two x values, or one id among
    // them that cannot be built, and nothing is placed.
    if (!artisan || ordre.x.size() != nombre || ordre.y.size() != nombre ||
        !std::ranges::all_of(ordre.creations, [&](const std::string& id) { return constructible(donnees, id); })) {
        return;
    }
    // What needs no building site has its place checked by nobody else.
    const IA& ia = _monde.ia();
    for (std::size_t i = 0; i < nombre; ++i) {
        // `trouver` can be dereferenced untested because the check above has found every id.
        artisan->creer_persoXY(*donnees.trouver(ordre.creations[i]), to_int(ia.verifier_destinationX(ordre.x[i])),
                               to_int(ia.verifier_destinationY(ordre.y[i])));
    }
}

void Ordres::joueur_donner_ordre(const MessageJoueurDonnerOrdre& ordre)
{
    // This relies on `ORDRE_ATTAQUE` being the lowest value and `ORDRE_ARRET` the highest; an
    // order numbered outside them would be refused.
    if (ordre.ordre < Serviteur::ORDRE_ATTAQUE || ordre.ordre > Serviteur::ORDRE_ARRET) {
        return;
    }
    for (const int id : ordre.soldats) {
        // An id that is gone or is no `Serviteur` is skipped, and the rest of the group still gets
        // the order.
        if (auto* serviteur = acteur<Serviteur>(id)) {
            serviteur->ordre = ordre.ordre;
        }
    }
}

void Ordres::joueur_actualiser()
{
    if (_persos.joueur) {
        _persos.joueur->recuperer_infos();
    }
}

void Ordres::joueur_mode_auto(const MessagePersoBooleen& ordre)
{
    // The table is searched directly, not through `acteur`, so that the mode can change during a
    // pause.
    Perso* perso = _persos.persos.trouver(ordre.id);
    auto* mobile = perso ? perso->comme<Mobile>() : nullptr;
    if (!mobile) {
        return;
    }
    mobile->ia = ordre.booleen;
    if (mobile->ia) {
        // The new value is not compared with the old one, so a repeated message runs `init_ia`
        // again.
        mobile->init_ia(true);
    } else {
        mobile->arreter_ia();
    }
}

void Ordres::joueur_vision(const MessageJoueurVision& ecran)
{
    _diffusion.actualiser_vision(ecran);
    // No frame is coming, and the world behind a mission's dialogue must not have holes in it.
    if (!_actif) {
        _diffusion.vidanger();
    }
}

void Ordres::joueur_verifier_emplacement(const MessageJoueurVerifierEmplacement& demande)
{
    if (!demande.actif) {
        // Lists of unequal length change nothing: an earlier request is kept, and its timer is not
        // stopped. Equal lengths are what lets `verifier_emplacement` index y by the size of x.
        _verification.stop();
    } else if (demande.x.size() == demande.y.size()) {
        _emplacements = demande;
        // The first answer goes out now instead of waiting for the timer.
        verifier_emplacement();
        _verification.start();
    }
}

void Ordres::verifier_emplacement()
{
    // Without a living player every place is refused, but the answer keeps one value per place, in
    // the order of the request. Three places give three times false, not an empty list. This is
    // read again at each run, so a death shows in the next answer.
    const bool peutConstruire = _persos.joueur && _persos.joueur->vivant();
    std::vector<bool> libres;
    libres.reserve(_emplacements.x.size());
    for (std::size_t i = 0; i < _emplacements.x.size(); ++i) {
        libres.push_back(peutConstruire &&
                         position_libre_contruction(_monde, _emplacements.largeur, _emplacements.hauteur,
                                                    _emplacements.x[i], _emplacements.y[i]));
    }
    _protocole.messageEmplacementConstructionLibre.send(std::move(libres));
}

} // namespace tarvel::jeuModele
