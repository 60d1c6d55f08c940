/*
 * Keeps the figures on the map in step with the simulation, whose messages name them by id. An
 * operation finds its figure in `_persos` and changes it, while the gauges and the text bubbles
 * are kept apart and follow by id. Messages can come out of order: a state that needs its figure
 * waits in `_memoires` until `creer_perso`, and a destruction that comes first is noted in
 * `_memoireDestruction` and cancels the creation. The rows of `Affichage` tie each kind of state
 * to the operation that shows it, and `actualiser` chooses between showing and waiting.
 */
#include "tarvel/jeuVue/Persos.h"

#include "platform/display/Stage.h"
#include "tarvel/commun/Services.h"
#include "tarvel/jeuVue/bulles/Bulles.h"
#include "tarvel/jeuVue/effets/Effets.h"
#include "tarvel/jeuVue/iu/jauges/Jauges.h"
#include "tarvel/jeuVue/persos/Animation.h"
#include "tarvel/jeuVue/persos/Caserne.h"
#include "tarvel/jeuVue/persos/CibleTemporaire.h"
#include "tarvel/jeuVue/persos/Monture.h"

#include <ranges>

namespace tarvel::jeuVue {

Persos::Persos(const commun::Services& services, int hauteurCarte)
    : _services(services), _fabrique(services), _plans(add<Plans>(hauteurCarte)),
      _jauges(add<iu::Jauges>(hauteurCarte)), _bulles(add<Bulles>(services, hauteurCarte)),
      _effets(add<Effets>(services, [this](Vec2 point) { return figure_sous(point); })), _cible(add<Cible>(services))
{
    set_touchable(false);
}

Persos::~Persos() = default;

Perso* Persos::trouver(int id) const
{
    const auto trouve = _persos.find(id);
    return trouve == _persos.end() ? nullptr : trouve->second.get();
}

std::optional<Rect> Persos::figure_sous(Vec2 point) const
{
    // Where figures overlap, the point is taken to be on the one whose middle is nearest.
    std::optional<Rect> proche;
    double ecart = 0;
    for (const auto& perso : std::views::values(_persos)) {
        // A figure taken off the display is still in `_persos`, so it has to be passed over here.
        if (!perso->parent() || !perso->visible())
            continue;
        const Rect figure = perso->bounds();
        const double d = distance(point, figure.center());
        // `ecart` means nothing until a figure has been found, hence the test of `proche`: its
        // starting 0 would shut out the rest. Of two figures under the point, with middles 12 and
        // 8 away, the second replaces the first.
        if (figure.contains(point) && (!proche || d < ecart)) {
            proche = figure;
            ecart = d;
        }
    }
    return proche;
}

template <class T>
T* Persos::trouver_comme(int id) const
{
    // Null for an id not drawn as well as for a figure of another class, so a message that does
    // not suit its figure is ignored.
    return dynamic_cast<T*>(trouver(id));
}

void Persos::creer_perso(const messages::MessagePersoCreer& creation)
{
    // A destruction that came first is used up here, so that it cancels one creation and not a
    // later one with the same id. A second creation for a figure already drawn is ignored too.
    if (_memoireDestruction.erase(creation.id) > 0 || _persos.contains(creation.id))
        return;
    const std::shared_ptr<Perso> perso = _fabrique.creer(creation);
    if (!perso)
        return;

    perso->set_position(creation.x, creation.y);
    _plans->placer_dessous(perso, creation.y - perso->decalagePlanY);
    if (!creation.anim.empty())
        perso->animer(creation.anim);
    if (creation.id == FabriquePersos::ID_JOUEUR)
        _joueur = std::dynamic_pointer_cast<Mobile>(perso);
    // The figure must be in the map before its waiting states are applied, because their
    // operations look it up by id.
    _persos[creation.id] = perso;

    // The bars and the bubbles may already hold a life or a text that came before the figure.
    _jauges->verifier_vie(*perso);
    _bulles->verifier_texte(*perso);
    appliquer_memoire(creation.id);
}

void Persos::deplacer_perso_mobile(const messages::MessagePersoDeplacer& deplacement, double duree)
{
    Perso* perso = trouver(deplacement.id);
    if (!perso)
        return;
    // The earlier move is cut short and the new one starts from wherever the figure stands.
    // `duree` is in milliseconds and the tween takes seconds: 500 becomes 0.5.
    perso->tweenMobile.stop();
    perso->tweenMobile = _services.stage.animator()
                             .tween(*perso, duree / 1000)
                             .move_to(deplacement.x, deplacement.y)
                             .rounded()
                             .owned_by(*this)
                             .on_update([this, perso] { suivre_deplacement(*perso); });
    if (auto* mobile = dynamic_cast<Mobile*>(perso))
        mobile->definir_pas(deplacement.pas);
}

void Persos::suivre_deplacement(Perso& perso)
{
    // A figure that the planes refuse leaves the display but keeps its entry in `_persos`, so a
    // later move can put it back.
    if (!_plans->placer(share(perso), perso.y() - perso.decalagePlanY))
        perso.remove_from_parent();
    _jauges->actualiser_position(perso);
    _bulles->actualiser_position(perso);
    // Raised for the hero alone, after his depth, bars and bubble have followed the new position.
    if (&perso == _joueur.get())
        emit(PersoEvent::ACTUALISER_SCROLLING);
}

void Persos::detruire_perso(int id)
{
    _jauges->effacer(id);
    _bulles->effacer(id);
    _memoires.erase(id);
    // An unknown id is taken to mean that the creation is still to come, and is noted for
    // `creer_perso`. The states held for it were erased above, as that creation will be dropped.
    if (const auto perso = _persos.extract(id))
        _fabrique.rendre(perso.mapped());
    else
        _memoireDestruction.insert(id);
}

void Persos::orienter_perso(int id, int orientation)
{
    if (auto* mobile = trouver_comme<Mobile>(id))
        mobile->orienter(orientation);
}

void Persos::decaler_y_perso(int id, int decalageY)
{
    if (auto* mobile = trouver_comme<Mobile>(id))
        mobile->decalerY(decalageY);
}

void Persos::actualiser_etape_perso(int id, int etape)
{
    if (auto* chantier = trouver_comme<Animation>(id))
        chantier->changer_etape(etape);
}

void Persos::animer_perso(int id, const std::string& animation)
{
    if (Perso* perso = trouver(id))
        perso->animer(animation);
}

void Persos::fantome_perso(int id, bool fantome)
{
    if (Perso* perso = trouver(id))
        perso->set_alpha(fantome ? Perso::ALPHA_FANTOME : 1);
}

void Persos::actualiser_travail(int id, double coef)
{
    _jauges->actualiser_travail(id, coef, trouver(id));
}

void Persos::actualiser_travail_quantite(int id, double niveau)
{
    const Perso* cible = trouver(id);
    // With the hero at x 200 and the target at 260, he is on its left. Without a hero or a target
    // drawn, the answer is false.
    const bool joueurAGauche = cible && _joueur && _joueur->x() < cible->x();
    _jauges->actualiser_travail_quantite(id, niveau, cible, joueurAGauche);
}

void Persos::visible_perso(int id, bool visible)
{
    if (Perso* perso = trouver(id)) {
        perso->set_visible(visible);
        _jauges->actualiser_visible(id, visible);
        _bulles->actualiser_visible(id, visible);
    }
}

void Persos::rotation_perso(int id, double rotation)
{
    if (Perso* perso = trouver(id))
        perso->definir_rotation(rotation);
}

void Persos::actualiser_vie_perso(int id, double vie)
{
    // The bars get the value even when there is no figure, and `creer_perso` has them check it
    // once the figure exists. Texts work the same way with the bubbles.
    _jauges->actualiser_vie(id, vie, trouver(id));
}

void Persos::actualiser_bulle_perso(int id, const std::string& texte)
{
    _bulles->actualiser_texte(id, texte, trouver(id));
}

void Persos::apparence_perso(int id, const messages::Apparence& apparence)
{
    if (auto* mobile = trouver_comme<Mobile>(id))
        mobile->definir_apparence(apparence);
}

void Persos::couleur_perso(int id, int couleur)
{
    if (auto* mobile = trouver_comme<Mobile>(id))
        mobile->definir_couleur(couleur);
}

void Persos::monture_perso(int id, const std::string& monture)
{
    if (auto* cavalier = trouver_comme<Monture>(id))
        cavalier->definir_monture(monture);
}

void Persos::actualiser_caserne_perso(int id, int soldats)
{
    if (auto* caserne = trouver_comme<Caserne>(id))
        caserne->definir_soldats(soldats);
}

namespace {

/// A record that may come before its entity's creation, and that `Persos` holds until then: a state raised before the
/// creation event is sent (the look, tint, mount and rotation that a new hero's items or a new entity's `init` give
/// it), or one that crosses on a channel of its own and so overtakes the creation in its buffer (the garrison).
constexpr bool ATTEND_SA_CREATION = true;
/// A record that its operation alone sees to when the id is not drawn: dropped, as what only follows the creation
/// finds no figure only once the view has let it go, but for the life, which the bars hold themselves.
constexpr bool A_SON_OPERATION = false;

/// What the view does with each state of messages/Etats.h: `appliquer` shows it on the figure, and `attend`, when the
/// row has it, says whether `Persos` holds a record for an id not yet drawn until its creation. A state without its
/// row here does not compile.
template <messages::EtatPerso etat>
struct Affichage {
    // The condition depends on `etat`, so it fails only when a state without a row of its own is
    // used.
    static_assert(messages::sans_ligne<etat>,
                  "every state of messages/Etats.h needs its row of Affichage in jeuVue/Persos.cpp");
};

/// The row of a state that an operation of `Persos` shows.
#define TARVEL_AFFICHAGE(etat, operation, champ, attente)                                                              \
    template <>                                                                                                        \
    struct Affichage<messages::EtatPerso::etat> {                                                                      \
        static constexpr bool attend = attente;                                                                        \
        static void appliquer(Persos& persos, const messages::MessageEtat<messages::EtatPerso::etat>& message)         \
        {                                                                                                              \
            persos.operation(message.id, message.champ);                                                               \
        }                                                                                                              \
    };
// This first row makes an orientation message call `persos.orienter_perso(message.id,
// message.orientation)`, without waiting for a creation.
TARVEL_AFFICHAGE(orientation, orienter_perso, orientation, A_SON_OPERATION)
TARVEL_AFFICHAGE(rotation, rotation_perso, rotation, ATTEND_SA_CREATION)
TARVEL_AFFICHAGE(vie, actualiser_vie_perso, vie, A_SON_OPERATION)
TARVEL_AFFICHAGE(etape, actualiser_etape_perso, etape, A_SON_OPERATION)
TARVEL_AFFICHAGE(decalageY, decaler_y_perso, decalageY, A_SON_OPERATION)
TARVEL_AFFICHAGE(fantome, fantome_perso, fantome, A_SON_OPERATION)
TARVEL_AFFICHAGE(visible, visible_perso, visible, A_SON_OPERATION)
TARVEL_AFFICHAGE(apparence, apparence_perso, apparence, ATTEND_SA_CREATION)
TARVEL_AFFICHAGE(couleur, couleur_perso, couleur, ATTEND_SA_CREATION)
TARVEL_AFFICHAGE(monture, monture_perso, monture, ATTEND_SA_CREATION)
TARVEL_AFFICHAGE(soldats, actualiser_caserne_perso, soldats, ATTEND_SA_CREATION)
#undef TARVEL_AFFICHAGE

template <messages::EtatPerso etat>
constexpr bool attend()
{
    if constexpr (requires { Affichage<etat>::attend; })
        return Affichage<etat>::attend;
    else
        return A_SON_OPERATION;
}

} // namespace

template <messages::EtatPerso etat>
void Persos::actualiser(const messages::MessageEtat<etat>& message)
{
    if constexpr (attend<etat>()) {
        if (!trouver(message.id)) {
            // There is one slot for each state, so the latest record wins: tint 3 followed by tint
            // 5 leaves 5 to be shown at creation.
            std::get<messages::rang(etat)>(_memoires[message.id]) = message;
            return;
        }
    }
    Affichage<etat>::appliquer(*this, message);
}

// The body of `actualiser` stands in this file, so each state is instantiated here for callers
// elsewhere to link against. A new state without its row stops the build at this point.
#define TARVEL_INSTANCE_ACTUALISER(etat, ...)                                                                          \
    template void Persos::actualiser<messages::EtatPerso::etat>(                                                       \
        const messages::MessageEtat<messages::EtatPerso::etat>& message);
TARVEL_ETATS_PERSOS(TARVEL_INSTANCE_ACTUALISER, TARVEL_INSTANCE_ACTUALISER)
#undef TARVEL_INSTANCE_ACTUALISER

bool Persos::attend_sa_creation(messages::EtatPerso etat)
{
    // Finds the compile-time answer for a state known at run time by trying each one.
    bool resultat = false;
    messages::pour_chaque_etat([&]<messages::EtatPerso ligne>() {
        if (ligne == etat)
            resultat = attend<ligne>();
    });
    return resultat;
}

void Persos::appliquer_memoire(int id)
{
    // Taken out of the map first, so that the records are used once. They are applied in the order
    // in which the states are visited, not in that of their arrival, and empty slots are skipped.
    const auto entree = _memoires.extract(id);
    if (!entree)
        return;
    messages::pour_chaque_etat([&]<messages::EtatPerso etat>() {
        if (const auto& message = std::get<messages::rang(etat)>(entree.mapped()))
            Affichage<etat>::appliquer(*this, *message);
    });
}

void Persos::init_interface()
{
    _cible->init();
    // Barracks may have been drawn before the interface was ready, so their badges are brought up
    // to date here.
    for (const auto& perso : std::views::values(_persos)) {
        if (auto* caserne = dynamic_cast<Caserne*>(perso.get()))
            caserne->actualiser_badge();
    }
}

void Persos::ajouter_cible_temporaire(Vec2 point, bool attaque)
{
    add<CibleTemporaire>(_services)->afficher(point, attaque);
}

void Persos::reprendre()
{
    for (const auto& perso : std::views::values(_persos)) {
        // A walk that was under way ends at once at its destination, which is read before the
        // tween is stopped. Figures that are not `Mobile` keep their tween.
        if (perso->tweenMobile.running() && dynamic_cast<Mobile*>(perso.get())) {
            perso->set_position(perso->tweenMobile.destination());
            perso->tweenMobile.stop();
        }
    }
}

} // namespace tarvel::jeuVue
