/*
 * Passes each incoming value to the widgets concerned, and turns changes of resources and objects
 * into effects at the player's silhouette. Those effects need the old state, so the differences
 * and names are read before the window or inventory is updated. Without a silhouette the figures
 * change silently. The epoch and the ghost state are kept for later when the loaded part is
 * absent, the last value replacing the one before.
 */
#include "tarvel/jeuVue/iu/IU.h"

// The hero's and the world's state, routed to the widgets that show it. What needs the loaded part and comes before
// it is left out, unless `EnAttente` keeps it.

#include "tarvel/jeuVue/effets/Effet.h"
#include "tarvel/jeuVue/effets/EffetObjet.h"
#include "tarvel/jeuVue/effets/EffetsQuantiteRessource.h"
#include "tarvel/jeuVue/effets/EffetsRessource.h"
#include "tarvel/jeuVue/iu/BoutonsRonds.h"
#include "tarvel/jeuVue/iu/IUWidgets.h"
#include "tarvel/jeuVue/iu/barres/BarreFabricationObjet.h"
#include "tarvel/jeuVue/iu/barres/Barres.h"
#include "tarvel/jeuVue/iu/boutons/BoutonAttaque.h"
#include "tarvel/jeuVue/iu/caracteristiques/Caracteristiques.h"
#include "tarvel/jeuVue/iu/caracteristiques/InfosJoueur.h"
#include "tarvel/jeuVue/iu/epoque/InfosMonde.h"
#include "tarvel/jeuVue/iu/epoque/JaugeEpoque.h"
#include "tarvel/jeuVue/iu/fenetres/FenetreBestiaire.h"
#include "tarvel/jeuVue/iu/fenetres/FenetreInventaire.h"
#include "tarvel/jeuVue/iu/fenetres/FenetreRessources.h"
#include "tarvel/jeuVue/iu/fenetres/feuilleDePersonnage/FeuilleDePersonnage.h"
#include "tarvel/jeuVue/iu/fenetres/feuilleDePersonnage/ListeScores.h"
#include "tarvel/jeuVue/iu/vagues/JaugeVagues.h"
#include "tarvel/messages/MessagesJoueur.h"

namespace tarvel::jeuVue::iu {

// A gauge score goes to three places: the block of characteristics, the costs shown in the bars,
// and the list on the character sheet. The other families reach only their list.
void IU::actualiser_score(messages::FamilleScore famille, messages::ChampScore champ, std::string_view id, int valeur)
{
    if (!_chargee)
        return;
    const FeuilleDePersonnage& feuille = *_chargee->feuilleDePersonnage;
    if (famille == messages::FamilleScore::jauge) {
        _chargee->caracteristiques->actualiser(champ, id, valeur);
        // Costs follow the current score alone, so a change to another field of the gauge leaves
        // them as they are. The final `true` marks a gauge, where resources pass `false`.
        if (champ == messages::ChampScore::score)
            _chargee->barres->actualiser_couts(id, valeur, true);
    }
    // Skills have their own list; every other family, gauges included, goes to the list of
    // characteristics.
    ListeScores& liste =
        famille == messages::FamilleScore::competence ? *feuille.listeCompetences : *feuille.listeCaracteristiques;
    liste.actualiser(champ, id, valeur);
}

void IU::init_ressources(int quantite)
{
    if (_chargee)
        _chargee->fenetreRessources->init(quantite);
}

void IU::actualiser_ressource_quantite(const std::string& id, int quantite, std::optional<Silhouette> joueur)
{
    if (!_chargee)
        return;
    FenetreRessources& fenetre = *_chargee->fenetreRessources;
    // The window still holds the old quantity at this point, so the difference must be taken
    // before it is updated. Going from 30 to 45 gives 15: a gain shown from the head, with the new
    // total of 45 shown from the feet. A loss starts both effects at the feet.
    if (const int delta = quantite - fenetre.quantite_ressource(id); joueur && delta != 0) {
        const bool gain = delta > 0;
        _fixes->effetsRessource->ajouter_effet(gain ? joueur->tete : joueur->pieds, _echelleActuelle, id, delta,
                                               gain ? Effet::ANIMATION_HAUT : Effet::ANIMATION_BAS);
        _fixes->effetsQuantiteRessource->ajouter_effet(joueur->pieds, _echelleActuelle, id, quantite, gain);
    }
    // The window and the costs are updated even when there is no silhouette or no difference.
    fenetre.actualiser_ressource(id, quantite);
    _chargee->barres->actualiser_couts(id, quantite, false);
}

void IU::actualiser_ressource_max(const std::string& id, int quantiteMax)
{
    if (_chargee)
        _chargee->fenetreRessources->actualiser_ressourceMax(id, quantiteMax);
}

void IU::afficher_rechargement(const std::string& id, int temps)
{
    if (_chargee)
        _chargee->fenetreInventaire->afficher_rechargement(id, temps);
}

void IU::actualiser_bestiaire(const std::string& id, int nombre)
{
    if (_chargee)
        _chargee->fenetreBestiaire->actualiser(id, nombre);
}

// This method and the next ones, up to the progress of the epoch, write to widgets that exist from
// the start, so they neither test for the loaded part nor keep anything waiting.
void IU::actualiser_villageois(int nombre)
{
    _fixes->infosMonde->actualiser_villageois(nombre);
}

void IU::actualiser_villageois_max(int nombre)
{
    _fixes->infosMonde->actualiser_villageoisMax(nombre);
}

void IU::actualiser_monstres(int nombre)
{
    _fixes->infosMonde->actualiser_monstres(nombre);
}

void IU::actualiser_vague_temps(int secondes)
{
    _fixes->jaugeVagues->definir_temps(secondes);
}

void IU::actualiser_vague_numero(int numero)
{
    _fixes->jaugeVagues->definir_numero(numero);
}

void IU::actualiser_nb_vagues(int nombre)
{
    _fixes->jaugeVagues->definir_nbVagues(nombre);
}

void IU::actualiser_epoque_temps(double progression)
{
    _fixes->jaugeEpoque->definir_temps(progression);
}

// The gauge shows the epoch at once, while the bars need the loaded part. Only the latest number
// is kept for them, since an epoch replaces the one before.
void IU::actualiser_epoque(int noEpoque)
{
    _fixes->jaugeEpoque->definir_noEpoque(noEpoque);
    if (_chargee)
        _chargee->barres->actualiser_epoque(noEpoque);
    else
        _enAttente.noEpoque = noEpoque;
}

void IU::actualiser_vivant(bool fantome)
{
    if (_chargee)
        _chargee->boutonsRonds->definir_fantome(fantome);
    else
        _enAttente.fantome = fantome;
}

// The fixed block of information is updated first, even before the loaded part exists; the sheet,
// buttons and bars are not.
void IU::actualiser_infos_joueur(const messages::MessageJoueurDonnees& infos)
{
    _fixes->infosJoueur->actualiser(infos);
    if (!_chargee)
        return;

    _chargee->feuilleDePersonnage->actualiser(infos);
    // The value travels as text and only the exact word "true" counts as yes. It has a meaning
    // here just for the two kinds tested below.
    const bool vrai = infos.infos == "true";
    if (infos.typeInfos == messages::MessageJoueurDonnees::MAISON) {
        _chargee->boutonsRonds->definir_maison(vrai);
        _chargee->barres->definir_maison(vrai);
    } else if (infos.typeInfos == messages::MessageJoueurDonnees::DANS_MAISON) {
        // The root keeps this state for itself as well as passing it to the bars.
        _dansMaison = vrai;
        _chargee->barres->definir_dans_maison(vrai);
    }
}

// The change carries either a new object, a new total, or neither of these. Effects are shown
// first, then the inventory is updated, and last come the widgets that depend on it.
void IU::actualiser_objet(const messages::MessageObjetDonnees& changement, std::optional<Silhouette> joueur)
{
    if (!_chargee)
        return;

    FenetreInventaire& inventaire = *_chargee->fenetreInventaire;
    if (joueur && changement.deltaQuantite != 0) {
        const auto* ajout = std::get_if<messages::ObjetAjoute>(&changement.donnees);
        const int* total = std::get_if<int>(&changement.donnees);
        // A new object brings its own identifier. For any other change it is looked up by slot,
        // which must happen before the inventory is updated, as the stack may disappear then.
        const std::string id = ajout ? ajout->id : inventaire.idObjet(changement.id);
        const int duree = ajout ? ajout->duree.value_or(0) : 0;
        const bool gain = changement.deltaQuantite > 0;
        afficher_effetObjet(gain ? joueur->tete : joueur->pieds, id, changement.deltaQuantite, duree);
        // The count is the new total when the message has one, and the change itself otherwise. A
        // stack brought down by 2 to 7 shows -2 and then 7; a new object with a change of 3 shows
        // 3 for both.
        _fixes->effetsQuantiteRessource->ajouter_effet(joueur->pieds, _echelleActuelle, id,
                                                       total ? *total : changement.deltaQuantite, gain, true, duree);
    }

    // Taken before the update so that the loss of a stack can be recognised afterwards.
    const std::size_t nbPiles = inventaire.boutons.size();
    // The attack button is given the stacks again only when the inventory answers true to the
    // change.
    if (inventaire.actualiser_objetInfos(changement))
        _chargee->boutonsRonds->boutonAttaque->actualiser(inventaire.boutons);
    // For an upgrade the fabrication bar's target is a slot number, so the bar must learn which
    // slot has gone when there are fewer stacks.
    if (inventaire.boutons.size() < nbPiles)
        _chargee->barres->barreFabricationObjet->suivre_retrait(changement.id);
}

void IU::afficher_effetObjet(Vec2 point, const std::string& id, int quantite, int duree)
{
    add<EffetObjet>(_contexte, point, _echelleActuelle, id, quantite, duree);
}

} // namespace tarvel::jeuVue::iu
