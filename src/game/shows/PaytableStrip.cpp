/*
 * Computes the contents of the pay table's strip without drawing anything. layOut runs a Composer
 * in three passes: the fixed headings and rules, then the payouts, then the symbol records. The
 * passes append to one strip and share two pieces of state, the place of the next free-spins line
 * and the last jackpot symbol. The order of the vectors is therefore the order in which the
 * configuration lists things.
 */
#include "game/shows/PaytableStrip.h"

#include "game/layout/PaytableVars.h"
#include "game/shows/LinePays.h"

#include <algorithm>
#include <optional>

namespace game {

namespace {

using Vars = PaytableVars;
using Kind = PaytableStrip::Text::Kind;

bool has(const SymbolPays& pays, PayEntry::Kind kind) {
    return std::ranges::count(pays.entries, kind, &PayEntry::kind) > 0;
}

// Slots count from 1, so the 0 that orderIdOf gives for an undescribed symbol yields no slot, as
// does a number above the slot count.
std::optional<Point> slotOf(const MachineConfig& config, const std::string& symbol) {
    const int slot = orderIdOf(config, symbol);
    if (slot < 1 || slot > Vars::slotCount)
        return {};
    return Point{Vars::symbolImgX(slot), Vars::symbolImgY(slot)};
}

// Gathers the strip while the configuration is walked. It holds the style by reference, so it must
// not outlive the style passed to layOut.
class Composer {
public:
    explicit Composer(const PaytableStyle& style) : style_(style) {}

    PaytableStrip strip;

    void addFixedTexts() {
        if (style_.explainsBonus) {
            addHeading("Bonus", {Vars::bonusTxtX, Vars::bonusTxtY}, Vars::bonusTxtWidth);
            addText(Kind::Rule, "3 or more bonus symbols in an active payline activates a bonus round.",
                    {Vars::bonusMsgTxtX, Vars::bonusMsgTxtY}, Vars::bonusMsgTxtWidth, Vars::bonusMsgTxtHeight,
                    Vars::bonusMsgTxtSize);
        }
        addHeading("Scatter", style_.scatterHeading, Vars::scatterTxtWidth);
        addHeading("Wild", style_.wildHeading, Vars::wildTxtWidth);
        addText(Kind::Rule, "Scatter symbols anywhere in the reel activates FREE Spins.", style_.scatterRule,
                Vars::scatterMsgTxtWidth, Vars::scatterMsgTxtHeight, Vars::scatterMsgTxtSize);
        addText(Kind::Rule, "5 of the above symbol in an active payline pays Jackpot.", style_.jackpotRule,
                Vars::jackpotMsgTxtWidth, Vars::jackpotMsgTxtHeight, Vars::jackpotMsgTxtSize);
    }

    /// The symbol's one picture stands at the place of its highest role: scatter, bonus, line.
    void addPays(const SymbolPays& pays, std::optional<Point> slot) {
        std::optional<Point> place;
        PaytableStrip::Symbol symbol{pays.symbol};
        // A symbol without a slot loses only its line pays here; it can still get a picture
        // through a bonus or free-spins role below.
        if (slot && has(pays, PayEntry::Kind::Line)) {
            addLinePays(pays, *slot);
            place = slot;
            symbol.scaleX = Vars::paytableElementScaleX;
            symbol.scaleY = Vars::paytableElementScaleY;
        }
        // The later test overwrites the earlier one, which gives the ranking: a symbol with line,
        // bonus and free-spins entries ends at the scatter place. Its line pays stay in the slot,
        // and it keeps the scale set for the row.
        if (has(pays, PayEntry::Kind::BonusGame))
            place = Point{Vars::multiplyerBonusImageX, Vars::multiplyerBonusImageY};
        if (has(pays, PayEntry::Kind::FreeSpins))
            place = style_.scatterImage;
        if (place) {
            symbol.corner = *place;
            // Both sides are optionals, so a symbol without a slot compares as false even though
            // its place is set.
            symbol.inRow = place == slot;
            strip.symbols.push_back(symbol);
        }

        for (const PayEntry& entry : pays.entries)
            if (entry.kind == PayEntry::Kind::FreeSpins)
                addFreeSpins(entry);
            else if (entry.kind == PayEntry::Kind::Line && entry.paysJackpot)
                addJackpot(pays.symbol);
    }

    void addRoles(const SymbolInfo& info) {
        if (info.wild) {
            // This picture comes on top of one that addPays may have placed in the row, and it
            // keeps the natural scale.
            strip.symbols.push_back({info.name, style_.wildImage});
            addText(Kind::Rule, "Wild substitutes any symbol except Scatter and Bonus.", style_.wildRule,
                    Vars::wildMsgTxtWidth, Vars::wildMsgTxtHeight, Vars::wildMsgTxtSize);
        }
        if (info.jackpot && style_.jackpotByRecord)
            addJackpot(info.name);
    }

private:
    void addText(Kind kind, std::string words, Point corner, double width, double height, double size) {
        strip.texts.push_back({kind, std::move(words), {corner.x, corner.y, width, height}, size});
    }

    // Headings differ only in words, corner and width; all of them take the height and font size
    // of the bonus heading.
    void addHeading(std::string words, Point corner, double width) {
        addText(Kind::Heading, std::move(words), corner, width, Vars::bonusTxtHeight, Vars::bonusTxtSize);
    }

    void addLinePays(const SymbolPays& pays, Point slot) {
        // The slot is recorded once per symbol with line pays, so the screen draws a card only
        // where there is something to show.
        strip.slots.push_back(slot);
        for (const LinePay& pay : linePays(pays, LinePaySpacing::of<Vars>()))
            addText(Kind::Pay, pay.words, slot + pay.offset, Vars::multiplyerWidth, Vars::multiplyerHeight,
                    Vars::multiplyerFontSize);
    }

    void addFreeSpins(const PayEntry& entry) {
        // Each credit gets its own line, and the position carries over to the next entry and the
        // next symbol. From 100 with a distance of 20, three credits stand at 100, 120 and 140.
        for (const double spins : entry.credits) {
            addText(Kind::Pay, payText(entry, spins) + " Free Spins", nextFreeSpins_,
                    Vars::multiplyerScatterWidth, Vars::multiplyerScatterHeight, Vars::multiplyerFontSize);
            nextFreeSpins_.y += Vars::distBetweenLines;
        }
    }

    /// A symbol is often marked in both ways, and a second copy would double its shadow.
    void addJackpot(const std::string& symbol) {
        // The exchange stores the new name and returns the old one in a single step, so repeating
        // the last jackpot symbol adds nothing.
        if (std::exchange(jackpot_, symbol) != symbol)
            strip.symbols.push_back(
                {symbol, style_.jackpotImage, Vars::jackpotImageScaleX, Vars::jackpotImageScaleY});
    }

    const PaytableStyle& style_;
    // Initialised from style_, which must therefore stay declared above it.
    Point nextFreeSpins_ = style_.freeSpins;
    std::string jackpot_;
};

} // namespace

PaytableStrip PaytableStrip::layOut(const MachineConfig& config, const PaytableStyle& style) {
    Composer composer(style);
    composer.addFixedTexts();
    for (const SymbolPays& pays : config.payouts)
        composer.addPays(pays, slotOf(config, pays.symbol));
    // Records come after the payouts, so a jackpot symbol already found through a line pay is
    // remembered when its record is reached.
    for (const SymbolInfo& info : config.symbolInfo)
        composer.addRoles(info);
    // A member of a local object is not moved implicitly on return; without the move the three
    // vectors would be copied.
    return std::move(composer.strip);
}

} // namespace game
