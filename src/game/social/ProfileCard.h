#pragma once

#include "game/core/View.h"

namespace game {

/// What the player's card and a friend's have in common: a picture, a name and a level beside a summary
/// of up to five rows. It is laid out for a `PopupFrame`.
class ProfileCard : public View {
public:
    explicit ProfileCard(App& app);

protected:
    /// Gives the picture, which shows a placeholder.
    Image& drawCard(std::string_view base, const std::string& name, const std::string& level);
    /// Gives the field of the value, for `showStat`.
    TextField& addStat(std::size_t row, const std::string& caption, const std::string& value = {});
    static void showStat(TextField& field, const std::string& value);
};

} // namespace game
