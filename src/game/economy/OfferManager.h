#pragma once

#include "game/core/Screen.h"

namespace game {

struct OfferArtwork;
struct PackOffer;

/// Greets an App Store player with their pack offer and, while the store runs a discount, with the special
/// pack after it. Without an offer it stays empty, and takes no touch.
class OfferManager : public Screen {
public:
    using Screen::Screen;

private:
    /// One artwork to show. `next` follows its close control, and an artwork that can't be had.
    struct Showing {
        std::string file;
        /// One for each buy control.
        std::vector<Callback> buys;
        Callback next;
    };

    void onAddedToStage() override { startOfferManager(); }
    /// Waits, without a limit, for the user state and the game-setup document.
    void startOfferManager();
    void openPackOffer(const PackOffer& offer);
    void buy(const std::string& storeId);
    void openSpecialPack();
    void download(const Showing& showing);
    void decode(const Showing& showing, std::string_view file);
    void show(const Showing& showing, const OfferArtwork& artwork, const Texture& picture);
};

} // namespace game
