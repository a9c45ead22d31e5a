/*
 * Builds the leaderboard's rows in one go from the entries it is given. For each entry the
 * constructor works out the row's top edge, and three helpers add the plates, the picture and the
 * texts at that height, each to its own layer. Nothing is sorted or updated afterwards, so a
 * changed list needs a new object.
 */
#include "game/lobby/LeaderRows.h"

#include "game/account/FacebookFriendsPic.h"
#include "game/core/ClipString.h"
#include "game/core/GlobalVars.h"
#include "game/core/LobbyState.h"
#include "game/core/Numbers.h"
#include "game/layout/LeaderboardVars.h"

namespace game {

using Vars = LeaderboardVars;

namespace {

// An entry without a name becomes "Guest " and its id. Only entries with a Facebook id are
// clipped, so a guest's id stays whole.
std::string shownName(const LeaderboardEntry& leader) {
    const std::string name = leader.name.empty() ? "Guest " + leader.id : leader.name;
    return leader.fb_user_id.empty() ? name : ClipString::clippString(name, ClipString::ownNameLimit);
}

} // namespace

// The layers are created in the order in which the header declares them, and later ones lie in
// front. Reordering those members would put the plates over the pictures or texts.
LeaderRows::LeaderRows(App& app, const std::vector<LeaderboardEntry>& leaders)
    : View(app, {&app.lobby.leaderboardAssets}),
      plates_(add(make<Group>())),
      pictures_(add(make<Group>())),
      texts_(add(make<Group>())) {
    for (std::size_t index = 0; index < leaders.size(); ++index) {
        const double top = static_cast<double>(index) * Vars::playerOffsetY;
        addPlates(top);
        addPicture(leaders[index], top);
        // The rank is simply the position plus one, so the entries must arrive best first.
        addTexts(leaders[index], index + 1, top);
    }
}

void LeaderRows::addPlates(double top) {
    plates_->add(image("Leader_Slot_Base")).at(Vars::dividerLineX, top + Vars::dividerLineY);
    plates_->add(image("Rank_Base_Leaders")).at(Vars::rankBaseX, top + Vars::rankBaseY);
    plates_->add(image("Leader_Image_Base")).at(Vars::picBaseX, top + Vars::picBaseY);
}

void LeaderRows::addPicture(const LeaderboardEntry& leader, double top) {
    Image& picture = pictures_->add(image("Leader_Image"));
    // One offset serves both directions and insets the picture from the corner of its base.
    picture.at(Vars::picBaseX + Vars::playerImageOffset, top + Vars::picBaseY + Vars::playerImageOffset);
    // A guest's `image_url` is used as the avatar's number: "3" picks the texture "profilePic3".
    if (leader.fb_user_id.empty())
        picture.setTexture(findTexture("profilePic" + leader.image_url));
    else
        FacebookFriendsPic(app).loadFacebookFriendsPic(leader.fb_user_id, picture, "normal");
}

void LeaderRows::addTexts(const LeaderboardEntry& leader, std::size_t rank, double top) {
    texts_
        ->add(label(std::to_string(rank), font::impact, Vars::rankTxtWidth, Vars::rankTxtHeight,
                    Vars::rankTxtSize))
        .at(Vars::rankTxtX, top + Vars::rankTxtY)
        .colored(0x4A2204);
    texts_
        ->add(label(shownName(leader), font::impact, Vars::playerNameWidth, Vars::playerNameHeight,
                    Vars::playerNameSize))
        .at(Vars::playerNameX, top + Vars::playerNameY)
        .aligned(Align::Left);
    texts_->add(label("Points:", font::regular, Vars::pointsWidth, Vars::pointsHeight, Vars::pointsSize))
        .at(Vars::pointsX, top + Vars::pointsY)
        .colored(0xD9C2FF);
    // Shares Y, height and font size with the caption "Points:", which keeps both on one line.
    texts_
        ->add(label(decimal(leader.points), font::regular, Vars::pointsValWidth, Vars::pointsHeight,
                    Vars::pointsSize))
        .at(Vars::pointsValTxtX, top + Vars::pointsY)
        .aligned(Align::Left)
        .colored(0xFFE27A)
        .bold();
}

} // namespace game
