#include "tarvel/jeuVue/bulles/Bulles.h"

#include "platform/core/EventLoop.h"
#include "platform/display/Stage.h"
#include "tarvel/commun/Services.h"
#include "tarvel/jeuVue/bulles/Bulle.h"
#include "tarvel/jeuVue/persos/Perso.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <utility>

namespace tarvel::jeuVue {

namespace {

/// The room left between two bubbles, and between a bubble and the interface.
constexpr double ECART = 2;

/// The first obstacle that `zone` comes nearer to than half the room: a bubble moved the whole room away is clear of
/// it whatever the rounding.
const Rect* premiere_touchee(const Rect& zone, const std::vector<Rect>& obstacles)
{
    const auto touchee = std::ranges::find_if(
        obstacles, [&zone](const Rect& obstacle) { return obstacle.inflated(ECART / 2, ECART / 2).intersects(zone); });
    return touchee == obstacles.end() ? nullptr : &*touchee;
}

Rect deplace(const Rect& zone, Vec2 ecart)
{
    return {zone.x + ecart.x, zone.y + ecart.y, zone.width, zone.height};
}

/// How far to move `zone` down (above 0) or up (below 0) to clear the bubbles placed and the zones at the top. Up past
/// the bubbles first, as a bubble stands above its speaker; should that meet a zone, down past both instead. Each move
/// passes one obstacle for good, so a search takes at most as many moves as there are obstacles.
double ecart_vertical(const Rect& zone, const std::vector<Rect>& placees, const std::vector<Rect>& haut)
{
    double dy = 0;
    for (std::size_t essai = 0; essai <= placees.size(); ++essai) {
        const Rect ici = deplace(zone, {0, dy});
        if (premiere_touchee(ici, haut))
            break;
        const Rect* bulle = premiere_touchee(ici, placees);
        if (!bulle)
            return dy;
        dy = bulle->y - ECART - zone.bottom();
    }

    std::vector<Rect> obstacles = placees;
    obstacles.insert(obstacles.end(), haut.begin(), haut.end());
    dy = 0;
    for (std::size_t essai = 0; essai <= obstacles.size(); ++essai) {
        const Rect* obstacle = premiere_touchee(deplace(zone, {0, dy}), obstacles);
        if (!obstacle)
            break;
        dy = obstacle->bottom() + ECART - zone.y;
    }
    return dy;
}

/// How far to move `zone` across to clear the buttons down the sides: away from the side that each one stands on,
/// told by which half of the screen, whose middle is at `milieu`, it lies in. A bubble too wide for the room between
/// two of them stops after as many moves as there are buttons.
double ecart_horizontal(const Rect& zone, const std::vector<Rect>& cotes, double milieu)
{
    double dx = 0;
    for (std::size_t essai = 0; essai < cotes.size(); ++essai) {
        const Rect ici = deplace(zone, {dx, 0});
        const Rect* cote = premiere_touchee(ici, cotes);
        if (!cote)
            break;
        dx += cote->center().x < milieu ? cote->right() + ECART - ici.x : cote->x - ECART - ici.right();
    }
    return dx;
}

} // namespace

void Bulles::actualiser_texte(int id, const std::string& texte, const Perso* perso)
{
    if (!perso) {
        _memoireBulles[id] = texte;
        return;
    }
    std::shared_ptr<Bulle>& bulle = _bulles[id];
    if (!bulle) {
        bulle = std::make_shared<Bulle>(_services, ++_nbBulles);
        bulle->on(Bulle::EFFACER, *this, [this, id] { effacer(id); });
        _services.loop.on(FrameEvent::FRAME, *this, &Bulles::ranger);
    }
    bulle->definir_texte(texte);
    actualiser_position(*perso);
}

void Bulles::verifier_texte(const Perso& perso)
{
    if (const auto memoire = _memoireBulles.extract(perso.id); memoire && !memoire.mapped().empty())
        actualiser_texte(perso.id, memoire.mapped(), &perso);
}

void Bulles::actualiser_position(const Perso& perso)
{
    if (const auto bulle = _bulles.find(perso.id); bulle != _bulles.end()) {
        bulle->second->placer_sur(perso);
        placer(bulle->second, perso.y());
    }
}

void Bulles::actualiser_visible(int id, bool visible)
{
    if (const auto bulle = _bulles.find(id); bulle != _bulles.end())
        bulle->second->set_visible(visible);
}

void Bulles::effacer(int id)
{
    _memoireBulles.erase(id);
    if (const auto bulle = _bulles.extract(id))
        bulle.mapped()->remove_from_parent();
    if (_bulles.empty())
        _services.loop.off(FrameEvent::FRAME, *this, &Bulles::ranger);
}

void Bulles::ranger()
{
    std::vector<std::pair<int, Bulle*>> montrees;
    for (const auto& [id, bulle] : _bulles) {
        if (bulle->parent() && bulle->visible())
            montrees.emplace_back(id, bulle.get());
    }
    std::ranges::sort(montrees, {}, [](const auto& montree) { return montree.second->rang(); });

    const std::vector<Rect> haut = dans_le_calque(_haut);
    const std::vector<Rect> cotes = dans_le_calque(_cotes);
    const double milieu = stage() ? global_to_local(stage()->size() / 2).x : 0;
    std::vector<Rect> placees;
    std::vector<const Bulle*> dites;
    std::vector<int> redites;
    for (const auto& [id, bulle] : montrees) {
        const Rect lettres = bulle->lettres_a_sa_place();
        // Two townsfolk who say the same thing side by side say it once.
        if (std::ranges::any_of(dites, [&](const Bulle* dite) {
                return dite->text() == bulle->text() && dite->lettres().intersects(lettres);
            })) {
            redites.push_back(id);
            continue;
        }
        // Across first, then up or down; a move down may bring it beside a button lower down a side.
        Vec2 ecart{ecart_horizontal(lettres, cotes, milieu), 0};
        ecart.y = ecart_vertical(deplace(lettres, ecart), placees, haut);
        ecart.x += ecart_horizontal(deplace(lettres, ecart), cotes, milieu);
        bulle->decaler(ecart);
        placees.push_back(bulle->lettres());
        dites.push_back(bulle);
    }
    for (const int id : redites)
        effacer(id);
}

std::vector<Rect> Bulles::dans_le_calque(const Zones& zones) const
{
    std::vector<Rect> dedans;
    if (!zones || !stage())
        return dedans;
    const Transform versCalque = stage()->transform_to(*this);
    for (const Rect& zone : zones())
        dedans.push_back(versCalque.apply(zone));
    return dedans;
}

} // namespace tarvel::jeuVue
