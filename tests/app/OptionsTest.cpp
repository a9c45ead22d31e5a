/*
 * Checks how `app::readOptions` combines flags, environment variables and a config file, and how
 * it refuses bad input. The fixture points the XDG folders at a temporary one, so defaults are
 * looked up there, and tests add variables through `set`. Refusals arrive as a thrown
 * `app::UsageExit`, which `exitOf` turns into a value to compare.
 */
#include "app/Options.h"

#include "driver/TempFolder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

/// Keeps the user's own folders out, and takes back the variables that a test sets.
class Options : public testing::Test {
protected:
    Options() {
        set("XDG_CONFIG_HOME", folder.path());
        set("XDG_DATA_HOME", folder.path());
    }
    // Removes the variables instead of restoring earlier values. A name that was set twice is
    // merely unset twice.
    ~Options() override {
        for (const std::string& name : names_)
            unsetenv(name.c_str());
    }

    void set(const std::string& name, const std::string& value) {
        setenv(name.c_str(), value.c_str(), 1);
        names_.push_back(name);
    }

    // There is one path for all configs, so a second call in the same test replaces the first
    // text.
    std::string writeConfig(const std::string& text) {
        const std::string path = folder.path() + "/test.conf";
        std::ofstream(path) << text;
        return path;
    }

    static app::UsageExit exitOf(const std::vector<std::string>& arguments) {
        try {
            app::readOptions(arguments);
        } catch (const app::UsageExit& exit) {
            return exit;
        }
        // No case expects -1, so arguments that are accepted by mistake fail the check of the
        // code.
        return {-1, "accepted"};
    }

    driver::TempFolder folder;

private:
    std::vector<std::string> names_;
};

TEST_F(Options, NeedNoArgument) {
    const app::Options options = app::readOptions({});
    EXPECT_EQ(options.dataDir, folder.path() + "/larkmoor");
    EXPECT_TRUE(options.settings.android);
    EXPECT_EQ(options.settings.host, "");
    // True if any of these is set; a seed counts by being there, whatever its number.
    EXPECT_FALSE(options.seed || options.fullscreen || options.settings.invokeArgument);
}

TEST_F(Options, AFlagHoldsOverTheEnvironmentAndThatOverTheFile) {
    set("LARKMOOR_CONFIG", writeConfig("seed = 1\nstore-id = \"file\"\nplatform = \"ios\"\n"));
    set("LARKMOOR_SEED", "2");
    set("LARKMOOR_STORE_ID", "environment");
    set("LARKMOOR_FULLSCREEN", "1");

    const app::Options options = app::readOptions({"--seed", "3", "--host", "https://a.example/",
                                                   "--analytics-key", "K7PQ2MZX4R9TNB3WYC8D", "lmc://x?y=1"});
    // The seed is given in all three places and the flag's 3 wins; the store id is in the file and
    // the environment, and the latter wins. The platform stands in the file alone, so that still
    // counts.
    EXPECT_EQ(options.seed, 3u);
    EXPECT_EQ(options.settings.storeId, "environment");
    EXPECT_FALSE(options.settings.android);
    EXPECT_TRUE(options.fullscreen);
    // The slash at the end of the flag's value is dropped.
    EXPECT_EQ(options.settings.host, "https://a.example");
    EXPECT_EQ(options.settings.invokeArgument, "lmc://x?y=1");
    EXPECT_EQ(options.settings.analyticsKey, "K7PQ2MZX4R9TNB3WYC8D");
}

TEST_F(Options, ABadValueIsNamed) {
    // Each case pairs arguments with a text that the message must contain: the flag, the bad
    // value, or, for a config file, its name or the unknown key in it.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--platform", "palm"}, "palm"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "12x"}, "12x"},
        {{"--host", "file:///etc"}, "--host"},
        {{"--analytics-key", "key-of-this-build"}, "key-of-this-build"},
        {{"--colour"}, "--colour"},
        {{"--config", folder.path() + "/none.conf"}, "none.conf"},
        {{"--config", writeConfig("platfrom = \"ios\"\n")}, "platfrom"}};
    for (const auto& [arguments, named] : cases) {
        const app::UsageExit exit = exitOf(arguments);
        EXPECT_EQ(exit.code, 2) << named;
        EXPECT_THAT(exit.what(), testing::HasSubstr(named));
    }
    // Help leaves by the same exception, but with the code of success.
    EXPECT_EQ(exitOf({"--help"}).code, 0);

    set("LARKMOOR_PLATFORM", "palm");
    // A bad value from the environment is refused like one from a flag, even without arguments.
    EXPECT_EQ(exitOf({}).code, 2);
}

} // namespace
