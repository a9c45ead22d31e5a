#pragma once

#include "game/core/GameSetup.h"
#include "game/core/View.h"

#include <optional>

namespace game {

/// The store's rows: the first six packs, of which at most one is selected.
class PackList : public View {
public:
    PackList(App& app, Art art, const std::vector<ChipPack>& packs);

    /// The selected pack's `store_id`.
    std::optional<std::string> packsSelected() const;

private:
    struct Cell {
        Ref<TextField> text;
        Color unselected, selected;
    };
    struct Row {
        std::string storeId;
        Ref<Button> button;
        std::vector<Cell> cells;
    };

    void drawPlate(std::size_t index);
    void drawTexts(std::size_t index, const ChipPack& pack);
    void drawHeader();
    void rowTapped(std::size_t index);
    void select(std::optional<std::size_t> index);

    std::vector<Row> rows_;
    std::optional<std::size_t> selected_;
};

} // namespace game
