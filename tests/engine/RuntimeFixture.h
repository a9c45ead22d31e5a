/*
 * Lets tests run a complete runtime against real files in a temporary folder. A test writes its
 * assets with the write functions, asks the runtime for them and steps it with frame(); faults are
 * only collected, so a test that cares must look at them itself.
 */
#pragma once

#include "driver/TempFolder.h"
#include "engine/Runtime.h"
#include "engine/sdl/Handles.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace engine {

/// A runtime on an asset folder of its own, with the game's fonts and what the test writes into it.
class RuntimeFixture : public testing::Test {
protected:
    // The runtime member is already built when this body runs, so it has to accept an asset folder
    // that does not exist yet.
    RuntimeFixture() {
        std::filesystem::create_directory(folder);
        std::filesystem::create_directory_symlink(sharedFolder("assets/Fonts"), folder / "Fonts");
        runtime.faults.reported.connect(
            scope, [this](Faults::Kind, const std::string& message) { faults.push_back(message); });
    }

    // Makes the missing parent folders, so that tests may write to nested paths straight away.
    std::string prepare(const std::string& path) const {
        std::filesystem::create_directories((folder / path).parent_path());
        return folder / path;
    }
    void write(const std::string& path, std::string_view bytes) const {
        std::ofstream(prepare(path)) << bytes;
    }
    void writePicture(const std::string& path, int width, int height, Color color = 0xFFFFFF) const {
        const Surface picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
        SDL_FillRect(picture.get(), nullptr, color);
        if (path.ends_with(".jpg"))
            IMG_SaveJPG(picture.get(), prepare(path).c_str(), 90);
        else
            IMG_SavePNG(picture.get(), prepare(path).c_str());
    }
    void writeSound(const std::string& path) const {
        std::filesystem::copy_file(sharedFolder("assets/sounds/SFX/applause.mp3"), prepare(path));
    }

    void frame() {
        // Waiting first means that everything requested so far has loaded before time moves, so
        // results do not depend on the speed of the disk.
        runtime.loader.awaitAll();
        runtime.advance(1.0 / 60);
    }

    // The order of the members matters: the folder is derived from this path and the runtime is
    // given the folder. The scope comes last and so goes first, which ends the connection while
    // faults still exists.
    const driver::TempFolder outside;
    const std::filesystem::path folder = outside.path() + "/assets";
    std::vector<std::string> faults;
    Runtime runtime{{.assetFolder = folder}};
    Scope scope;
};

} // namespace engine
