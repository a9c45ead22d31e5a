#include "localserver/actions/Actions.h"
#include "localserver/web/Routes.h"
#include "net/Remoting.h"

namespace localserver {
namespace {

namespace amf = net::amf;

Json toJson(const amf::Value& value);

Json toJson(const amf::Members& members) {
    Json object = Json::object();
    for (const auto& member : members)
        object[member.name] = toJson(member.value);
    return object;
}

/// An array with named members is a map.
Json toJson(const amf::Value& value) {
    return std::visit(
        []<class T>(const T& content) -> Json {
            if constexpr (std::is_same_v<T, amf::Object>) {
                return toJson(content.members);
            } else if constexpr (std::is_same_v<T, amf::Array>) {
                if (!content.members.empty())
                    return toJson(content.members);
                Json list = Json::array();
                for (const auto& element : content.elements)
                    list.push_back(toJson(element));
                return list;
            } else {
                return content;
            }
        },
        value.data);
}

/// The JSON text of the answer. Throws `net::BadData` on a request that is refused.
std::string process(Backend& backend, const net::Field& envelope) {
    Store& store = backend.store;
    const auto meta = envelope["meta"];
    auto player = store.loggedIn(meta["user_id"].integer(), meta["user_sig"].text());
    require(player.has_value(), "this login is not valid");

    const int sequence = meta["trans_sig"].integer(1);
    if (auto kept = store.keptAnswer(*player, sequence))
        return std::move(*kept);
    require(!store.isOutdated(*player, sequence), "this request is too old");

    const auto request = envelope["requests"][0];
    Call call{.backend = backend, .player = *player, .params = request[1]};
    auto answer = perform(request[0].text(), call).dump();
    store.save(*player);
    store.keepAnswer(*player, sequence, answer);
    return answer;
}

} // namespace

WebAnswer answerGateway(Backend& backend, const WebRequest& request) {
    const auto call = net::remoting::readCall(request.body);
    if (!call)
        return failure(400, "this is no remoting call");
    if (call->target != "Process.action") {
        const amf::Object fault{{{"description", "no such service"}}};
        return {net::remoting::writeFault(*call, fault), net::remoting::contentType};
    }

    const amf::Value* meta = call->argument.member("meta");
    const amf::Value* sequence = meta ? meta->member("trans_sig") : nullptr;
    amf::Object result{{{"meta", amf::Object{{{"trans_sig", sequence ? *sequence : amf::Value()}}}}}};
    amf::Array response;
    try {
        const auto envelope =
            net::Field::parse(toJson(call->argument).dump(-1, ' ', false, Json::error_handler_t::replace));
        response.elements.emplace_back(backend.transaction([&] { return process(backend, envelope); }));
    } catch (const net::BadData& refusal) {
        result.members.push_back({"error", amf::Object{{{"message", refusal.what()}}}});
    }
    result.members.push_back({"response", std::move(response)});
    return {net::remoting::writeResult(*call, std::move(result)), net::remoting::contentType};
}

} // namespace localserver
