/*
 * Edits one line of UTF-8 by decoding it to characters, changing those and encoding them again.
 * Typing and deleting both end in edit, which restarts the blink and reports only a real change.
 * Drawing lays the line out afresh each time, and adds the caret while this node has the stage's
 * focus.
 */
#include "engine/TextInput.h"

#include "engine/Stage.h"
#include "engine/text/DrawText.h"
#include "engine/text/Utf8.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr double blinkSeconds = 1;
constexpr double caretWidth = 2;

std::u32string printable(std::string_view text) {
    std::u32string characters = decodeUtf8(text);
    std::erase_if(characters, isControl);
    return characters;
}

} // namespace

TextInput::TextInput(double width, double height, TextStyle style)
    : box_{0, 0, width, height}, style_(std::move(style)) {
    animate();
    on<Touch>([this](const Touch& touch) {
        if (touch.phase == Touch::Phase::Began)
            takeFocus();
    });
}

std::string TextInput::text() const {
    return text_;
}

TextInput& TextInput::onChange(Callback handler) {
    changed_.set(scope(), std::move(handler));
    return *this;
}

void TextInput::type(std::string_view text) {
    std::u32string characters = decodeUtf8(text_);
    // Control characters are dropped before the limit counts. With maxLength 5 and "abcd" held,
    // typing "xyz" adds only the x.
    for (const char32_t character : printable(text))
        if (maxLength <= 0 || std::ssize(characters) < maxLength)
            characters += character;
    edit(encodeUtf8(characters));
}

void TextInput::backspace() {
    std::u32string characters = decodeUtf8(text_);
    if (!characters.empty())
        characters.pop_back();
    edit(encodeUtf8(characters));
}

void TextInput::draw(Painter& painter, const Placement& placement) const {
    const TextLayout line = layOutLine(text_, style_, {0, 0, box_.width - 2 * caretWidth, box_.height});
    // A clip costs draw calls, and only a line that has slid needs one.
    const bool slid = line.bounds.x < 0;
    if (slid)
        painter.pushClip(placement.matrix(box_));
    drawText(painter, line, style_, placement);
    if (focused() && blink_ < blinkSeconds / 2) {
        const Point middle{line.bounds.right() + caretWidth, line.bounds.centre().y}, half{0, line.size / 2};
        painter.stroke(std::array{middle - half, middle + half}, caretWidth, placement, style_.color);
    }
    if (slid)
        painter.popClip();
}

void TextInput::advance(double seconds) {
    // The remainder carries over: 0.9 plus 0.3 gives 0.2. Without focus it stays 0, so the caret
    // is visible as soon as focus comes.
    blink_ = focused() ? std::fmod(blink_ + seconds, blinkSeconds) : 0;
}

bool TextInput::focused() const {
    return stage() && stage()->focus() == this;
}

void TextInput::takeFocus() {
    if (stage())
        stage()->setFocus(this);
}

void TextInput::edit(std::string text) {
    blink_ = 0;
    if (text == text_)
        return;
    // The text is replaced before the handler runs, so a handler that asks for it gets the new
    // one.
    text_ = std::move(text);
    changed_();
}

} // namespace engine
