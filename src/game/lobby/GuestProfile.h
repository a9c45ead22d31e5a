#pragma once

#include "engine/TextInput.h"
#include "game/core/View.h"

namespace game {

class PopupFrame;

/// Lets a guest choose a name and an avatar, over the dimmed stage. The avatar is applied when they
/// save, the name when the server has answered.
class GuestProfile : public View {
public:
    explicit GuestProfile(App& app);

private:
    void onAddedToStage() override;
    void drawPopup();
    void drawAvatars();
    void drawNameField();

    void selectAvatar(int number);
    void updateProfile();
    void profileUpdated(const std::string& name);
    void showGeneric();

    Ref<PopupFrame> frame_;
    Ref<TextInput> searchTxt_;
    Ref<Node> selectedSymbol_;
    Ref<Button> skip_, save_;
    int selectedPicture_ = 1;
};

/// 2 to 16 characters of any kind, blanks included.
bool isValidGuestName(std::string_view name);

} // namespace game
