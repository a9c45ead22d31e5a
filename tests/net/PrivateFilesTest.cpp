/*
 * Checks that new folders and files get modes for their owner alone, and that existing ones keep
 * their mode and content.
 */
#include "net/PrivateFiles.h"

#include "driver/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace net {
namespace {

namespace fs = std::filesystem;

fs::perms modeOf(const fs::path& path) {
    return fs::status(path).permissions();
}

TEST(PrivateFiles, AreMadeForTheirOwnerWhateverTheUmaskAndLeaveWhatIsThere) {
    const driver::TempFolder temp;
    const fs::path there = fs::path(temp.path()) / "there", file = there / "file";
    fs::create_directory(there);
    fs::permissions(there, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    std::ofstream(file) << "kept";

    // 0277 takes even the owner's write bit: 0700 would become 0500, and nothing could be created
    // inside the new folder unless the mode is set explicitly.
    for (const mode_t mask : {0, 022, 0277}) {
        // The umask belongs to the whole process, so it is put back before the checks.
        const mode_t before = umask(mask);
        const fs::path made = there / std::to_string(mask), deeper = made / "a" / "b";
        makePrivateFolder(deeper.string() + "/");
        makePrivateFile((deeper / "new").string());
        umask(before);
        for (const fs::path& folder : {made, made / "a", deeper})
            EXPECT_EQ(modeOf(folder), fs::perms::owner_all) << folder << " " << mask;
        EXPECT_EQ(modeOf(deeper / "new"), fs::perms::owner_read | fs::perms::owner_write) << mask;
    }

    makePrivateFolder(there);
    makePrivateFile(file);
    EXPECT_EQ(modeOf(there), fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(fs::file_size(file), 4U);
    // A file stands where a parent folder is needed. Below, `makePrivateFile` does not create a
    // missing parent.
    EXPECT_THROW(makePrivateFolder((file / "below").string()), std::system_error);
    EXPECT_THROW(makePrivateFile((there / "missing" / "file").string()), std::system_error);
}

} // namespace
} // namespace net
