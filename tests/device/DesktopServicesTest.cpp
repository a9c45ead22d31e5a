/*
 * Exercises the desktop versions of phone services: links, launching, notifications, analytics,
 * capability text and keychain. The fixture gives each test its own temporary folder, a desktop
 * that records what it is asked to do, and a clock that the test advances by hand, so notification
 * delays need no waiting.
 */
#include "device/desktop/DesktopServices.h"

#include "device/desktop/UserDesktop.h"
#include "driver/RecordedDesktop.h"
#include "driver/TempFolder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using testing::ElementsAre;

class DesktopServices : public testing::Test {
protected:
    driver::TempFolder folder;
    driver::RecordedDesktop desktop;
    engine::Faults faults;
    // Takes a reference to faults, which must therefore be declared before it.
    engine::Clock clock{faults};
};

std::string contentOf(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

TEST_F(DesktopServices, OnlyWebStoreAndMailAddressesAreOpened) {
    device::DesktopLinks links(desktop);
    // The scheme is matched without regard to case, as the first address shows. A web address is
    // still refused when it holds a blank or a line break.
    for (const char* url :
         {"HTTPS://a.example/?b=c", "file:///etc/passwd", "/bin/sh", "--manual", "", "javascript:alert(1)",
          "http://a.example/ --flag", "http://a.example/\nb", "market://details?id=a"})
        links.open(url);
    EXPECT_THAT(desktop.opened, ElementsAre("HTTPS://a.example/?b=c", "market://details?id=a"));
}

TEST_F(DesktopServices, NoShellReadsWhatIsLaunched) {
    // A shell would split this name at the blank and the semicolon and expand the rest, so a file
    // of exactly this name proves that it arrived as one argument.
    const std::string path = folder.path() + "/a; b $(c)";
    device::UserDesktop(folder.path()).launch("touch", path);
    // The launched program may finish later than the call, so this looks every 10 ms, for about 20
    // seconds at most.
    for (int tries = 0; tries < 2000 && !std::filesystem::exists(path); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(DesktopServices, ANotificationReplacesThePendingOneOfItsCode) {
    device::DesktopNotifications notifications(clock, desktop);
    notifications.schedule("bonus", {.title = "Old", .secondsFromNow = 1});
    notifications.schedule("bonus", {.title = "New", .body = "Ready", .secondsFromNow = 3});
    // At 2 seconds the old notification, due at 1, would have shown. The new one, due at 3, has
    // come by 4.
    clock.advance(2);
    EXPECT_TRUE(desktop.notified.empty());
    clock.advance(2);
    EXPECT_THAT(desktop.notified, ElementsAre("New: Ready"));
}

TEST_F(DesktopServices, AnalyticsStayBoundedAndKeepTheNewest) {
    const std::string path = device::AnalyticsFile::pathIn(folder.path());
    device::AnalyticsFile analytics(clock, path, 1000);
    // This event alone is longer than the limit of 1000 bytes, so it cannot be kept whole.
    analytics.logEvent("Huge", {{"text", std::string(2000, 'x')}});
    // The byte 0xff is not valid UTF-8 and the line break would split a record, yet each line must
    // still parse below.
    for (int count = 1; count <= 200; ++count)
        analytics.logEvent("Spin", {{"count", std::to_string(count)}, {"broken", "\xff\n"}});

    for (const auto& file : std::filesystem::directory_iterator(folder.path()))
        EXPECT_LE(file.file_size(), 1000u);
    net::Field last;
    std::ifstream lines(path);
    for (std::string line; std::getline(lines, line);)
        last = net::Field::parse(line);
    EXPECT_EQ(last["parameters"]["count"].number(), 200);

    analytics.startSession("secret key");
    EXPECT_THAT(contentOf(path), testing::Not(testing::HasSubstr("secret")));
}

TEST_F(DesktopServices, TheCapabilityTextBelongsToTheDataFolderAlone) {
    const auto text = [](const device::Phone& phone) {
        return device::DesktopSystem(phone).info().capabilities;
    };
    EXPECT_EQ(text({folder.path()}), text({folder.path(), false, 640, 480}));
    // The second folder lives until the end of the statement, so the two paths differ while the
    // texts are made.
    EXPECT_NE(text({folder.path()}), text({driver::TempFolder().path()}));
}

TEST_F(DesktopServices, WithoutABusTheKeychainLastsForTheRunAndSaysSoOnce) {
    setenv("DBUS_SESSION_BUS_ADDRESS", "", 1);
    testing::internal::CaptureStderr();
    device::SecretKeychain keychain(folder.path());
    EXPECT_EQ(keychain.get("RATE"), std::nullopt);
    keychain.set("RATE", "1");
    EXPECT_EQ(keychain.get("RATE"), "1");
    // One line break for three calls means that the warning is not repeated on each get or set.
    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
}

} // namespace
