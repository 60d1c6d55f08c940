/*
 * Drives the music, the one-off sounds and the weather from the simulation's messages. The count
 * of monsters decides between the wave music and none, while the hero's target switches the combat
 * music; both go through the same music player, so the latest message wins.
 */
#include "tarvel/jeuVue/hote/Ambiance.h"

#include "tarvel/audio/Musiques.h"
#include "tarvel/commun/Audio.h"
#include "tarvel/jeuVue/Persos.h"
#include "tarvel/jeuVue/climat/Climat.h"
#include "tarvel/jeuVue/hote/Scene.h"
#include "tarvel/jeuVue/iu/IU.h"
#include "tarvel/jeuVue/persos/Mobile.h"
#include "tarvel/messages/Protocole.h"

namespace tarvel::jeuVue {

namespace {

constexpr double NIVEAU_SONORE = 0.25;

}

Ambiance::Ambiance(Scene& scene) : _scene(scene)
{
    const messages::Protocole& p = *scene.protocole;
    p.messageInfosMondeMonstres.receive(*this, &Ambiance::suivre_monstres);
    p.messageCibleJoueur.receive(*this, &Ambiance::suivre_cible);
    p.messageSonJouer.receive(
        *this, [&scene](const std::string& fichier) { scene.services.audio.jouer(fichier, NIVEAU_SONORE); });

    // The scene may have no weather, in which case these three messages are not listened to here.
    if (Climat* climat = scene.climat.get()) {
        p.messageInfosMondeMonstres.receive(*this, [climat](const auto& m) { climat->definir_ennemis(m.nombre); });
        p.messageInfosMondeVillageois.receive(*this, [climat](const auto& m) { climat->definir_amis(m.nombre); });
        p.messageInfosMondeVillageoisMax.receive(*this, [climat](const auto& m) { climat->amisMax = m.nombre; });
    }
}

void Ambiance::suivre_monstres(const messages::MessageInfosMonde& monstres)
{
    const Mobile* joueur = _scene.persos->joueur();
    // A ghost or a finished game keeps the music it has, so a change in the number of monsters
    // does not cut it short.
    if (!joueur || joueur->fantome() || _scene.iu->partie_finie())
        return;

    audio::Musiques& musiques = _scene.services.musiques;
    // With one town and three monsters it is night; with two towns it is not, however many
    // monsters there are.
    musiques.nuit = _scene.nb_villes() <= 1 && monstres.nombre > 0;
    if (musiques.nuit)
        musiques.jouer(audio::Musiques::VAGUE);
    else
        musiques.arreter_combat();
}

void Ambiance::suivre_cible(const messages::MessageJoueurCible& cible)
{
    if (cible.type == messages::MessageJoueurCible::ACTION_ATTAQUE)
        _scene.services.musiques.jouer(audio::Musiques::COMBAT);
    else
        _scene.services.musiques.arreter_combat();
}

} // namespace tarvel::jeuVue
