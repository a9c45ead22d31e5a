#pragma once

namespace game {

class Controls;
class FreeSpinBoard;
class LevelCheck;
class Paylines;
class Reels;
class TopBar;
class WinBox;

/// The views of a built machine, bottom first. The machine owns them.
struct MachineParts {
    Reels& reels;
    TopBar& topBar;
    Controls& controls;
    WinBox& winBox;
    Paylines& paylines;
    FreeSpinBoard& freeSpinBoard;
    LevelCheck& levelCheck;
};

} // namespace game
