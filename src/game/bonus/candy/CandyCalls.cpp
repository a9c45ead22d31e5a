/*
 * Deals a candy card and then orders all 21 calls around it, so that the card's first complete row
 * falls where the outcome wants it. The order is fixed before the first call.
 */
#include "game/bonus/candy/CandyCalls.h"

#include <algorithm>

namespace game {

namespace {

constexpr int numbersPerColumn = 7;

bool holds(const Lineup& calls, int number) {
    for (int call = 1; call <= Lineup::length; ++call)
        if (calls.at(call) == number)
            return true;
    return false;
}

} // namespace

CandyCard dealCandyCard(engine::Random& random) {
    CandyCard card{};
    for (int column = 0; column < 3; ++column) {
        for (auto& row : card) {
            // The second column draws 7 + 1 to 7, so 8 to 14. Three cells share seven numbers, so
            // a free one always turns up.
            int number = 0;
            // The 0 of a cell that is still empty counts as taken, so the first pass always draws.
            while (std::ranges::any_of(card, [&](const auto& other) { return other[column] == number; }))
                number = column * numbersPerColumn + random.integer(1, numbersPerColumn);
            row[column] = number;
        }
    }
    return card;
}

Lineup setupCallingNumberArray(const CandyCard& card, MiniGameOutcome outcome, engine::Random& random) {
    const int first = tierOf(outcome).band.front(), last = tierOf(outcome).band.back();

    // A row can't be complete before its anchor is called, so placing the anchors times the rows.
    std::vector<int> anchors;
    for (const auto& row : card)
        anchors.push_back(row[random.integer(0, 2)]);
    const int winningRow = random.integer(0, 2);
    const int winningAnchor = anchors[winningRow];
    std::erase(anchors, winningAnchor);

    Lineup calls;
    calls.putAtFree(winningAnchor, random, first, last);
    if (outcome == MiniGameOutcome::Red) {
        for (int anchor : anchors)
            calls.putAtFree(anchor, random, first, last);
    } else {
        // The first number put here takes the band's last step if the anchor left it free. For
        // Violet, an anchor on 5 sends the next number to 6 and the third to a free step from 1 to
        // 4, so the row completes on 6.
        for (int number : card[winningRow])
            if (number != winningAnchor)
                calls.putAtFree(number, random, calls.at(last) == 0 ? last : 1, last);
        // The other rows' anchors come after the band, so neither row can complete earlier.
        calls.put(anchors.front(), last + 1);
        calls.putAtFree(anchors.back(), random, last + 1);
    }

    for (int number = 1; number <= Lineup::length; ++number)
        if (!holds(calls, number))
            calls.putAtFree(number, random);
    return calls;
}

} // namespace game
