#pragma once

#include "device/Alerts.h"
#include "engine/Node.h"

namespace engine {
class Runtime;
}

namespace device {

/// Who is asking.
struct DialogTheme {
    /// Of the banner and of the buttons that agree.
    engine::Color accent = 0x6B3FD4;
    /// A service's name, shown across the top. The device's own alerts have none.
    std::string banner;
};

/// A card in the middle of a dimmed stage that takes every touch. It comes in by itself.
class Dialog : public engine::Node {
public:
    using Choose = std::function<void(std::size_t button)>;

    Dialog(engine::Runtime& runtime, const Alert& alert, const DialogTheme& theme, Choose choose);

private:
    void addBanner(const DialogTheme& theme);
    void addParagraph(const std::string& text, const char* font, double size, engine::Color color,
                      double mostHeight);
    void addButtons(const std::vector<AlertButton>& buttons, engine::Color accent);
    void addPaper();

    engine::Runtime& runtime_;
    Choose choose_;
    engine::Ref<engine::Group> card_;
    /// Of what the card holds so far.
    double height_ = 0;
};

} // namespace device
