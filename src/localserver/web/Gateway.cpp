#include "localserver/actions/Actions.h"
#include "localserver/web/Routes.h"
#include "net/Remoting.h"

#include <cmath>

namespace localserver {
namespace {

namespace amf = net::amf;

/// The game's envelopes take a few kilobytes; this leaves room for any of them, and for nothing that
/// could make many workers hold much memory at once.
constexpr net::remoting::Budget envelopeBudget{.bytes = 64 << 10, .cost = 512 << 10};

Json toJson(amf::Value&& value);

Json toJson(amf::Members&& members) {
    Json object = Json::object();
    for (auto& member : members)
        object[member.name] = toJson(std::move(member.value));
    return object;
}

/// An array with named members is a map. The texts move over rather than being copied, and what a JSON
/// text could not hold reads as it would from one: a number that is not finite as null.
Json toJson(amf::Value&& value) {
    return std::visit(
        []<class T>(T&& content) -> Json {
            if constexpr (std::is_same_v<T, amf::Object>) {
                return toJson(std::move(content.members));
            } else if constexpr (std::is_same_v<T, amf::Array>) {
                if (!content.members.empty())
                    return toJson(std::move(content.members));
                Json list = Json::array();
                for (auto& element : content.elements)
                    list.push_back(toJson(std::move(element)));
                return list;
            } else if constexpr (std::is_same_v<T, std::string>) {
                return net::validUtf8(std::move(content));
            } else if constexpr (std::is_same_v<T, double>) {
                return std::isfinite(content) ? Json(content) : Json();
            } else {
                return content;
            }
        },
        std::move(value.data));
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
    auto read = net::remoting::readCall(request.body, envelopeBudget);
    if (const auto* refusal = std::get_if<net::remoting::Refusal>(&read))
        return *refusal == net::remoting::Refusal::OverBudget ? failure(413, "this call is too large")
                                                              : failure(400, "this is no remoting call");
    auto* call = std::get_if<net::remoting::Call>(&read);
    if (call->target != "Process.action") {
        const amf::Object fault{{{"description", "no such service"}}};
        return {net::remoting::writeFault(*call, fault), net::remoting::contentType};
    }

    const amf::Value* meta = call->argument.member("meta");
    const amf::Value* sequence = meta ? meta->member("trans_sig") : nullptr;
    amf::Object result{{{"meta", amf::Object{{{"trans_sig", sequence ? *sequence : amf::Value()}}}}}};
    amf::Array response;
    try {
        const auto envelope = net::Field::of(toJson(std::move(call->argument)));
        response.elements.emplace_back(backend.transaction([&] { return process(backend, envelope); }));
    } catch (const net::BadData& refusal) {
        result.members.push_back({"error", amf::Object{{{"message", refusal.what()}}}});
    }
    result.members.push_back({"response", std::move(response)});
    return {net::remoting::writeResult(*call, std::move(result)), net::remoting::contentType};
}

} // namespace localserver
