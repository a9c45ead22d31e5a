/*
 * Queues a room's pictures and sounds in the machine's first store, loads them, and hands each
 * sound to the manager that plays it. The mega-win art has a second store and its own load, so
 * that it can arrive apart from the room's; a global flag tells when it is there. Freeing the room
 * purges both stores and takes back that flag.
 */
#include "game/slots/RoomAssets.h"

#include "game/core/GlobalVars.h"
#include "game/core/MachineState.h"
#include "game/core/Paths.h"
#include "game/core/SoundManager.h"

namespace game {

namespace {

// `name` is the key in the store as well as in the manager. `folder` ends with a slash, because
// the file name is appended as it stands.
struct SoundFile {
    std::string name, folder, file;
    SoundManager* manager;
};

std::vector<SoundFile> soundFiles(App& app, const RoomSounds& files) {
    // The reel sounds lie in a folder of the room's own, the others in folders that the rooms
    // share.
    const std::string reels = "sounds/bg/" + app.globals.ROOM_ID + "/reelSpin/";
    const std::string effects = "sounds/SFX/", voices = effects + "VoiceOvers/";
    return {{"reelSpinMusic", reels, files.reelSpinMusic, &app.soundFXs},
            {"reelSpinMusic1", reels, "reelSpin1.mp3", &app.soundFXs},
            {"megaWinVoice", voices, files.megaWinVoice, &app.voiceOvers},
            {"Bonus_Game", voices, files.bonusGame, &app.voiceOvers},
            {"Free_Spin", voices, files.freeSpin, &app.voiceOvers},
            {"Jackpot", voices, files.jackpot, &app.voiceOvers},
            {"5_of_a_kind", voices, files.fiveOfAKind, &app.voiceOvers},
            {"megaWin", effects + "MegaWin/", files.megaWin, &app.soundFXs},
            {"outOfChips", effects, files.outOfChips, &app.soundFXs},
            {"Reel_Match", effects, files.reelMatch, &app.soundFXs},
            {"applause", effects, files.applause, &app.soundFXs},
            {"levelUp", effects, files.levelUp, &app.soundFXs}};
}

} // namespace

void loadRoomAssets(App& app, const Scope& scope, const RoomSkin& skin, Callback done,
                    std::function<void(double)> progress) {
    AssetManager& assets = app.machine.assets;
    const std::string& room = app.globals.ROOM_ID;
    for (const char* file : {"PaytableBg.png", "PaytableCards.xml", "Background.xml", "Reelelements.xml"})
        assets.enqueue(artPath(room, file));
    for (const std::string& file : skin.artFiles)
        assets.enqueue(artPath(room, file));
    for (const std::string& bar : skin.bars)
        assets.enqueue(embeddedPath(bar + ".png"));
    assets.enqueue(artPath("FreeSpin", "FreeSpinJackpot.xml"))
        .enqueue(artPath("SlotsRoomVfx", "SlotsRoomVfx.xml"))
        .enqueue(artPath("MiniGameWin", "MiniGameWin.xml"))
        .enqueue(artPath("FreeSpin", "FreeSpinBoard.png"));

    const std::vector<SoundFile> sounds = soundFiles(app, skin.sounds);
    // An empty name would otherwise ask for the bare folder.
    for (const SoundFile& sound : sounds)
        if (!sound.file.empty())
            assets.enqueue(sound.folder + sound.file, sound.name);

    // The list is captured by copy, since the load can outlast this call. The store belongs to the
    // machine and is captured by reference.
    const auto loaded = [&assets, sounds, done = std::move(done)] {
        // Entries without a file are registered too, with whatever the store returns for their
        // name.
        for (const SoundFile& sound : sounds)
            sound.manager->addSound(sound.name, assets.sound(sound.name));
        done();
    };
    assets.load(scope, loaded, std::move(progress));
}

void loadMegaWin(App& app, const Scope& scope, Callback done) {
    for (const char* file : {"lights.xml", "MegaWin.png", "PopUpBG.png", "rayHalo.png"})
        app.machine.assets1.enqueue(artPath("MegaWin", file));
    app.machine.assets1.load(scope, [&app, done = std::move(done)] {
        // Set before `done`, so that the code it runs already finds the art announced.
        app.globals.MEGAWIN_ASSETS = true;
        done();
    });
}

void freeRoomAssets(App& app) {
    // The flag must not outlast the art, or a later room would count on pictures that are gone.
    app.globals.MEGAWIN_ASSETS = false;
    app.globals.ZUVIR_SYMBOL_TEXTURE = {};
    app.machine.assets.purge();
    app.machine.assets1.purge();
}

} // namespace game
