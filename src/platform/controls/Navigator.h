#pragma once

#include "platform/controls/Screen.h"
#include "platform/display/Tween.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Shows one screen at a time over the theme's backdrop. Screens are made when shown and dropped when left. They slide
/// as a stack: forwards to a new one, backwards to one that the player has come through.
class Navigator : public Control {
public:
    using Factory = std::function<std::shared_ptr<Screen>()>;

    Navigator(const Theme& theme, double slideSeconds);

    void add_screen(std::string_view id, Factory factory);
    /// The first screen appears without a slide. Showing the active screen, or an unknown one, does nothing.
    void show(std::string_view id);
    /// Removes the active screen at once and forgets the way to it.
    void clear();

    /// Null and empty while there is none.
    Screen* active() const { return _active.get(); }
    std::string_view active_id() const { return _path.empty() ? std::string_view() : _path.back(); }

protected:
    void validate() override;

private:
    void end_slide();

    double _slideSeconds;
    std::map<std::string, Factory, std::less<>> _factories;
    /// The screens that lead to the active one, which is the last.
    std::vector<std::string> _path;
    std::shared_ptr<SkinShape> _backdrop;
    std::shared_ptr<Screen> _active;
    std::shared_ptr<Screen> _leaving;
    Tween _slide;
};

} // namespace platform
