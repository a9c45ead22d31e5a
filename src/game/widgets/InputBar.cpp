/*
 * Ties a text input on the stage's input layer to a picture elsewhere in the tree. The bar makes
 * the input at once, but adds it to the layer only on reaching the stage. From then on the input
 * tests for itself whether the bar lies beneath it, and otherwise has empty bounds and draws
 * nothing.
 */
#include "game/widgets/InputBar.h"

#include "engine/Stage.h"

namespace game {

namespace {

/// Asks at each drawing and each touch, so that it is never a frame behind the tree.
class InputOverBar : public TextInput {
public:
    InputOverBar(const Node& bar, Rect place, TextStyle style)
        : TextInput(place.width, place.height, std::move(style)), bar_(bar), place_(place) {
        at(place.x, place.y);
    }

private:
    bool overBar() const {
        // Both opposite corners must hit the bar itself, so covering or moving away either one
        // hides the input.
        const auto barAt = [this](double x, double y) { return stage()->contentAt({x, y}) == &bar_; };
        return stage() && barAt(place_.x, place_.y) && barAt(place_.right(), place_.bottom());
    }

    Rect contentBounds() const override { return overBar() ? TextInput::contentBounds() : Rect{}; }

    void draw(Painter& painter, const Placement& placement) const override {
        if (overBar())
            TextInput::draw(painter, placement);
    }

    void advance(double seconds) override {
        // Hiding alone would leave the focus with an input that the player cannot see.
        if (stage()->focus() == this && !overBar())
            stage()->setFocus(nullptr);
        TextInput::advance(seconds);
    }

    const Node& bar_;
    Rect place_;
};

} // namespace

InputBar::InputBar(Texture picture, Rect place, TextStyle style)
    : Chained(std::move(picture)), input_(make<InputOverBar>(*this, place, std::move(style))) {}

void InputBar::onAddedToStage() {
    stage()->inputs().add(input_);
    // The closure holds its own Ref, so the input can be disposed without reaching into the bar.
    scope().onEnd([input = input_] { input->dispose(); });
}

} // namespace game
