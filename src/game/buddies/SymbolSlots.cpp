/*
 * Builds a scrolling list of symbols from the machine's configuration and keeps, for each
 * position, the symbol's name and its picture. Slots are places on the screen and positions are
 * indices into slots_; FriendSymbolList::slotAt leads from the second to the first. The
 * constructor sets up the layers before it adds symbols, since the add methods draw into them.
 * After that, taps go through symbClicked, and the owner changes pictures through showPicture.
 */
#include "game/buddies/SymbolSlots.h"

#include "engine/Scroller.h"
#include "game/core/MachineState.h"
#include "game/layout/FriendsToReelVars.h"
#include "game/layout/SettingsPopupVars.h"
#include "game/shows/LinePays.h"
#include "game/widgets/Viewport.h"

namespace game {

namespace {

using Vars = FriendsToReelVars;

/// It takes no friend: the wild's slot covers it.
constexpr int coveredSlot = Vars::wildSlot - 1;

// Takes a slot, counted from 1, and not a position.
Point cornerOf(int slot) {
    return {Vars::symbolImgX(slot), Vars::symbolImgY(slot)};
}

} // namespace

SymbolSlots::SymbolSlots(App& app, Art art, Callback onEmptied)
    : View(app, std::move(art)), onEmptied_(std::move(onEmptied)) {
    Scroller& scroller =
        add(make<Viewport>(Vars::maskRecWidth, Vars::maskRecHeight))
            .at(Vars::mask1RecX, Vars::mask1RecY)
            .add(make<Scroller>(Axis::Vertical, Vars::maskRecWidth, SettingsPopupVars::scroll1Height));
    // The slots' places are given on the stage.
    Node& list = scroller.content().add(make<Group>()).at(-Vars::mask1RecX, -Vars::mask1RecY);
    // The order of creation is the order of drawing: a symbol covers its picture, and the pays lie
    // on top. The selection frame is added after the layers and so lies over them all.
    for (Ref<Node>* layer : {&cards_, &pictures_, &symbols_, &texts_})
        *layer = list.add(make<Group>());
    symbolSelectedAnim_ = list.add(animation("Frame_Select_", 30))
                              .at(Vars::symbolImgTopX, Vars::symbolImgTopY)
                              .scaled(0.86)
                              .untouchable();

    const MachineConfig& config = app.machine.machineConfig;
    // Symbols whose order id is outside 1 to coveredSlot, or that have no pays, are passed over.
    // The wild is found by its flag instead, because its position does not follow from its slot by
    // subtracting 1.
    for (const SymbolPays& pays : config.payouts)
        if (const int slot = orderIdOf(config, pays.symbol);
            slot >= 1 && slot <= coveredSlot && !pays.entries.empty())
            addSymbol(slot, pays);
    for (const SymbolInfo& info : config.symbolInfo)
        if (info.wild)
            addPickable(FriendSymbolList::wildPosition, info.name);

    // The scroller's bound lies below the window, so the last row needs that much room to come into sight.
    const double tail = SettingsPopupVars::scroll1Height - Vars::maskRecHeight + Vars::symbolListMargin;
    scroller.setContentLength(list.bounds().bottom() + tail);
}

void SymbolSlots::showPicture(int position, const Texture& picture) {
    // A position that got no symbol has no image either, and the call does nothing.
    if (const Ref<Image>& frnPic = slots_[position].frnPic)
        frnPic->setTexture(picture);
}

void SymbolSlots::addSymbol(int slot, const SymbolPays& pays) {
    const std::vector<LinePay> lines = linePays(pays, LinePaySpacing::of<Vars>());
    if (!lines.empty())
        addCard(slot);

    // This slot's picture and symbol go on the bottom layer, where the wild's can cover them. They
    // are not entered in slots_ and have no tap handler, so the slot can never be selected.
    if (slot == coveredSlot) {
        addPicture(*cards_, slot);
        cards_->add(make<Image>(findTexture(pays.symbol)))
            .at(cornerOf(slot))
            .scaled(Vars::friendsToReelSymbolScale);
    } else {
        // The reverse of slotAt for all but the wild: slot 1 is position 0.
        addPickable(slot - 1, pays.symbol);
    }

    TextStyle look = style(font::bold, Vars::multiplyerFontSize, 0xE6CA98);
    look.align = Align::Left;
    look.shrinkToFit = false;
    for (const LinePay& pay : lines)
        texts_->add(make<TextField>(Vars::multiplyerWidth, Vars::multiplyerHeight, pay.words, look))
            .at(cornerOf(slot) + pay.offset);
}

void SymbolSlots::addPickable(int position, const std::string& symbol) {
    const int slot = FriendSymbolList::slotAt(position);
    // Name and image are stored together, so a name that is not empty means that showPicture has
    // an image to change.
    slots_[position] = {symbol, addPicture(*pictures_, slot)};
    symbols_->add(make<Button>(findTexture(symbol)))
        .at(cornerOf(slot))
        .scaled(Vars::friendsToReelSymbolScale)
        .onTap([this, position] { symbClicked(position); });
}

Image& SymbolSlots::addPicture(Node& layer, int slot) {
    return layer.add(image("friendPic"))
        .at(cornerOf(slot) + Point{Vars::friendsPicPickerOffset, Vars::friendsPicPickerOffset})
        .scaled(Vars::friendsToReelPicScale);
}

void SymbolSlots::addCard(int slot) {
    cards_->add(image("Symbol_Card"))
        .at(cornerOf(slot) + Point{Vars::symbolCardOffset, Vars::symbolCardOffset});
}

// Selecting also empties, even when the symbol was selected already. selected_ has to be set
// before onEmptied_ runs, because the picker's callback asks selected() which record to clear.
void SymbolSlots::symbClicked(int position) {
    selected_ = position;
    symbolSelectedAnim_->at(cornerOf(FriendSymbolList::slotAt(position)));
    showPicture(position, texture("friendPic"));
    onEmptied_();
}

} // namespace game
