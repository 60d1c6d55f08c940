/*
 * Shows the world map in a scrolling panel, with the flags and the target mark placed on it. init
 * creates the flags at once but adds them to the display when the picture arrives. A mission
 * chosen in the meantime is remembered and shown then, so callers need not wait for the load.
 */
#include "tarvel/ecrans/missions/Monde.h"

#include "platform/display/Stage.h"
#include "platform/files/Files.h"
#include "tarvel/ecrans/Images.h"
#include "tarvel/ecrans/missions/CibleDrapeau.h"

namespace tarvel::ecrans {

namespace {

// Missions are placed in pixels of the picture, so their points are multiplied by this too.
constexpr double ECHELLE_CARTE = 2;
constexpr double BORD = 9;
/// From a flag's corner to the point that is brought to the middle of the view.
constexpr Vec2 CENTRAGE{48, 48};
constexpr double DUREE_DEFILEMENT = 1;

} // namespace

Monde::Monde(const commun::Services& services) : ScrollContainer(services.theme, 0, 0), _services(services)
{
    set_panel(BORD);
    set_bars_shown(false);
}

void Monde::init(const TextureAtlas& icones, const std::vector<Mission>& missions, const AvanceeCampagne& progression)
{
    for (const Mission& mission : missions) {
        const int no = static_cast<int>(_drapeaux.size());
        const Texture image = icones.texture(progression.scores[no] > 0 ? "flag2" : "flag1");
        Drapeau& drapeau = *_drapeaux.emplace_back(std::make_shared<Drapeau>(image, no, mission.point * ECHELLE_CARTE));
        // Flags past the next mission stay inert, even when a finished campaign has opened their
        // missions in the list.
        drapeau.set_touchable(no <= progression.prochaine);
        drapeau.on(PushEvent::TRIGGERED, *this, [this, no] { emit(DrapeauEvent::SELECTIONNER_MISSION, {no}); });
    }

    const auto afficher = [this, cible = icones.texture("target")](Bitmap image) {
        if (image.empty())
            return;
        const auto contenu = std::make_shared<Container>();
        const auto carte = contenu->add<Image>(Texture(std::move(image)));
        carte->set_scale(ECHELLE_CARTE);
        // Flags near an edge must not widen the area that scrolls.
        contenu->set_clip(carte->bounds());
        for (const auto& drapeau : _drapeaux)
            contenu->add_child(drapeau);
        // Setting _cible is what lets choisir_mission act, so it comes after the flags and before
        // the call below.
        _cible = contenu->add<CibleDrapeau>(_services.stage.animator(), cible);
        _cible->set_visible(!_drapeaux.empty());
        add_item(contenu);
        // Applies the last position asked for, without the scrolling animation.
        choisir_mission(_position, true);
    };
    charger_image(_services.files.application, ChargementMissions::dossier() + "map.png", *this, afficher);
}

void Monde::choisir_mission(int position, bool immediat)
{
    _position = position;
    if (!_cible || position < 0 || position >= std::ssize(_drapeaux))
        return;
    const Drapeau& drapeau = *_drapeaux[position];
    // A mission at (300, 200) has its flag's foot at (600, 400) and its corner at (564, 328). In a
    // view of 400 by 300, the scroll goes to (564 + 48 - 200, 328 + 48 - 150) = (412, 226).
    scroll_to(drapeau.position() + CENTRAGE - view().size() / 2, immediat ? 0 : DUREE_DEFILEMENT);
    _cible->set_position(drapeau.pied());
}

} // namespace tarvel::ecrans
