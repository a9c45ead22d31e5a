/*
 * Judges controls by their name, text and place in the tree, so that the random player and the
 * search for a way out can prefer some and avoid others.
 */
#include "soak/Controls.h"

#include "engine/TextInput.h"
#include "game/slots/Reels.h"
#include "net/Field.h"

#include <algorithm>

namespace soak {

namespace {

// Finds a word anywhere in the label, and case counts: "close" fits closeBtn but not Close. The
// space keeps a match from running from the name into the text.
bool holdsAny(const driver::Sighting& control, std::initializer_list<std::string_view> words) {
    const std::string label = control.name + " " + control.text;
    return std::ranges::any_of(words, [&](std::string_view word) { return label.find(word) != label.npos; });
}

} // namespace

// The order matters: an input is recognised by its type before its name is looked at, and the text
// serves only when there is no name.
std::string labelOf(const driver::Sighting& control) {
    if (dynamic_cast<const engine::TextInput*>(control.node))
        return "an input";
    if (net::parseNumber(control.name))
        return "a line number";
    return control.name.empty() ? control.text : control.name;
}

bool looksLikeExit(const driver::Sighting& control) {
    return holdsAny(control, {"Cross", "close", "OK", "Home", "backtoGame", "Later", "Cancel"});
}

bool isSideDoor(const driver::Sighting& control) {
    // The buddies' faces give under the finger, and do no more.
    for (const engine::Node* node = control.node; node; node = node->parent())
        if (dynamic_cast<const game::Reels*>(node))
            return true;
    return holdsAny(control, {"Settings_01_HUD", "Add_Coin_BTN", "Edit_01_Buddies"});
}

} // namespace soak
