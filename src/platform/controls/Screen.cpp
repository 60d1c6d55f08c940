/*
 * Builds a page's header on demand and lays it out. The setters and the button methods go through
 * `header()`, which creates the container and its background at first use and asks for a layout.
 * `validate` then scales the header and places whichever parts exist, fitting the title between
 * the side buttons.
 */
#include "platform/controls/Screen.h"

#include "platform/controls/Label.h"
#include "platform/controls/SkinShape.h"

namespace platform {

namespace {

constexpr double TITLE_SIZE = 36;
constexpr double MARGIN = 8;
/// The header's controls are a little smaller than ordinary ones.
constexpr double PART_SCALE = 0.85;

} // namespace

void Screen::set_title(std::string title)
{
    if (!_title) {
        _title = header().add<Label>(theme(), "", TITLE_SIZE, HAlign::CENTER);
        _title->set_color(Theme::TITLE);
    }
    _title->set_text(std::move(title));
}

void Screen::set_header_control(std::shared_ptr<Control> control)
{
    _control = std::move(control);
    header().add_child(_control);
}

Button& Screen::add_back_button(std::string label)
{
    _back = header().add<Button>(theme(), std::move(label), Skin::BACK_BUTTON);
    on(KeyEvent::KEY_DOWN, *this, &Screen::on_key);
    return *_back;
}

Button& Screen::add_action_button(std::string label)
{
    _action = header().add<Button>(theme(), std::move(label));
    return *_action;
}

Rect Screen::body() const
{
    return Rect::from_edges(0, _header ? Theme::HEADER_HEIGHT * _headerScale : 0, size().x, size().y);
}

void Screen::validate()
{
    if (!_header)
        return;
    _header->set_scale(_headerScale);
    // The bar is measured in the header's own units: on a screen 1000 wide at scale 2 it is 500
    // wide, and fills the screen once scaled.
    const Rect bar{0, 0, size().x / _headerScale, Theme::HEADER_HEIGHT};
    _bar->show(bar);

    // `share` is the part of the free width that lies to the left.
    const auto place_part = [&](Control* part, double share) {
        if (!part)
            return 0.0;
        part->set_scale(PART_SCALE);
        // With a bar of 500 and a part of 100, 384 is free, so a share of 0.5 gives x = 200.
        part->set_position(MARGIN + (bar.width - 2 * MARGIN - part->width()) * share, MARGIN);
        return part->width();
    };
    place_part(_control.get(), 0.5);
    // Both sides keep the room of the wider button, so the title stays centred even beside a
    // single one.
    const double side = std::max(place_part(_back.get(), 0), place_part(_action.get(), 1)) + 2 * MARGIN;
    if (_title)
        _title->place({side, 0, bar.width - 2 * side, bar.height - MARGIN / 2});
}

Container& Screen::header()
{
    if (!_header) {
        _header = add<Container>();
        _bar = _header->add<SkinShape>(theme(), Skin::HEADER);
    }
    invalidate();
    return *_header;
}

void Screen::on_key(const KeyEvent& event)
{
    // A screen on its way out takes no touches, and no keys either.
    if (event.key != Key::BACK || event.repeat || !touchable())
        return;
    event.handled = true;
    // Emitted from the button, so its listeners serve the key too. `_back` is set, since only
    // `add_back_button` registers this handler.
    _back->emit(ControlEvent::TRIGGERED);
}

} // namespace platform
