#include "tarvel/jeuVue/effets/Effets.h"

#include "platform/display/Stage.h"
#include "tarvel/commun/Audio.h"
#include "tarvel/commun/Chargement.h"
#include "tarvel/commun/Services.h"
#include "tarvel/jeuVue/effets/EffetAnimation.h"
#include "tarvel/jeuVue/effets/EffetTexte.h"
#include "tarvel/messages/MessagesPerso.h"

#include <algorithm>
#include <cstdlib>

namespace tarvel::jeuVue {

namespace {

constexpr double NIVEAU_SONORE = 0.2;

}

Effets::Effets(const commun::Services& services) : _services(services)
{
    set_touchable(false);
}

void Effets::afficher_effet(const messages::MessageEffet& effet)
{
    // A bare number has no strip.
    if (const fiches::Fiche* fiche = _services.chargement.trouver(effet.effet))
        jouer_bande(*fiche, effet);
    if (effet.score != 0)
        add<EffetTexte>(_services.stage, Vec2{1.0 * effet.x, 1.0 * effet.y}, std::to_string(std::llabs(effet.score)));
}

void Effets::jouer_bande(const fiches::Fiche& fiche, const messages::MessageEffet& effet)
{
    if (auto& libres = _pool[fiche.id]; libres.empty()) {
        charger(fiche, effet);
    } else {
        jouer(libres.front(), effet);
        libres.pop_front();
    }
    if (effet.volume > 0 && !fiche.sound.empty())
        _services.audio.jouer(fiche.chemin + fiche.sound, effet.volume * NIVEAU_SONORE);
}

void Effets::charger(const fiches::Fiche& fiche, const messages::MessageEffet& effet)
{
    // Filed under the record, not the path: two effects may share a file at different sizes.
    const commun::ChargementImages::Demande demande{"effet>" + fiche.id, fiche.chemin + fiche.picture.file,
                                                    fiche.height * _services.graphismes.qualitePersos, false};
    _services.chargement.images.charger_texture(demande, *this, [this, &fiche, effet](const Texture& bande) {
        if (bande)
            jouer(creer_animation(fiche, bande), effet);
    });
}

std::shared_ptr<EffetAnimation> Effets::creer_animation(const fiches::Fiche& fiche, const Texture& bande)
{
    commun::Assets& assets = _services.chargement.assets;
    const double qualite = _services.graphismes.qualitePersos;
    std::vector<Texture> images = assets.charger_vectorTexture(fiche.id);
    if (images.empty()) {
        const double largeur = fiche.width * qualite;
        for (int i = 0; i < std::max(1, fiche.frames); ++i)
            images.push_back(bande.region({i * largeur, 0, largeur, bande.height()}));
        assets.enregistrer_vectorTexture(fiche.id, images);
    }

    auto animation = std::make_shared<EffetAnimation>(_services.stage.animator(), std::move(images), qualite);
    animation->on(ClipEvent::COMPLETE, *this, [&libres = _pool[fiche.id], &finie = *animation] {
        libres.push_back(share(finie));
        finie.remove_from_parent();
    });
    return animation;
}

void Effets::jouer(const std::shared_ptr<EffetAnimation>& animation, const messages::MessageEffet& effet)
{
    animation->set_position(effet.x, effet.y);
    animation->set_rotation(effet.rotation);
    animation->rejouer(effet.echelleX, effet.echelleY);
    add_child(animation);
}

} // namespace tarvel::jeuVue
