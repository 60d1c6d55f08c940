/*
 * Draws a thumb on a track and turns touches into a scroll fraction. The owner sets share and
 * fraction through `show`, which raises no event; a touch moves the fraction itself and raises
 * `CHANGE`. `_grip` exists from the first event of a press to its end, and `validate` draws the
 * result.
 */
#include "platform/controls/ScrollBar.h"

#include "platform/controls/SkinShape.h"
#include "platform/core/Numbers.h"

namespace platform {

namespace {

constexpr double SHORTEST_THUMB = 32;
constexpr double THUMB_INSET = 3;

} // namespace

ScrollBar::ScrollBar(const Theme& theme, bool vertical)
    : Control(theme, {}), _vertical(vertical), _track(add<SkinShape>(theme, Skin::SCROLL_TRACK)),
      _thumb(add<SkinShape>(theme, Skin::SCROLL_THUMB))
{
    on(TouchEvent::TOUCH, *this, &ScrollBar::on_touch);
}

void ScrollBar::show(double share, double fraction)
{
    change(_share, share);
    change(_fraction, fraction);
}

void ScrollBar::validate()
{
    // Only the length the thumb leaves free is travelled: a bar of 200 with a thumb of 50 at 0.5
    // starts it at 75.
    const double start = (along(size()) - thumb_length()) * _fraction;
    const Rect thumb =
        _vertical ? Rect{0, start, THICKNESS, thumb_length()} : Rect{start, 0, thumb_length(), THICKNESS};
    _track->show(local_bounds());
    _thumb->show(thumb.inflated(-THUMB_INSET, -THUMB_INSET), {.pressed = dragging()});
}

double ScrollBar::thumb_length() const
{
    // The bar's own length has the last word, so a bar shorter than 32 has a thumb that fills it.
    return std::min(std::max(along(size()) * _share, SHORTEST_THUMB), along(size()));
}

void ScrollBar::on_touch(const TouchEvent& event)
{
    const Touch* touch = event.touch(*this);
    if (!touch || touch->phase == TouchPhase::HOVER)
        return;
    if (touch->phase == TouchPhase::ENDED || touch->phase == TouchPhase::CANCELLED) {
        change(_grip, {});
        return;
    }

    const double travel = along(size()) - thumb_length();
    const double point = along(global_to_local(touch->position));
    if (!_grip) {
        // A press beside the thumb brings the thumb's middle under it.
        const double offset = point - travel * _fraction;
        change(_grip, std::optional(offset >= 0 && offset <= thumb_length() ? offset : thumb_length() / 2));
    }
    // A thumb that fills the bar has no travel, and must not be divided by.
    if (travel > 0 && change(_fraction, bounded((point - *_grip) / travel, 0.0, 1.0)))
        emit(ControlEvent::CHANGE);
}

} // namespace platform
