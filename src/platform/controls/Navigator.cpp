/*
 * Makes the requested screen, slides it in while the previous one slides out, and then drops the
 * previous one. The path of ids decides the direction. Both a finished slide and an interrupted
 * one go through end_slide(), so no more than two screens are held at a time.
 */
#include "platform/controls/Navigator.h"

#include "platform/controls/SkinShape.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace platform {

Navigator::Navigator(const Theme& theme, double slideSeconds)
    : Control(theme, {}), _slideSeconds(slideSeconds), _backdrop(add<SkinShape>(theme, Skin::BACKDROP))
{
}

void Navigator::add_screen(std::string_view id, Factory factory)
{
    _factories[std::string(id)] = std::move(factory);
}

void Navigator::show(std::string_view id)
{
    const auto factory = _factories.find(id);
    if (factory == _factories.end() || id == active_id())
        return;
    const auto visited = std::ranges::find(_path, id);
    const double side = visited == _path.end() ? 1 : -1;
    // From A, B, C, showing A cuts the path to nothing before A is put back, and slides backwards.
    // An id not yet in the path cuts nothing.
    _path.erase(visited, _path.end());
    // The key in the map is used because the id passed in may view a string that was just erased
    // from the path.
    _path.push_back(factory->first);

    end_slide();
    _leaving = std::exchange(_active, factory->second());
    _active->set_size(size().x, size().y);
    add_child(_active);
    // The animator belongs to the stage, so without one the screen changes at once.
    if (!_leaving || !stage()) {
        end_slide();
        return;
    }

    const auto slide_to = [this, side](double done) {
        _active->set_x(side * size().x * (1 - done));
        _leaving->set_x(-side * size().x * done);
    };
    // Puts the new screen beyond the edge before the first step of the tween.
    slide_to(0);
    _leaving->set_touchable(false);
    _slide = stage()->animator().tween(*this, _slideSeconds, Easing::OUT);
    _slide.animate(0, 1, slide_to).on_complete([this] { end_slide(); });
}

void Navigator::clear()
{
    end_slide();
    _path.clear();
    if (const auto active = std::exchange(_active, nullptr))
        active->remove_from_parent();
}

void Navigator::validate()
{
    set_clip(local_bounds());
    _backdrop->show(local_bounds());
    if (_active)
        _active->set_size(size().x, size().y);
}

void Navigator::end_slide()
{
    // Stopped first, because each step of the slide uses _leaving, which is emptied next.
    _slide.stop();
    if (const auto leaving = std::exchange(_leaving, nullptr))
        leaving->remove_from_parent();
    if (_active)
        _active->set_x(0);
}

} // namespace platform
