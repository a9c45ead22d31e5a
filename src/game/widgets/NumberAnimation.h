#pragma once

#include "game/core/View.h"

namespace game {

/// Counts an amount in a text field; a fresh object serves each count. The count belongs to the login, so
/// it credits once, at its end, also when its screen and its field have gone, and never into a later login.
/// To show its burst, add the object to the field's parent: it takes itself away at the end.
class NumberAnimation : public View {
public:
    using View::View;

    /// Counts up with a burst, credits, and bounces the icon. The field and the icon may be null.
    void scoreAnimation(double targetScore, const Ref<TextField>& txtFld, const Ref<Node>& chipsIcon);
    /// Counts up more slowly, and credits.
    void scoreAnimationIncreaseScore(double targetScore, const Ref<TextField>& txtFld);
    /// Counts down to nothing, and leaves the balance alone.
    void scoreAnimationDecreaseScore(double targetScore, const Ref<TextField>& txtFld);

private:
    void count(double from, double to, double seconds, const Ref<TextField>& txtFld, Callback then);
};

} // namespace game
