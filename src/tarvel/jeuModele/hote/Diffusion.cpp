/*
 * Listens to the registry and turns what it raises into records for the view. Creations and
 * destructions reach the local viewer and the guests' viewers, while moves and changes of state go
 * to the local viewer alone. Bubbles, animations and effects are written straight to the protocol,
 * provided that the local viewer has them in sight. States are driven by the `Source` table: each
 * row pairs an event with a class and a way to read the value, and `suivre` makes a subscription
 * of it. `vidanger` then hands over what has piled up, together with the positions that the local
 * viewer holds.
 */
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
#include <string>
#include <type_traits>

namespace tarvel::jeuModele {

using namespace messages;
using fiches::Type;

namespace {

/// An effect's sound fades out over that distance from the hero.
constexpr double PORTEE_SON = 640;

/// Whether the hero has any business with an entity that is no enemy.
bool offre_une_action(const Perso& perso)
{
    // This refusal is tested first because it overrides what follows: an entity of one of these
    // classes offers nothing, even if its type or another of its classes would pass below.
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
    // The flags are worked out once, at creation, against the hero's side. A living entity of
    // another side is clickable at once, whereas an ally must pass `offre_une_action`. A fighter
    // of the hero's side is `serviteur` unless it is an Artisan, and one of another side is
    // `ennemi`. A visual width or height of 0 in the sheet means that none is given, and the
    // entity's own size is sent; the two are decided separately.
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
    // Two classes carry a rotation, each in a field of its own, so both are tried in turn.
    // Anything else is given 0.
    if (const auto* projectile = perso.comme<Projectile>()) {
        return projectile->rotation;
    }
    const auto* tourelle = perso.comme<BatimentRotatif>();
    return tourelle ? tourelle->rotation : 0;
}

/// Where the simulation finds each state of messages/Etats.h: the event that tells of a change, the class of the
/// entities that have it, and its value, which `lire` takes from such an entity (with the registry at hand for what
/// depends on the hero). A state without its row here does not compile.
template <EtatPerso etat>
struct Source {
    // The condition depends on `etat`, so it is evaluated only when this general template is
    // instantiated, that is, for a state that has no specialisation below.
    static_assert(sans_ligne<etat>,
                  "every state of messages/Etats.h needs its row of Source in jeuModele/hote/Diffusion.cpp");
};

// In each row `Classe` names the type that `lire` accepts, and hides the `Classe` whose values
// `decrire` combines into masks. `suivre` casts the entity to that type and skips it when the cast
// fails, so `lire` never meets another class.
template <>
struct Source<EtatPerso::orientation> {
    using Classe = Mobile;
    static constexpr const auto& evenement = PersosEvent::ORIENTER;
    static int lire(const Mobile& perso, const Persos& /*persos*/) { return perso.orientation; }
};

// The class is the base one because both a Projectile and a BatimentRotatif have a rotation;
// `rotation_de` sorts them out.
template <>
struct Source<EtatPerso::rotation> {
    using Classe = Perso;
    static constexpr const auto& evenement = PersosEvent::ROTATION;
    static double lire(const Perso& perso, const Persos& /*persos*/) { return rotation_de(perso); }
};

template <>
struct Source<EtatPerso::vie> {
    using Classe = Vivant;
    static constexpr const auto& evenement = PersosEvent::ACTUALISER_VIE;
    static double lire(const Vivant& perso, const Persos& /*persos*/) { return perso.vie->coef(); }
};

template <>
struct Source<EtatPerso::etape> {
    using Classe = Fondations;
    static constexpr const auto& evenement = PersosEvent::ACTUALISER_ETAPE;
    static int lire(const Fondations& perso, const Persos& /*persos*/) { return perso.etape; }
};

template <>
struct Source<EtatPerso::decalageY> {
    using Classe = Mobile;
    static constexpr const auto& evenement = PersosEvent::DECALER_Y;
    static int lire(const Mobile& perso, const Persos& /*persos*/) { return perso.decalageY(); }
};

template <>
struct Source<EtatPerso::fantome> {
    using Classe = Artisan;
    static constexpr const auto& evenement = PersosEvent::FANTOME_ALLIE;
    static bool lire(const Artisan& perso, const Persos& /*persos*/) { return perso.fantome; }
};

template <>
struct Source<EtatPerso::visible> {
    using Classe = Artisan;
    static constexpr const auto& evenement = PersosEvent::VISIBLE;
    /// Another side's ghost is not to be seen.
    static bool lire(const Artisan& perso, const Persos& persos)
    {
        // The only row that needs the registry: the same ghost is visible or not depending on the
        // hero's side.
        return perso.visible && (!perso.fantome || perso.equipe == persos.joueur->equipe);
    }
};

template <>
struct Source<EtatPerso::apparence> {
    using Classe = Artisan;
    static constexpr const auto& evenement = PersosEvent::ACTUALISER_APPARENCE;
    static Apparence lire(const Artisan& perso, const Persos& /*persos*/) { return perso.apparence; }
};

template <>
struct Source<EtatPerso::couleur> {
    using Classe = Mobile;
    static constexpr const auto& evenement = PersosEvent::ACTUALISER_COULEUR;
    static int lire(const Mobile& perso, const Persos& /*persos*/) { return perso.couleur(); }
};

template <>
struct Source<EtatPerso::monture> {
    using Classe = Artisan;
    static constexpr const auto& evenement = PersosEvent::ACTUALISER_MONTURE;
    static std::string lire(const Artisan& perso, const Persos& /*persos*/)
    {
        // An entity without a mount is described by an empty id, so getting off is published like
        // any other change.
        return perso.monture ? perso.monture->id : std::string();
    }
};

template <>
struct Source<EtatPerso::soldats> {
    using Classe = BatimentCaserne;
    static constexpr const auto& evenement = PersosEvent::ACTUALISER_SOLDATS;
    static int lire(const BatimentCaserne& perso, const Persos& /*persos*/)
    {
        // The view gets the head count only, not who is in the garrison.
        return static_cast<int>(perso.garnison.size());
    }
};

} // namespace

// Members are initialised in the order of their declaration in the class, so `_persos` and
// `_protocole` must stay declared before `_local`, which is built from them.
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
    // Calls the lambda once for each state, with the state as a template argument. A new state is
    // thus subscribed without a change here, as soon as it has its row.
    pour_chaque_etat([this]<EtatPerso etat>() { suivre<etat>(); });
}

void Diffusion::vidanger()
{
    // The positions are taken from the local viewer at the moment of the hand-over, so they travel
    // with the records written since the last one.
    _protocole.vidanger(_local.prendre_positions());
}

void Diffusion::ajouter_joueur(int id)
{
    // An id that is already known keeps its viewer: `try_emplace` builds nothing when the key
    // exists.
    _invites.try_emplace(id, _protocole, _persos.persos);
}

template <EtatPerso etat>
void Diffusion::suivre()
{
    using Lire = Source<etat>;
    using T = typename Lire::Classe;
    // Every row must name an event of the same type, since the handler below takes a PersosEvent.
    // Checking it here gives a readable message in place of a template error.
    static_assert(std::is_same_v<std::remove_cvref_t<decltype(Lire::evenement)>, EventType<PersosEvent>>,
                  "a state's row in Diffusion.cpp names the PersosEvent that tells of its change");
    _persos.on(Lire::evenement, *this, [this](const PersosEvent& event) {
        // What an entity raises while it is being destroyed would be held back for ever.
        if (const T* perso = event.perso->comme<T>(); perso && !perso->detruit()) {
            // The value is read from the entity now, through the row, and not from the event,
            // which serves only to say that something changed.
            _local.actualiser<etat>(*perso, {perso->id, Lire::lire(*perso, _persos)});
        }
    });
}

void Diffusion::creer_perso(const PersosCreerEvent& event)
{
    // Described once and shared by all viewers, so the flags that a guest's viewer receives are
    // also relative to `joueur` of this registry.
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
    // An entity that is not Mobile, such as a missile, has no step to report and sends 0.
    _local.deplacer(perso, {perso.id, round_int(perso.x()), round_int(perso.y()), mobile ? mobile->pas() : 0});
}

void Diffusion::detruire_perso(const PersosEvent& event)
{
    // Written once for the view, with no test of sight, then each viewer is told separately to
    // drop the entity.
    _protocole.detruire.ecrire({event.perso->id});
    _local.detruire_perso(event.perso->id);
    for (auto& [id, invite] : _invites) {
        invite.detruire_perso(event.perso->id);
    }
}

void Diffusion::actualiser_bulle_perso(const BulleEvent& event)
{
    // Out of sight, the bubble is dropped and not kept for later, unlike a state, which goes
    // through the viewer.
    if (_local.dans_vision(*event.perso)) {
        _protocole.actualiserBulle.ecrire({event.perso->id, event.message});
    }
}

void Diffusion::animer_perso(const AnimationEvent& event)
{
    // The event carries an id and no pointer, so the entity has to be looked up, and one that is
    // no longer registered is passed over.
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
    // Falls in a straight line from 1 at the hero to 0 at 640: an effect at 160 gives 1 - 160 /
    // 640 = 0.75. At 800 the result would be -0.25, which `max` brings back to 0.
    const double proximite = std::max(1 - distance(point, _persos.joueur->position()) / PORTEE_SON, 0.0);
    // An event may come without an effect, for instance to show a score alone. Its id is then sent
    // empty, and the volume is 0 as it is for a silent effect.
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
    // Sent on a message channel rather than written as a record, and with no test of sight.
    _protocole.messagePersoChoisirFabrication.send({event.perso->id, event.perso->race()});
}

} // namespace tarvel::jeuModele
