#include "localserver/Backend.h"
#include "localserver/web/Routes.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace localserver {
namespace {

bool isDeviceId(std::string_view text) {
    return text.size() == 40 && std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c); });
}

std::string guestKey(const std::string& device) {
    return "guest of " + device;
}

std::string facebookUserKey(const std::string& device) {
    return "Facebook player of " + device;
}

WebAnswer logIn(Store& store, Player player, std::initializer_list<std::string> keys) {
    store.save(player);
    for (const auto& key : keys)
        store.link(key, player);
    return {fmt::format(R"({{"user_id":"{}","user_sig":"{}"}})", player.id, store.logIn(player))};
}

WebAnswer logInGuest(Backend& backend, const std::string& device) {
    auto guest = backend.store.linkedTo(guestKey(device));
    return logIn(backend.store, guest ? std::move(*guest) : backend.newPlayer(), {guestKey(device)});
}

WebAnswer logInFacebook(Backend& backend, const WebRequest& request, const std::string& device) {
    const Person person = facebookPlayer();
    if (request.field("fb_user_id") != person.id ||
        !backend.store.knowsToken(request.field("fb_access_token")))
        return failure(403, "Facebook does not know this login");

    const std::string key = "Facebook id " + person.id;
    auto player = backend.store.linkedTo(key);
    if (!player) {
        player = backend.newPlayer();
        player->facebookId = person.id;
        player->receiveGifts(backend.catalogue.economy.startingGifts);
    }
    player->name = person.name();
    return logIn(backend.store, *player, {key, facebookUserKey(device)});
}

} // namespace

WebAnswer answerLogin(Backend& backend, const WebRequest& request) {
    const std::string device = request.field("lmc_id"), type = request.field("type");
    if (!isDeviceId(device) || (type != "guest" && type != "fb"))
        return failure(400, "a login needs a device and a type");
    return backend.transaction([&] {
        return type == "guest" ? logInGuest(backend, device) : logInFacebook(backend, request, device);
    });
}

WebAnswer answerMerge(Backend& backend, const WebRequest& request) {
    const std::string device = request.field("lmc_id");
    if (!isDeviceId(device))
        return failure(400, "a merge needs a device");
    return backend.transaction([&] {
        Store& store = backend.store;
        auto player = store.linkedTo(facebookUserKey(device));
        if (!player)
            return logInGuest(backend, device);
        // A guest with a Facebook id is the outcome of an earlier merge.
        if (const auto guest = store.linkedTo(guestKey(device)); guest && guest->facebookId.empty()) {
            player->absorb(*guest);
            store.remove(*guest);
        }
        return logIn(store, *player, {guestKey(device)});
    });
}

} // namespace localserver
