/*
 * Builds the start-up JSON from the catalogue, with the host placeholder replaced by the request's
 * origin; overrides come last and so prevail.
 */
#include "localserver/Backend.h"
#include "localserver/web/Routes.h"

#include <nlohmann/json.hpp>

namespace localserver {

WebAnswer answerBootup(Backend& backend, const WebRequest& request) {
    constexpr std::string_view host = "%host%";
    auto bootup = net::Json::parse(backend.catalogue.bootupText);
    for (auto& value : bootup)
        if (auto* text = value.get_ptr<std::string*>(); text && text->starts_with(host))
            text->replace(0, host.size(), request.origin);

    const std::scoped_lock lock(backend.mutex);
    // An override that parses as JSON keeps its type: `12` becomes a number, `abc` a string.
    for (const auto& [member, value] : backend.bootupOverrides)
        bootup[member] = net::Json::accept(value) ? net::Json::parse(value) : net::Json(value);
    return {bootup.dump()};
}

} // namespace localserver
