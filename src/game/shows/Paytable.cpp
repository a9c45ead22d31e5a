/*
 * Draws a machine's pay table as a fixed frame with a sideways scrolling strip over it. The
 * constructors only settle the style and borrow art that is already held elsewhere; the drawing
 * starts when the screen is added to the stage. PaytableStrip works out the places of slots,
 * symbols and texts, and drawStrip turns them into display objects from the bottom layer up.
 * Closing plays a bounce on the back button and then navigates to the id that the style names.
 */
#include "game/shows/Paytable.h"

#include "engine/Scroller.h"
#include "game/core/GlobalVars.h"
#include "game/core/MachineState.h"
#include "game/layout/PaytableVars.h"
#include "game/widgets/Bounce.h"

namespace game {

namespace {

using Vars = PaytableVars;

constexpr Color headingOutline = 0x140A20;

} // namespace

Paytable::Paytable(App& app) : Paytable(app, PaytableStyle::general(app.globals.ROOM_ID)) {}

// The style is copied into the screen, so callers may pass a temporary, as the public constructor
// does.
Paytable::Paytable(App& app, const PaytableStyle& style) : Screen(app), style_(style) {
    borrow(app.machine.assets);
    borrow(app.assets);
}

// The drawing waits for this call because underlay is virtual: called from the constructor, it
// would not yet reach a derived class's version.
void Paytable::onAddedToStage() {
    logEvent("PaytableClicked", {{"room", app.globals.ROOM_ID}});
    drawFrame();
    // A window without height leaves the touches to what stands on the strip, and to the back button.
    Scroller& scroll = add(make<Scroller>(Axis::Horizontal, style_.boundWidth, 0));
    drawStrip(scroll.content(), PaytableStrip::layOut(app.machine.machineConfig, style_));
}

void Paytable::drawFrame() {
    add(shim(0.5));
    add(image("PaytableBg"));
    Button& homeBtn = add(button("backtoGame")).at(Vars::homeBtnX, Vars::homeBtnY);
    homeBtn.onTap([this, &homeBtn] { close(homeBtn); });
    add(label(app.globals.ROOM_ID, font::impact, Vars::roomNameTxtWidth, Vars::roomNameTxtHeight,
              Vars::roomNameTxtSize))
        .at(Vars::roomNameTxtX, Vars::roomNameTxtY)
        .colored(style_.titleColor);
    add(label("All symbols pay left to right on active pay-line except Scatter.", font::bold,
              Vars::allSymMsgTxtWidth, Vars::allSymMsgTxtHeight, Vars::allSymMsgTxtSize))
        .at(Vars::allSymMsgTxtX, Vars::allSymMsgTxtY)
        .colored(style_.contentColor);
}

void Paytable::drawStrip(Group& scrollSprite, const PaytableStrip& strip) {
    drawFeaturesCard(scrollSprite);
    for (const Point slot : strip.slots)
        scrollSprite.add(image("Paytable_Card"))
            .at(slot + Point{Vars::symbolCardOffsetX, Vars::symbolCardOffsetY});

    // This group is added after the cards and before the first symbol, so every underlay lies on
    // the cards and beneath all the symbols, even neighbours that overlap it.
    Group& beneath = scrollSprite.add(make<Group>());
    for (const PaytableStrip::Symbol& symbol : strip.symbols)
        if (const Texture picture = findTexture(symbol.name)) {
            Image& shown = scrollSprite.add(make<Image>(picture));
            // The symbol is placed and scaled before it is handed over, since underlay reads its
            // final bounds.
            underlay(beneath, symbol, shown.at(symbol.corner).scaled(symbol.scaleX, symbol.scaleY));
        }
    for (const PaytableStrip::Text& text : strip.texts)
        drawText(scrollSprite, text);
}

// Cuts the card into three source pieces of equal width and stretches only the middle one, so the
// ends keep their shape. With an end of 20 and a card width of 300, the pieces start at 0, 20 and
// 40 in the picture and are drawn 20, 260 and 20 wide.
void Paytable::drawFeaturesCard(Group& scrollSprite) {
    const Texture card = texture("Paytable_Features");
    const double end = Vars::featuresCardEnd;
    Point corner{Vars::featuresCardX, Vars::featuresCardY};
    Rect third{0, 0, end, card.height()};
    for (const double width : {end, Vars::featuresCardWidth - 2 * end, end}) {
        scrollSprite.add(make<Image>(card.part(third, "Paytable_Features")))
            .at(corner)
            .sized(width, third.height);
        corner.x += width;
        third.x += end;
    }
}

void Paytable::underlay(Group& layer, const PaytableStrip::Symbol& symbol, const Image& shown) {
    layer.add(image("Paytable_Reel")).centredAt(shown.bounds().centre()).scaled(symbol.scaleX, symbol.scaleY);
}

void Paytable::drawText(Group& scrollSprite, const PaytableStrip::Text& text) {
    using Kind = PaytableStrip::Text::Kind;
    TextStyle look = text.kind == Kind::Heading ? style(font::impact, text.size, style_.titleColor)
                                                : style(font::bold, text.size, style_.contentColor);
    if (text.kind == Kind::Heading) {
        look.outline = headingOutline;
        look.shrinkToFit = style_.headingsShrink;
    }
    // Pays are left-aligned so that stacked lines start at the same x, and they keep their font
    // size even when the words outgrow the box.
    if (text.kind == Kind::Pay) {
        look.align = Align::Left;
        look.shrinkToFit = false;
    }
    scrollSprite.add(make<TextField>(text.box.width, text.box.height, text.words, look))
        .at(text.box.x, text.box.y);
}

void Paytable::close(Button& homeBtn) {
    // Disabled at once, so that a second tap during the bounce cannot start another close.
    homeBtn.enabled = false;
    bounce(app, homeBtn, 0.5, 0.3).onEnd([this] { navigate(style_.closeId); });
}

} // namespace game
