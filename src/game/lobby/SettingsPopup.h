#pragma once

#include "game/core/LmcUserEvent.h"
#include "game/core/View.h"

namespace game {

/// The settings panel of the lobby and the rooms. Its opener places it, gives it a close cross and
/// disposes it. A switch acts at once; the server only stores it for the next login.
class SettingsPopup : public View {
public:
    explicit SettingsPopup(App& app);

private:
    void onAddedToStage() override;
    void drawAbout();
    void drawList();
    void drawSwitches();
    void drawActions();
    void addRow(const std::string& caption, double y, const Ref<Button>& control);
    Ref<Button> toggle(bool& preference, Callback changed);
    Ref<Button> action(const std::string& caption, Callback run);

    /// The switches take no taps until the server has answered.
    void store(const std::string& key, bool on, LmcUserEvent answer,
               const std::vector<Ref<Button>>& switches);
    void switchUser();

    Ref<Group> list_;
    Ref<Button> allowNotification_, backgroundMusic_, gameSound_;
};

} // namespace game
