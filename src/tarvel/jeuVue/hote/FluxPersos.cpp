/*
 * Receives the simulation's changes to the figures and applies them, most through one buffer
 * reader and the positions through a direct message. Creation and destruction are also announced
 * as events, and the hero's ghost state reaches the music, the interface and the colours of the
 * play area.
 */
#include "tarvel/jeuVue/hote/FluxPersos.h"

#include "platform/core/EventLoop.h"
#include "tarvel/audio/Musiques.h"
#include "tarvel/jeuVue/Persos.h"
#include "tarvel/jeuVue/effets/Effets.h"
#include "tarvel/jeuVue/hote/Scene.h"
#include "tarvel/jeuVue/iu/IU.h"
#include "tarvel/jeuVue/persos/Mobile.h"
#include "tarvel/messages/Protocole.h"

#include <algorithm>
#include <utility>

namespace tarvel::jeuVue {

namespace {

/// No block comes while nothing moves or the game is paused, so a long gap says nothing of how long a step takes.
constexpr double INTERVALLE_MAX = 400;

} // namespace

FluxPersos::FluxPersos(Scene& scene) : _scene(scene), _lecteur(scene.services.loop, *scene.protocole)
{
    messages::Protocole& p = *scene.protocole;
    Persos& persos = *scene.persos;

    _lecteur.lire(p.creations, [this](const auto& m) { creer_perso(m); });
    // The lambda is instantiated for the states one by one, so a state added to the list is
    // followed without a new line here.
    messages::pour_chaque_etat([&]<messages::EtatPerso etat>() { suivre<etat>(p); });
    _lecteur.lire(p.actualiserBulle, [&](const auto& m) { persos.actualiser_bulle_perso(m.id, m.texte); });
    _lecteur.lire(p.animer, [&](const auto& m) { persos.animer_perso(m.id, m.texte); });
    _lecteur.lire(p.detruire, [this](const auto& m) { detruire_perso(m.id); });
    _lecteur.lire(p.effets, [&](const auto& m) { persos.effets().afficher_effet(m); });

    p.messagePersoDeplacer.receive(*this, &FluxPersos::deplacer_perso);
}

void FluxPersos::creer_perso(const messages::MessagePersoCreer& creation)
{
    // Comparing before and after the creation finds the very message that brought the hero,
    // whatever its id, and announces him only then.
    const bool sansJoueur = !_scene.persos->joueur();
    _scene.persos->creer_perso(creation);
    if (sansJoueur && _scene.persos->joueur()) {
        // Starts the clock for the first move, which would otherwise be measured from zero.
        _ancienTemps = _scene.services.loop.now();
        emit(FluxEvent::JOUEUR_CREE, {creation.id});
    }
}

void FluxPersos::deplacer_perso(const Bytes& positions)
{
    // A move lasts as long as the gap between the last two blocks, so that it ends as the next one begins.
    const double maintenant = _scene.services.loop.now();
    // The exchange stores the new time and yields the old one. Blocks at 1000 and 1100 give a move
    // of 100; if the next comes at 5000, the gap of 3900 is cut to 400.
    const double intervalTemps = std::min(maintenant - std::exchange(_ancienTemps, maintenant), INTERVALLE_MAX);
    for (const messages::MessagePersoDeplacer& deplacement : messages::lire_positions(positions))
        _scene.persos->deplacer_perso_mobile(deplacement, intervalTemps);
}

void FluxPersos::detruire_perso(int id)
{
    // Listeners are told last, once the figures and the interface have both been asked to drop the
    // id.
    _scene.persos->detruire_perso(id);
    _scene.iu->oublier_producteur(id);
    emit(FluxEvent::PERSO_DETRUIT, {id});
}

template <messages::EtatPerso etat>
void FluxPersos::suivre(messages::Protocole& protocole)
{
    const auto appliquer = [this](const messages::MessageEtat<etat>& message) {
        _scene.persos->actualiser<etat>(message);
        // Decided at compile time, so the other states' messages need no such field.
        if constexpr (etat == messages::EtatPerso::fantome)
            fantome_joueur(message.id, message.fantome);
    };
    // The declaration of each state says whether it travels in a buffer or as a message of its
    // own; the handling is the same either way.
    if constexpr (messages::DeclarationEtat<etat>::tampon)
        _lecteur.lire(protocole.etat_perso<etat>(), appliquer);
    else
        protocole.etat_perso<etat>().receive(*this, appliquer);
}

void FluxPersos::fantome_joueur(int id, bool fantome)
{
    // The ghosts of other figures change nothing on the screen as a whole.
    if (const Mobile* joueur = _scene.persos->joueur(); !joueur || joueur->id != id)
        return;
    // After the end of the game the death music is not started, but the interface and the colours
    // still follow the state.
    if (fantome && !_scene.iu->partie_finie())
        _scene.services.musiques.jouer(audio::Musiques::MORT);
    _scene.iu->actualiser_vivant(fantome);
    // An empty value takes the grey away when the hero lives again.
    _scene.zoneJeu->set_color_matrix(fantome ? std::optional(ColorMatrix::greyscale()) : std::nullopt);
}

} // namespace tarvel::jeuVue
