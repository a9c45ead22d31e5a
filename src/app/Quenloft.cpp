/*
 * Fills the globals from the settings and puts two nodes on the stage: the game, and above it a
 * splash picture that hides the loading. `Game` calls back once the login page is open, and the
 * callback disposes of the picture.
 */
#include "app/Quenloft.h"

#include "app/Game.h"
#include "engine/Runtime.h"
#include "game/core/GlobalVars.h"
#include "game/layout/Metric.h"

namespace app {

using namespace game;

Quenloft::Quenloft(Runtime& runtime, net::HttpTransport& http, const device::Services& device,
                   Settings settings)
    : app_(runtime, http, device, std::move(settings)) {
    // Set before `Game` is added, since its start-up reads the analytics key from here.
    GlobalVars& globals = app_.globals;
    globals.DEVICE = nameOf(builtProfile);
    globals.DEVICE_TYPE = "androidp";
    globals.DEVICE_VERSION = "1";
    globals.ANDROID = app_.settings.android;
    globals.IOSFLURRYID = app_.settings.analyticsKey;
    globals.INVOKESTRING = app_.settings.invokeArgument;

    // Read past the cache of built-in pictures, so that its memory goes with it.
    const Ref<Image> splash = make<Image>(runtime.loader.readTexture("Embedded/splash_iPad2.png"));
    Node& content = runtime.stage.content();
    content.add(make<Game>(app_, [picture = splash.get()] { picture->dispose(); }));
    content.add(splash).sized(stageWidth, stageHeight);
}

} // namespace app
