/*
 * Fetches profile pictures over HTTP, decodes them and hands the texture either to one image or to
 * an entry of the shared symbol table. Both public loaders go through `load`, which reports a
 * failure as an empty texture, so its callers have a single path for good and bad outcomes.
 */
#include "game/account/FacebookFriendsPic.h"

#include "engine/Clock.h"
#include "engine/Runtime.h"
#include "game/core/GlobalVars.h"
#include "game/core/Settings.h"
#include "game/core/Web.h"

#include <fmt/core.h>

#include <algorithm>

namespace game {

void FacebookFriendsPic::loadFacebookFriendsPic(const std::string& id, Image& friendPic,
                                                const std::string& size) const {
    load(friendPic.scope(), id, "type=" + size,
         [&friendPic](Texture picture) { friendPic.setTexture(picture); });
}

void FacebookFriendsPic::addFriendsPicTextures(const Scope& scope, int index, const std::string& id, int size,
                                               const std::string& symbol, Callback onFull) const {
    auto& table = app_.globals.ZUVIR_SYMBOL_TEXTURE;
    load(scope, id, fmt::format("width={0}&height={0}", size),
         [&table, index, symbol, onFull](Texture picture) {
             // A failed picture fills its entry too, so one failure cannot hold back `onFull`. The
             // table has to be emptied before a new round, since in a full one each arriving
             // picture would run `onFull`. An index outside the table throws.
             table.at(index) = {picture, symbol};
             if (std::ranges::all_of(table, [](const auto& entry) { return entry.has_value(); }))
                 onFull();
         });
}

Texture FacebookFriendsPic::pictureOn(const std::string& symbol) const {
    // Later matches overwrite earlier ones, which makes the last usable entry win.
    Texture picture;
    for (const auto& entry : app_.globals.ZUVIR_SYMBOL_TEXTURE)
        // A picture that could not be had leaves the symbol to an earlier friend's.
        if (entry && entry->texture && entry->symbol == symbol)
            picture = entry->texture;
    return picture;
}

void FacebookFriendsPic::load(const Scope& scope, const std::string& id, const std::string& query,
                              std::function<void(Texture)> done) const {
    // The id becomes part of the URL's path, so it is checked before the address is built.
    const auto segment = net::pathSegment(id);
    if (!segment) {
        // An id that is no segment has no picture, and fails as a download does: on a later frame.
        app_.clock.after(scope, 0, [done] { done({}); });
        return;
    }
    const std::string url = fmt::format("{}/{}/picture?{}", app_.settings.graphHost, *segment, query);
    fetch(app_, scope, {.url = url}, [&app = app_, &scope, id, done](const net::HttpResponse& response) {
        if (response.ok())
            app.runtime.loader.decodePicture(scope, response.body, "picture:" + id, done);
        else
            done({});
    });
}

} // namespace game
