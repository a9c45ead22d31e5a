#include "driver/TempFolder.h"
#include "localserver/Server.h"
#include "support/Rig.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsSupersetOf;

/// The umask of a shared machine, which lets everyone read what is made.
class DataFolder : public testing::Test {
protected:
    DataFolder() : umask_(umask(022)) {}
    ~DataFolder() override { umask(umask_); }

    /// All that lies in the folder, and what of it others could read or enter.
    void survey(const fs::path& folder) {
        files.clear();
        open.clear();
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            files.push_back(fs::relative(entry.path(), folder));
            const fs::perms mode = entry.status().permissions();
            if (mode != (entry.is_directory() ? fs::perms::owner_all
                                              : fs::perms::owner_read | fs::perms::owner_write))
                open.push_back(files.back());
        }
    }

    std::vector<std::string> files, open;

private:
    mode_t umask_;
};

TEST_F(DataFolder, EverythingInItIsForItsOwnerAlone) {
    Rig rig;
    rig.hold("Gstore.get");
    rig.run("include common/guest.inc\ntap BuyChips_01\nuntil Buy_Chips_BTN_01\nwait 1\n"
            "tap Buy_Chips_BTN_01\ntap Buy\nwait 1");

    survey(rig.session().options().dataDir);
    // A receipt waits for its answer, and the database has its journal.
    EXPECT_THAT(files, IsSupersetOf({"server.db", "server.db-wal", "analytics.jsonl", "purchases",
                                     "purchases/google-play"}));
    EXPECT_THAT(files, testing::Contains(testing::StartsWith("purchases/google-play/")));
    EXPECT_THAT(open, ElementsAre());
    rig.release("Gstore.get");
}

TEST_F(DataFolder, AMissingOneIsMadeWithTheFoldersItLiesIn) {
    const driver::TempFolder temp;
    const localserver::Server server({.dataDir = temp.path() + "/new/larkmoor", .seed = 1});
    survey(temp.path());
    EXPECT_THAT(files,
                IsSupersetOf({"new", "new/larkmoor", "new/larkmoor/server.db", "new/larkmoor/store.key"}));
    EXPECT_THAT(open, ElementsAre());
}

} // namespace
