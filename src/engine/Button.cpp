/*
 * Turns the phases of a touch into taps and draws the pressed look. `follow` keeps two states
 * apart: `held_` says that a touch which began here still counts, and the art's `pressed` that it
 * is over the button right now. `release` clears both, on the touch's end as well as when the
 * button stops being usable.
 */
#include "engine/Button.h"

#include "engine/Painter.h"
#include "engine/Shapes.h"
#include "engine/Stage.h"

namespace engine {

namespace {

constexpr double pressedScale = 0.94;
constexpr Rect plateArea{0, 0, 160, 60};
constexpr double plateRadius = 14;
constexpr Color plateColor = 0x5B4B8A;

} // namespace

/// A child, so that others can lie beneath it. It has no name: the button goes by its texture's.
class Button::Art : public Node {
public:
    Texture up, down;
    Rect area = plateArea;
    bool pressed = false;
    bool plated = true;

protected:
    Rect contentBounds() const override { return area; }

    void draw(Painter& painter, const Placement& placement) const override {
        if (up)
            painter.quad(pressed && down ? down : up, area, placement);
        else if (plated)
            painter.fill(roundedOutline(area, plateRadius), placement, plateColor);
    }
};

Button::Button(Texture up, Texture down) : art_(make<Art>()) {
    addFixture(art_);
    setTextures(std::move(up), std::move(down));
    on<Touch>([this](const Touch& touch) { follow(touch); });
}

Button::Button(double width, double height) : Button(Texture()) {
    art_->area = {0, 0, width, height};
    art_->plated = false;
}

Button& Button::onTap(Callback handler) {
    taps_.emplace_back().set(scope(), std::move(handler));
    return *this;
}

Button& Button::label(std::string text, TextStyle style) {
    if (label_)
        label_->dispose();
    label_ = make<TextField>(art_->area.width, art_->area.height, std::move(text), std::move(style));
    addFixture(label_);
    return *this;
}

TextField* Button::labelField() const {
    return label_.get();
}

void Button::setTextures(Texture up, Texture down) {
    // An empty up texture changes nothing, so a down texture given with it is dropped too.
    if (!up)
        return;
    // Only the first up texture sets the size. If it is 200 by 80, a later one of 100 by 40 is
    // stretched to 200 by 80.
    if (!art_->up) {
        art_->area = {0, 0, up.width(), up.height()};
        if (label_)
            label_->setBox(up.width(), up.height());
    }
    art_->up = std::move(up);
    art_->down = std::move(down);
}

std::string Button::name() const {
    return art_->up.name();
}

bool Button::usable() const {
    return enabled && showing();
}

void Button::follow(const Touch& touch) {
    if (touch.phase == Touch::Phase::Began) {
        held_ = true;
        animate();
    }
    // A touch that begins on a disabled button loses its hold here at once, so enabling the button
    // before the touch ends gives no tap.
    if (!held_ || !usable() || touch.phase == Touch::Phase::Cancelled)
        return release();
    // Tested anew in each phase: sliding off lifts the button, and sliding back presses it again.
    const bool over = contains(stage()->hitTest(touch.position));
    art_->pressed = over;
    if (touch.phase == Touch::Phase::Ended) {
        // Let go before the handlers run, so they find the button at rest.
        release();
        if (over)
            trigger();
    }
}

void Button::release() {
    held_ = art_->pressed = false;
}

void Button::trigger() {
    // Goes through a copy, as a handler may call `onTap` and so reallocate the list. What it adds
    // waits for the next tap.
    for (const Handler& tap : std::vector(taps_))
        attempt([&] { tap(); });
    raise(Triggered{*this});
}

void Button::advance(double) {
    if (held_ && !usable())
        release();
}

std::optional<Matrix> Button::childEffect() const {
    if (!art_->pressed || art_->down)
        return {};
    // Keeps the centre in place. For an area of 160 by 60 the shift is 4.8 and 1.8, and the
    // centre's x stays at 80 * 0.94 + 4.8 = 80.
    const Point shift = art_->area.centre() * (1 - pressedScale);
    return Matrix{pressedScale, 0, 0, pressedScale, shift.x, shift.y};
}

} // namespace engine
