/*
 * Draws the store's rows and keeps track of the one selected. The constructor draws plates, header
 * and texts once, and from then on only select() changes their looks. A tap goes through
 * rowTapped(), which decides between selecting and clearing. The number of rows is fixed at
 * construction, so a row's index can stand for it in the tap callbacks, in `selected_` and in the
 * layout.
 */
#include "game/economy/PackList.h"

#include "game/core/Numbers.h"
#include "game/layout/StoreVars.h"

namespace game {

namespace {

using Vars = StoreVars;

// Names go by position, not by pack, and their number caps the rows: eight packs fill six rows,
// and two packs get "House Max" and "Grandeur".
constexpr std::array rowNames{"House Max", "Grandeur", "Big Cash", "High Rollar", "Quick Cash", "Rookie"};
constexpr std::size_t preselectedRow = 2;

double dropOf(std::size_t row) {
    return static_cast<double>(row) * Vars::chipsDistance;
}

} // namespace

PackList::PackList(App& app, Art art, const std::vector<ChipPack>& packs)
    : View(app, std::move(art)), rows_(std::min(packs.size(), rowNames.size())) {
    // All the pictures and then all the texts, which makes two batches.
    for (std::size_t index = 0; index < rows_.size(); ++index)
        drawPlate(index);
    // Stands between the loops because its picture joins the batch before it and its text the
    // batch after it.
    drawHeader();
    for (std::size_t index = 0; index < rows_.size(); ++index)
        drawTexts(index, packs[index]);
    // Goes straight to select(), so the preselection isn't logged as a click; with two packs or
    // fewer, nothing is selected.
    select(preselectedRow < rows_.size() ? std::optional(preselectedRow) : std::nullopt);
}

std::optional<std::string> PackList::packsSelected() const {
    return selected_ ? std::optional(rows_[*selected_].storeId) : std::nullopt;
}

void PackList::drawPlate(std::size_t index) {
    const double drop = dropOf(index);
    rows_[index].button =
        add(button("Lable_Part_01")).at(Vars::pack1X, Vars::pack1Y + drop).onTap([this, index] {
            rowTapped(index);
        });
    // These lie over the plate, and being untouchable they let a tap through to the button.
    add(image("Chips_Icon_Buy_Chips")).at(Vars::chipsImageX, Vars::chipsImageY + drop).untouchable();
    add(image("Arrow_Buy_Chips")).at(Vars::arrowImageX, Vars::arrowImageY + drop).untouchable();
    add(image("DiscountBar")).at(Vars::discountBaseImageX, Vars::discountBaseImageY + drop).untouchable();
}

void PackList::drawTexts(std::size_t index, const ChipPack& pack) {
    Row& row = rows_[index];
    row.storeId = pack.store_id;
    // Each field keeps both its colours in a Cell and starts out in the default white; the
    // select() that ends the constructor gives it the right one.
    const auto write = [&](std::string text, Rect box, double size, Color unselected, Color selected) {
        TextField& field = add(label(std::move(text), font::impact, box.width, box.height, size));
        row.cells.push_back({field.at(box.x, box.y + dropOf(index)), unselected, selected});
    };
    write(rowNames[index],
          {Vars::packNameTxtX, Vars::packNameTxtY, Vars::packNameTxtWidth, Vars::packNameTxtHeight},
          Vars::packNameTxtSize, 0x98FFFF, 0xFFFFFF);
    write(decimal(pack.chips),
          {Vars::packValueTxtX, Vars::packValueTxtY, Vars::packValueTxtWidth, Vars::packValueTxtHeight},
          Vars::packValueTxtSize, 0x00246C, 0x004FAE);
    write(
        "$ " + pack.original,
        {Vars::packOrgCostTxtX, Vars::packOrgCostTxtY, Vars::packOrgCostTxtWidth, Vars::packOrgCostTxtHeight},
        Vars::packOrgCostTxtSize, 0x990000, 0xFF0000);
    write(pack.discount + " %",
          {Vars::packDiscountTxtX, Vars::packDiscountTxtY, Vars::packDiscountTxtWidth,
           Vars::packDiscountTxtHeight},
          Vars::packDiscountTxtSize, 0xFFFFFF, 0xFFFFFF);
    write(
        "$ " + pack.dollar,
        {Vars::packActCostTxtX, Vars::packActCostTxtY, Vars::packActCostTxtWidth, Vars::packActCostTxtHeight},
        Vars::packActCostTxtSize, 0x004A00, 0x006600);
    write("USD", {Vars::currencyTxtX, Vars::currencyTxtY, Vars::currencyTxtWidth, Vars::currencyTxtHeight},
          Vars::currencyTxtSize, 0xCC0000, 0xFF0000);
}

void PackList::drawHeader() {
    add(image("Discount_Level")).at(Vars::discountFrameX, Vars::discountFrameY);
    add(label("Discount", font::impact, Vars::frameTxtWidth, Vars::frameTxtHeight, Vars::frameTxtSize))
        .at(Vars::frameTxtX, Vars::frameTxtY);
}

void PackList::rowTapped(std::size_t index) {
    // A second tap on the selected row clears the selection and logs nothing.
    if (selected_ == index)
        return select(std::nullopt);
    logEvent("StorePackClicked", {{"packID", rows_[index].storeId}});
    select(index);
}

void PackList::select(std::optional<std::size_t> index) {
    selected_ = index;
    // Every row is set anew, so the old selection needs no undoing, and an empty index matches no
    // row and unselects them all.
    for (std::size_t each = 0; each < rows_.size(); ++each) {
        const bool selected = each == index;
        const Texture look = texture(selected ? "Lable_Part_02" : "Lable_Part_01");
        // Without a pressed look the plate would shrink away from under its texts.
        rows_[each].button->setTextures(look, look);
        for (const Cell& cell : rows_[each].cells)
            cell.text->colored(selected ? cell.selected : cell.unselected);
    }
}

} // namespace game
