#pragma once

#include "engine/Node.h"

namespace engine {

class Font;
struct TextLayout;

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    std::shared_ptr<Font> font;
    /// The height of the em, in stage units.
    double size = 24;
    Color color = 0xFFFFFF;
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool bold = false;
    /// Takes a smaller size until the text fits its box, without breaking a word.
    bool shrinkToFit = true;
    /// A rim around the letters, which keeps them readable on busy art.
    std::optional<Color> outline;
};

/// UTF-8 text in a box, wrapped at blanks and broken at line feeds; one at the very end adds no line.
/// Its bounds are the box. It is laid out when it is next drawn or measured, and makes no texture of
/// its own. Unlike other nodes it starts untouchable, so a caption never shields its button.
class TextField : public Chained<TextField> {
public:
    TextField(double width, double height, std::string text, TextStyle style);

    std::string text() const override;
    void setText(std::string text);
    void setBox(double width, double height);
    /// Where the letters are, within the box.
    Rect textBounds() const;

    TextField& colored(Color color);
    TextField& aligned(Align align, VerticalAlign verticalAlign = VerticalAlign::Middle);
    TextField& bold();
    TextField& outlined(Color color);

protected:
    Rect contentBounds() const override { return box_; }
    void draw(Painter& painter, const Placement& placement) const override;

private:
    const TextLayout& layout() const;

    Rect box_;
    std::string text_;
    TextStyle style_;
    mutable std::shared_ptr<const TextLayout> layout_;
};

} // namespace engine
