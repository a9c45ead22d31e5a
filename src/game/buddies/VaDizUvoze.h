#pragma once

#include "game/buddies/FriendSymbolList.h"
#include "game/slots/Machine.h"

namespace game {

/// The buddies' room: the machine whose symbols are frames around the pictures of twelve friends.
class VaDizUvoze : public Machine {
public:
    explicit VaDizUvoze(App& app);

private:
    /// Waits until each friend's picture has come, failed or timed out.
    void beforeBuild(Callback ready) override;
    Ref<Node> makeCell(const std::string& symbol) override;
    void afterBuild(Node& furniture) override;

    /// Empty for a symbol without a friend's picture.
    Texture faceOn(const std::string& symbol);

    /// The pictures as they lie in the symbols' atlas, where they cost the reels no draw call.
    std::array<Texture, FriendSymbolList::size> faces_;
};

} // namespace game
