#pragma once

#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine {

/// A fill that grows from the left over a background, keeping its round ends. The fill begins `inset`
/// from the left and is centred vertically.
class ProgressBar : public Chained<ProgressBar> {
public:
    ProgressBar(Texture background, Texture fill, double inset);

    /// 0 to 1 at first.
    void setRange(double minimum, double maximum);
    void setValue(double value);
    /// Within [0, 1] whatever the value and the range.
    double fraction() const;
    /// Where the fill is drawn, in the bar's own coordinates.
    Rect fillBounds() const;

protected:
    Rect contentBounds() const override;
    void draw(Painter& painter, const Placement& placement) const override;

private:
    Texture background_, leftEnd_, middle_, rightEnd_;
    Rect full_;
    double minimum_ = 0, maximum_ = 1, value_ = 0;
};

} // namespace engine
