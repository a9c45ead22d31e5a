/*
 * Breaks one member of a JSON document, picked by number, so a caller can count up from 0 until
 * nothing comes back. A depth-first census numbers the distinct kinds of member before anything is
 * changed.
 */
#include "soak/Tampering.h"

#include <nlohmann/json.hpp>

#include <set>

namespace soak {

using net::Json;

namespace {

struct Census {
    std::set<std::string> kinds;
    std::vector<Json::json_pointer> members;
};

/// Some lists are objects, by number or, like the pay table, by name.
bool isListEntry(const Json& parent, const std::string& key, const Json& value, bool topmost) {
    return net::parseNumber(key) || (!topmost && parent.size() > 5 && value.is_structured());
}

void count(const Json& parent, const Json::json_pointer& place, const std::string& kind, Census& census) {
    if (!parent.is_structured())
        return;
    for (const auto& [key, value] : parent.items()) {
        const std::string own = kind + "/" + (isListEntry(parent, key, value, place.empty()) ? "*" : key);
        if (census.kinds.insert(own).second)
            census.members.push_back(place / key);
        count(value, place / key, own, census);
    }
}

Json ofAnotherType(const Json& value) {
    if (value.is_array())
        return Json::object({{"many", 7}});
    if (value.is_object())
        return Json::array({"many"});
    // Numbers, booleans and null all become a string.
    return value.is_string() ? Json(7) : Json("many");
}

} // namespace

std::optional<std::string> tamper(Json& document, std::size_t number, Harm harm) {
    Census census;
    count(document, Json::json_pointer(), "", census);
    if (number >= census.members.size())
        return {};

    const Json::json_pointer& place = census.members[number];
    Json& parent = document[place.parent_pointer()];
    if (harm == Harm::Mistyped)
        document[place] = ofAnotherType(document[place]);
    else if (parent.is_array())
        parent.erase(std::stoul(place.back()));
    else
        parent.erase(place.back());
    return place.to_string();
}

} // namespace soak
