#pragma once

#include "game/core/View.h"

namespace game {

struct LeaderboardEntry;

/// The leaderboard's list, all rows at once and in the server's order. Plates, pictures and texts lie in a
/// layer each, so a row adds a draw call only for a Facebook picture.
class LeaderRows : public View {
public:
    LeaderRows(App& app, const std::vector<LeaderboardEntry>& leaders);

private:
    void addPlates(double top);
    void addPicture(const LeaderboardEntry& leader, double top);
    void addTexts(const LeaderboardEntry& leader, std::size_t rank, double top);

    Ref<Group> plates_, pictures_, texts_;
};

} // namespace game
