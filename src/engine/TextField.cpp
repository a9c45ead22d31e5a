/*
 * Lays out text lazily: a change that can move the letters drops the cached layout, and the next
 * draw or measurement builds it again from the text, style and box. The colour and the outline go
 * to drawText with the style, so changing them keeps the layout.
 */
#include "engine/TextField.h"

#include "engine/text/DrawText.h"

namespace engine {

TextField::TextField(double width, double height, std::string text, TextStyle style)
    : box_{0, 0, width, height}, text_(std::move(text)), style_(std::move(style)) {
    touchable = false;
}

std::string TextField::text() const {
    return text_;
}

void TextField::setText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    layout_.reset();
}

void TextField::setBox(double width, double height) {
    box_ = {0, 0, width, height};
    layout_.reset();
}

Rect TextField::textBounds() const {
    return layout().bounds;
}

TextField& TextField::colored(Color color) {
    style_.color = color;
    return *this;
}

TextField& TextField::aligned(Align align, VerticalAlign verticalAlign) {
    style_.align = align;
    style_.verticalAlign = verticalAlign;
    layout_.reset();
    return *this;
}

TextField& TextField::bold() {
    style_.bold = true;
    layout_.reset();
    return *this;
}

TextField& TextField::outlined(Color color) {
    style_.outline = color;
    return *this;
}

void TextField::draw(Painter& painter, const Placement& placement) const {
    drawText(painter, layout(), style_, placement);
}

// The cache is mutable so that const callers can fill it. The reference holds only until a setter
// resets the layout.
const TextLayout& TextField::layout() const {
    if (!layout_)
        layout_ = std::make_shared<TextLayout>(layOutText(text_, style_, box_));
    return *layout_;
}

} // namespace engine
