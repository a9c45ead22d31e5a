/*
 * Lays out the parts that profile cards share, at the places given by the layout constants. A
 * derived card calls `drawCard` once for the fixed part and then `addStat` for each row it wants.
 * Both hand back the piece that may change later, the picture or the value field, so a card can
 * fill it when its data arrives.
 */
#include "game/social/ProfileCard.h"

#include "game/layout/ProfilePopupVars.h"
#include "game/widgets/PopupFrame.h"

namespace game {

using Vars = ProfilePopupVars;

ProfileCard::ProfileCard(App& app) : View(app, popupArt(app)) {}

Image& ProfileCard::drawCard(std::string_view base, const std::string& name, const std::string& level) {
    add(image(base)).at(Vars::profileBaseX, Vars::profileBaseY);
    // The frame is added after the picture so that it lies over the picture's edges.
    Image& picture = add(image("Profile_Image_Lobby"))
                         .at(Vars::profileImage1X, Vars::profileImage1Y)
                         .scaled(Vars::profilePicScaleX, Vars::profilePicScaleY);
    add(image("profilePicFrame")).at(Vars::picFrameX, Vars::picFrameY);
    TextStyle wrapping = style(font::regular, Vars::pnameSize);
    // A long name keeps its font size instead of being shrunk to fit the box.
    wrapping.shrinkToFit = false;
    add(make<TextField>(Vars::pnameWidth, Vars::pnameHeight, name, wrapping))
        .at(Vars::pnameX, Vars::pnameY)
        .bold();
    add(label("Level:", font::regular, Vars::levelLableWidth, Vars::levelLableHeight, Vars::levelLableSize))
        .at(Vars::levelLableX, Vars::levelLableY);
    add(label(level, font::regular, Vars::levelValueWidth, Vars::levelValueHeight, Vars::levelValueSize))
        .at(Vars::levelValueX, Vars::levelValueY)
        .bold();
    add(label("User Summary", font::regular, Vars::userSumLableWidth, Vars::userSumLableHeight,
              Vars::userSumLableSize))
        .at(Vars::userSumLableX, Vars::userSumLableY)
        .bold();
    return picture;
}

// The row is an index into `statY`, unchecked here, so it must stay from 0 to 4. Rows may be left
// out, since each has its own fixed height on the card.
TextField& ProfileCard::addStat(std::size_t row, const std::string& caption, const std::string& value) {
    add(label(caption, font::regular, Vars::statLableWidth, Vars::statHeight, Vars::statSize))
        .at(Vars::statLableX, Vars::statY[row])
        .aligned(Align::Left);
    TextField& field = add(label("", font::regular, Vars::statValueWidth, Vars::statHeight, Vars::statSize))
                           .at(Vars::statValueX, Vars::statY[row])
                           .aligned(Align::Left);
    // Even the first value goes through `showStat`, so that early and late values look alike.
    // Without a value the row shows just the colon.
    showStat(field, value);
    return field;
}

// Puts the colon and gap in front itself, so callers pass the bare value: "3/12" is shown as ":
// 3/12".
void ProfileCard::showStat(TextField& field, const std::string& value) {
    field.setText(":    " + value);
}

} // namespace game
