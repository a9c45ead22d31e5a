#include "device/desktop/Dialog.h"

#include "engine/Button.h"
#include "engine/Runtime.h"
#include "engine/Shapes.h"

#include <cmath>

namespace device {

using namespace engine;

namespace {

constexpr double cardWidth = 620, cardRadius = 28, margin = 36, innerWidth = cardWidth - 2 * margin;
constexpr double bannerHeight = 64, buttonHeight = 68, gap = 16;
constexpr Color paper = 0xFBFAFE, ink = 0x1E1633, softInk = 0x4F4866, quietButton = 0xE7E3F1;
constexpr const char *regular = "bariol_regular", *bold = "bariol_bold";

/// Alerts list their buttons in either order, so only the word tells the way out.
bool declines(const std::string& label) {
    return label == "Cancel" || label == "Later" || label == "Skip";
}

} // namespace

Dialog::Dialog(Runtime& runtime, const Alert& alert, const DialogTheme& theme, Choose choose)
    : runtime_(runtime), choose_(std::move(choose)), card_(make<Group>()) {
    // Wider than the stage, so that its smooth edge does not show.
    auto& backdrop = add(make<RoundedShape>(stageWidth + 8, stageHeight + 8, 0, 0x07030F)).at(-4, -4);
    add(card_);

    if (!theme.banner.empty())
        addBanner(theme);
    height_ += margin - gap / 2;
    addParagraph(alert.title, bold, 36, ink, 100);
    addParagraph(alert.message, regular, 27, softInk, 300);
    addButtons(alert.buttons, theme.accent);
    addPaper();

    card_->pivotX = cardWidth / 2;
    card_->pivotY = std::round(height_ / 2);
    card_->at(stageRect.centre());
    runtime.clock.tween(scope(), backdrop.faded(0.62), 0.18).from({.alpha = 0});
    runtime.clock.tween(scope(), *card_, 0.22).from({.scale = 0.88}).ease(Ease::BackOut);
}

void Dialog::addBanner(const DialogTheme& theme) {
    card_->add(make<RoundedShape>(cardWidth, bannerHeight, cardRadius, theme.accent));
    card_->add(make<RoundedShape>(cardWidth, bannerHeight / 2, 0, theme.accent)).at(0, bannerHeight / 2);
    const TextStyle style{.font = runtime_.fonts.get(bold), .size = 30};
    card_->add(make<TextField>(innerWidth, bannerHeight, theme.banner, style)).at(margin, 0);
    height_ += bannerHeight;
}

void Dialog::addParagraph(const std::string& text, const char* font, double size, Color color,
                          double mostHeight) {
    if (text.empty())
        return;
    const TextStyle style{
        .font = runtime_.fonts.get(font), .size = size, .color = color, .verticalAlign = VerticalAlign::Top};
    auto& field = card_->add(make<TextField>(innerWidth, mostHeight, text, style)).at(margin, height_);
    const double height = std::ceil(field.textBounds().bottom()) + 1;
    field.setBox(innerWidth, height);
    height_ += height + gap / 2;
}

void Dialog::addButtons(const std::vector<AlertButton>& buttons, Color accent) {
    height_ += gap;
    const double count = static_cast<double>(buttons.size());
    const double width = (innerWidth - gap * (count - 1)) / count;
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        const bool agrees = !declines(buttons[index].label);
        const TextStyle style{.font = runtime_.fonts.get(bold), .size = 28, .color = agrees ? paper : ink};
        auto& button = card_->add(make<Button>(width, buttonHeight))
                           .at(margin + static_cast<double>(index) * (width + gap), height_)
                           .onTap([this, index] { choose_(index); });
        button.add(make<RoundedShape>(width, buttonHeight, buttonHeight / 2, agrees ? accent : quietButton));
        button.add(make<TextField>(width - 2 * gap, buttonHeight, buttons[index].label, style)).at(gap, -1);
    }
    height_ += buttonHeight + margin - gap / 2;
}

void Dialog::addPaper() {
    card_->addAt(make<RoundedShape>(cardWidth, height_, cardRadius, paper), 0);
    // Faint plates, each a little larger, add up to a soft shadow.
    for (double spread = 2; spread <= 24; spread += 2)
        card_
            ->addAt(make<RoundedShape>(cardWidth + 2 * spread, height_ + 2 * spread, cardRadius + spread, 0),
                    0)
            .at(-spread, 10 - spread)
            .faded(0.035);
}

} // namespace device
