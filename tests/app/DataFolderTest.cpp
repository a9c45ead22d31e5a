#include "support/Rig.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

/// The umask of a shared machine, which lets everyone read what is made.
class DataFolder : public testing::Test {
protected:
    DataFolder() : umask_(umask(022)) {}
    ~DataFolder() override { umask(umask_); }

private:
    mode_t umask_;
};

TEST_F(DataFolder, EverythingInItIsForItsOwnerAlone) {
    Rig rig;
    rig.hold("Gstore.get");
    rig.run("include common/guest.inc\ntap BuyChips_01\nuntil Buy_Chips_BTN_01\nwait 1\n"
            "tap Buy_Chips_BTN_01\ntap Buy\nwait 1");

    const fs::path folder = rig.session().options().dataDir;
    std::vector<std::string> files, readable;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const fs::perms mode = entry.status().permissions();
        files.push_back(fs::relative(entry.path(), folder));
        if (mode !=
            (entry.is_directory() ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write))
            readable.push_back(files.back());
    }
    // A receipt waits for its answer, and the database has its journal.
    EXPECT_THAT(files, testing::IsSupersetOf({"server.db", "server.db-wal", "analytics.jsonl", "purchases",
                                              "purchases/google-play"}));
    EXPECT_THAT(files, testing::Contains(testing::StartsWith("purchases/google-play/")));
    EXPECT_THAT(readable, testing::ElementsAre());
    rig.release("Gstore.get");
}

} // namespace
