#include "tarvel/jeuModele/hote/Diffusion.h"

#include "platform/core/Numbers.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/Persos.h"
#include "tarvel/jeuModele/perso/BatimentCaserne.h"
#include "tarvel/jeuModele/perso/BatimentRotatif.h"
#include "tarvel/jeuModele/perso/Fondations.h"
#include "tarvel/jeuModele/perso/Joueur.h"
#include "tarvel/jeuModele/perso/Projectile.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiquePrimaire.h"
#include "tarvel/jeuModele/perso/evenements/AnimationEvent.h"
#include "tarvel/jeuModele/perso/evenements/BulleEvent.h"
#include "tarvel/jeuModele/perso/evenements/EffetEvent.h"
#include "tarvel/jeuModele/perso/evenements/PersosEvent.h"
#include "tarvel/messages/Protocole.h"

#include <algorithm>

namespace tarvel::jeuModele {

using namespace messages;
using fiches::Type;

namespace {

/// An effect's sound fades out over that distance from the hero.
constexpr double PORTEE_SON = 640;

/// Whether the hero has any business with an entity that is no enemy.
bool offre_une_action(const Perso& perso)
{
    if (perso.est(Classe::BatimentResurrection | Classe::Soldat | Classe::Mur)) {
        return false;
    }
    const Type type = perso.fiche->type;
    return type == Type::monster || type == Type::landRessource || type == Type::animal ||
           perso.est(Classe::Fondations | Classe::Batiment);
}

MessagePersoCreer decrire(const PersosCreerEvent& event, int equipeDuHeros)
{
    const Perso& perso = *event.perso;
    const bool allie = perso.equipe == equipeDuHeros;
    return {.id = perso.id,
            .race = perso.race(),
            .cliquable = (perso.est(Classe::Vivant) && !allie) || offre_une_action(perso),
            .ennemi = !allie && perso.est(Classe::Combattant | Classe::Batiment),
            .cliquableMort = allie && perso.est(Classe::BatimentResurrection),
            .cliquableBlesse = allie && perso.est(Classe::BatimentMobile | Classe::Mur),
            .serviteur = allie && perso.est(Classe::Combattant) && !perso.est(Classe::Artisan),
            .x = to_int(perso.x()),
            .y = to_int(perso.y()),
            .largeur = perso.fiche->visualWidth != 0 ? perso.fiche->visualWidth : perso.largeur,
            .hauteur = perso.fiche->visualHeight != 0 ? perso.fiche->visualHeight : perso.hauteur,
            .anim = event.anim,
            .decalageY = event.decalageY};
}

double rotation_de(const Perso& perso)
{
    if (const auto* projectile = perso.comme<Projectile>()) {
        return projectile->rotation;
    }
    const auto* tourelle = perso.comme<BatimentRotatif>();
    return tourelle ? tourelle->rotation : 0;
}

} // namespace

Diffusion::Diffusion(Monde& monde, Protocole& protocole)
    : _persos(monde.persos()), _protocole(protocole), _local(protocole, _persos.persos)
{
    _persos.on(PersosCreerEvent::CREER, *this, &Diffusion::creer_perso);
    _persos.on(PersosEvent::PAS_TRANSMIS, *this, &Diffusion::deplacer_perso);
    _persos.on(PersosEvent::EFFACER, *this, &Diffusion::detruire_perso);
    _persos.on(BulleEvent::MESSAGE, *this, &Diffusion::actualiser_bulle_perso);
    _persos.on(AnimationEvent::ANIMER, *this, &Diffusion::animer_perso);
    _persos.on(EffetEvent::EFFET, *this, &Diffusion::afficher_effet);
    _persos.on(PersosEvent::CHOISIR_FABRICATION, *this, &Diffusion::actualiser_choixFabrication);
    brancher_etats();
}

void Diffusion::vidanger()
{
    _protocole.vidanger(_local.prendre_positions());
}

void Diffusion::ajouter_joueur(int id)
{
    _invites.try_emplace(id, _protocole, _persos.persos);
}

template <class T, class Message, class Lire>
void Diffusion::suivre(const EventType<PersosEvent>& type, std::optional<Message> InfosJoueur::Etats::*etat, Lire lire)
{
    _persos.on(type, *this, [this, etat, lire](const PersosEvent& event) {
        // What an entity raises while it is being destroyed would be held back for ever.
        if (const T* perso = event.perso->comme<T>(); perso && !perso->detruit()) {
            _local.actualiser(*perso, etat, {perso->id, lire(*perso)});
        }
    });
}

void Diffusion::brancher_etats()
{
    using Etats = InfosJoueur::Etats;
    suivre<Mobile>(PersosEvent::DECALER_Y, &Etats::decalageY, [](const Mobile& perso) { return perso.decalageY(); });
    suivre<Mobile>(PersosEvent::ORIENTER, &Etats::orientation, [](const Mobile& perso) { return perso.orientation; });
    suivre<Mobile>(PersosEvent::ACTUALISER_COULEUR, &Etats::couleur,
                   [](const Mobile& perso) { return perso.couleur(); });
    suivre<Perso>(PersosEvent::ROTATION, &Etats::rotation, rotation_de);
    suivre<Vivant>(PersosEvent::ACTUALISER_VIE, &Etats::vie, [](const Vivant& perso) { return perso.vie->coef(); });
    suivre<Fondations>(PersosEvent::ACTUALISER_ETAPE, &Etats::etape,
                       [](const Fondations& perso) { return perso.etape; });
    suivre<BatimentCaserne>(PersosEvent::ACTUALISER_SOLDATS, &Etats::caserne,
                            [](const BatimentCaserne& perso) { return static_cast<int>(perso.garnison.size()); });
    suivre<Artisan>(PersosEvent::FANTOME_ALLIE, &Etats::fantome, [](const Artisan& perso) { return perso.fantome; });
    suivre<Artisan>(PersosEvent::VISIBLE, &Etats::visible, [this](const Artisan& perso) {
        return perso.visible && (!perso.fantome || perso.equipe == _persos.joueur->equipe);
    });
    suivre<Artisan>(PersosEvent::ACTUALISER_APPARENCE, &Etats::apparence,
                    [](const Artisan& perso) { return perso.apparence; });
    suivre<Artisan>(PersosEvent::ACTUALISER_MONTURE, &Etats::monture,
                    [](const Artisan& perso) { return perso.monture ? perso.monture->id : std::string(); });
}

void Diffusion::creer_perso(const PersosCreerEvent& event)
{
    const MessagePersoCreer creation = decrire(event, _persos.joueur->equipe);
    _local.creer(*event.perso, creation);
    for (auto& [id, invite] : _invites) {
        invite.creer(*event.perso, creation);
    }
}

void Diffusion::deplacer_perso(const PersosEvent& event)
{
    const Perso& perso = *event.perso;
    const auto* mobile = perso.comme<Mobile>();
    _local.deplacer(perso, {perso.id, round_int(perso.x()), round_int(perso.y()), mobile ? mobile->pas() : 0});
}

void Diffusion::detruire_perso(const PersosEvent& event)
{
    _protocole.detruire.ecrire({event.perso->id});
    _local.detruire_perso(event.perso->id);
    for (auto& [id, invite] : _invites) {
        invite.detruire_perso(event.perso->id);
    }
}

void Diffusion::actualiser_bulle_perso(const BulleEvent& event)
{
    if (_local.dans_vision(*event.perso)) {
        _protocole.actualiserBulle.ecrire({event.perso->id, event.message});
    }
}

void Diffusion::animer_perso(const AnimationEvent& event)
{
    const Perso* perso = _persos.persos.trouver(event.id);
    if (perso && _local.dans_vision(*perso)) {
        _protocole.animer.ecrire({event.id, event.animation});
    }
}

void Diffusion::afficher_effet(const EffetEvent& event)
{
    if (!_local.dans_vision(event.x, event.y)) {
        return;
    }
    const Vec2 point{static_cast<double>(event.x), static_cast<double>(event.y)};
    const double proximite = std::max(1 - distance(point, _persos.joueur->position()) / PORTEE_SON, 0.0);
    const bool sonore = event.effet && !event.effet->sound.empty();
    _protocole.effets.ecrire({.x = event.x,
                              .y = event.y,
                              .effet = event.effet ? event.effet->id : std::string{},
                              .volume = sonore ? proximite : 0,
                              .rotation = event.rotation,
                              .score = event.score,
                              .echelleX = event.echelleX,
                              .echelleY = event.echelleY});
}

void Diffusion::actualiser_choixFabrication(const PersosEvent& event)
{
    _protocole.messagePersoChoisirFabrication.send({event.perso->id, event.perso->race()});
}

} // namespace tarvel::jeuModele
