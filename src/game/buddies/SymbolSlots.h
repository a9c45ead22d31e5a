#pragma once

#include "game/buddies/FriendSymbolList.h"
#include "game/core/View.h"

namespace game {

/// The picker's scrolling list of the current machine's symbols, each over its friend's picture and its
/// pays, with a frame on the selected one. Positions are those of `FriendSymbolList`.
class SymbolSlots : public View {
public:
    /// A tap selects a symbol, takes its picture away and runs `onEmptied`.
    SymbolSlots(App& app, Art art, Callback onEmptied);

    int selected() const { return selected_; }
    /// Empty where the configuration gives none.
    const std::string& symbolAt(int position) const { return slots_[position].symName; }
    /// An empty texture changes nothing.
    void showPicture(int position, const Texture& picture);

private:
    struct Slot {
        std::string symName;
        Ref<Image> frnPic;
    };

    void addSymbol(int slot, const SymbolPays& pays);
    void addPickable(int position, const std::string& symbol);
    Image& addPicture(Node& layer, int slot);
    void addCard(int slot);
    void symbClicked(int position);

    Callback onEmptied_;
    std::array<Slot, FriendSymbolList::size> slots_;
    int selected_ = 0;
    /// Bottom first, so that each but the pictures takes one draw call.
    Ref<Node> cards_, pictures_, symbols_, texts_;
    Ref<FrameAnimation> symbolSelectedAnim_;
};

} // namespace game
