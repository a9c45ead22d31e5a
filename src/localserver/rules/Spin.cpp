/*
 * Turns reel stops into winnings. `evaluate` fills the window from the strips and counts scatters,
 * then has `payLine` add each played line to the same `Spin`. `findSpin` repeats this on fresh
 * stops until `isOfKind` accepts the result. Chance enters through the `Dice` passed in and
 * nowhere else, so equal stops give equal spins.
 */
#include "localserver/rules/Spin.h"

#include "localserver/rules/Dice.h"

#include <algorithm>

namespace localserver {
namespace {

// In line bets, the total bet equals the number of lines: with 9 lines this gives 45.
int fiveTimesTheBet(std::size_t lines) {
    return 5 * static_cast<int>(lines);
}

void payLine(const Room& room, std::size_t line, Spin& spin) {
    const auto shown = [&](std::size_t reel) {
        return &room.symbols[spin.window[room.paylines[line][reel]][reel]];
    };
    const Symbol* first = shown(0);
    const bool bonus = first->role == Role::Bonus;
    std::size_t count = 1;
    // A wild extends a run of ordinary symbols but ends one of bonus symbols. A, A, wild, A, B
    // counts 4 and pays `pays[4]`.
    while (count < reelCount && (shown(count) == first || (!bonus && shown(count)->role == Role::Wild)))
        ++count;

    const int pay = first->pays[count];
    // A scatter's `pays` are free spins, which `evaluate` has already counted. Added here, they
    // would pass for line bets.
    if (pay == 0 || first->role == Role::Scatter)
        return;
    spin.wins.push_back({.line = line, .count = count, .pay = bonus ? 0 : pay});
    (bonus ? spin.bonusCredit : spin.pay) += pay;
    spin.jackpot |= first->role == Role::Jackpot && count == reelCount;
}

bool isOfKind(const Spin& spin, std::size_t lines, SpinKind kind) {
    const bool freeSpins = spin.freeSpins > 0, bonus = spin.bonusCredit > 0;
    if (freeSpins || bonus) {
        const auto feature = !bonus      ? SpinKind::FreeSpins
                             : freeSpins ? SpinKind::FreeSpinsAndBonusGame
                                         : SpinKind::BonusGame;
        // A feature that comes with a line pay is of no kind at all, so the search passes over it.
        return kind == feature && spin.pay == 0;
    }
    // The order of these tests matters: a jackpot is also a line of five, and a line of five may
    // also be a mega win. The first match decides.
    if (spin.jackpot)
        return kind == SpinKind::Jackpot;
    if (std::ranges::count(spin.wins, reelCount, &LineWin::count) > 0)
        return kind == SpinKind::FiveOfAKind;
    if (isMegaWin(spin, lines))
        return kind == SpinKind::MegaWin;
    if (spin.pay == fiveTimesTheBet(lines))
        return kind == SpinKind::FiveTimes;
    return kind == (spin.pay > 0 ? SpinKind::SmallWin : SpinKind::Loss);
}

Stops randomStops(const Room& room, Dice& dice) {
    Stops stops{};
    for (std::size_t reel = 0; reel < reelCount; ++reel)
        stops[reel] = dice.below(room.strips[reel].size());
    return stops;
}

/// Turns the first few reels on until one of the lines begins with a run of one symbol.
Stops alignedStops(const Room& room, std::size_t lines, Dice& dice) {
    Stops stops = randomStops(room, dice);
    const Payline& rows = room.paylines[dice.below(lines)];
    const std::size_t symbol = dice.below(room.symbols.size());
    // The run may be 0, which leaves the stops random, or take in all five reels.
    for (std::size_t reel = 0, run = dice.below(reelCount + 1); reel < run; ++reel) {
        const auto& strip = room.strips[reel];
        // The bound ends the search on a strip that lacks the symbol; after that full turn the
        // reel is back where it began.
        for (std::size_t turned = 0;
             turned < strip.size() && strip[(stops[reel] + rows[reel]) % strip.size()] != symbol; ++turned)
            stops[reel] = (stops[reel] + 1) % strip.size();
    }
    return stops;
}

} // namespace

Spin evaluate(const Room& room, const Stops& stops, std::size_t lines) {
    Spin spin{.stops = stops};
    std::size_t scatters = 0;
    for (std::size_t reel = 0; reel < reelCount; ++reel) {
        const auto& strip = room.strips[reel];
        for (std::size_t row = 0; row < rowCount; ++row) {
            // The strip is a ring: stop 29 of 30 shows places 29, 0 and 1.
            spin.window[row][reel] = strip[(stops[reel] + row) % strip.size()];
            // Each further scatter overwrites the award, so the final count decides it. The window
            // can hold more scatters than `pays` has entries for, hence the cap.
            if (const auto& symbol = room.symbols[spin.window[row][reel]]; symbol.role == Role::Scatter)
                spin.freeSpins = symbol.pays[std::min(++scatters, reelCount)];
        }
    }
    for (std::size_t line = 0; line < lines; ++line)
        payLine(room, line, spin);
    return spin;
}

Spin randomSpin(const Room& room, std::size_t lines, Dice& dice) {
    return evaluate(room, randomStops(room, dice), lines);
}

std::optional<Spin> findSpin(const Room& room, std::size_t lines, SpinKind kind, Dice& dice) {
    // Chance alone would take millions of tries for a jackpot on one line.
    constexpr int fairTries = 20'000, mostTries = 100'000;
    for (int tries = 0; tries < mostTries; ++tries) {
        // Fair stops come first, so that common kinds keep their natural variety. The remaining
        // 80,000 tries favour aligned symbols.
        const Stops stops = tries < fairTries ? randomStops(room, dice) : alignedStops(room, lines, dice);
        if (auto spin = evaluate(room, stops, lines); isOfKind(spin, lines, kind))
            return spin;
    }
    return std::nullopt;
}

bool isMegaWin(const Spin& spin, std::size_t lines) {
    return spin.pay > fiveTimesTheBet(lines);
}

} // namespace localserver
