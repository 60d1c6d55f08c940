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
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace tarvel::jeuVue {

namespace {

constexpr double NIVEAU_SONORE = 0.2;
/// The room between two numbers, across and up, so that their figures never touch or run together.
constexpr double ECART_X = 12;
constexpr double ECART_Y = 2;
/// How many of its own heights a number may be lifted above its start before a side column takes it.
constexpr double PLAFOND = 2.5;

} // namespace

Effets::Effets(const commun::Services& services, Figure figure) : _services(services), _figure(std::move(figure))
{
    set_touchable(false);
}

void Effets::afficher_effet(const messages::MessageEffet& effet)
{
    // A bare number has no strip.
    if (const fiches::Fiche* fiche = _services.chargement.trouver(effet.effet))
        jouer_bande(*fiche, effet);
    if (effet.score != 0)
        afficher_nombre({1.0 * effet.x, 1.0 * effet.y}, effet.score);
}

void Effets::afficher_nombre(Vec2 point, int nombre)
{
    if (const std::optional<Rect> figure = _figure(point))
        point.y = std::min(point.y, figure->y);
    const auto texte = add<EffetTexte>(_services.stage, point, std::to_string(std::llabs(nombre)));
    ecarter(*texte);
    texte->envoler();
}

void Effets::ecarter(EffetTexte& nouveau) const
{
    std::vector<Rect> enLAir;
    for (const auto& enfant : children()) {
        if (const auto* autre = dynamic_cast<const EffetTexte*>(enfant.get()); autre && autre != &nouveau)
            enLAir.push_back(autre->chiffres());
    }

    // Above the head first, then beside that column. A fight sends more numbers than one column can carry off at their
    // pace: past a few rows, the columns beside take them rather than piling them ever higher.
    const Rect zone = nouveau.chiffres();
    const double pas = zone.width + ECART_X;
    for (const double decalage : {0.0, pas, -pas, 2 * pas, -2 * pas}) {
        const Rect colonne{zone.x + decalage, zone.y, zone.width, zone.height};
        if (const std::optional<double> y = plus_bas_libre(colonne, enLAir, PLAFOND * zone.height)) {
            nouveau.set_position(nouveau.position() + Vec2{decalage, *y - zone.y});
            return;
        }
    }
    nouveau.set_y(nouveau.y() + *plus_bas_libre(zone, enLAir, std::numeric_limits<double>::infinity()) - zone.y);
}

std::optional<double> Effets::plus_bas_libre(Rect zone, const std::vector<Rect>& enLAir, double plafond)
{
    // The lowest free place is either the start itself or the room's height above another number. It is free when
    // it comes no nearer to any than half the room, whatever the rounding.
    std::vector<double> hauts{zone.y};
    for (const Rect& autre : enLAir)
        hauts.push_back(autre.y - ECART_Y - zone.height);
    std::ranges::sort(hauts, std::greater{});
    for (const double haut : hauts) {
        const Rect place{zone.x, haut, zone.width, zone.height};
        const auto touche = [&place](const Rect& autre) {
            return autre.inflated(ECART_X / 2, ECART_Y / 2).intersects(place);
        };
        if (haut <= zone.y && zone.y - haut <= plafond && std::ranges::none_of(enLAir, touche))
            return haut;
    }
    return std::nullopt;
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
