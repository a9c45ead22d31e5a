#include "net/Remoting.h"

#include "net/amf/Amf0Reader.h"
#include "net/amf/Output.h"

namespace net::remoting {
namespace {

constexpr std::uint16_t packetVersion = 3;
constexpr std::size_t maxResponseUri = 255;
constexpr const char* resultSuffix = "/onResult";
constexpr const char* faultSuffix = "/onStatus";

struct Message {
    std::string target;
    std::string responseUri;
    amf::Value body;
};

/// Reads a header's or a message's value. Its stated length is passed over, as writers may leave it open.
amf::Value readBody(amf::Input& input) {
    input.u32();
    return amf::Amf0Reader(input).read();
}

void skipHeaders(amf::Input& input) {
    for (int left = input.u16(); left > 0; --left) {
        input.shortText(); // the name
        input.u8();        // whether it must be understood
        readBody(input);
    }
}

/// Throws `amf::Malformed`, or `amf::TooCostly` once the cost passes `costLimit`.
Message readFirstMessage(std::string_view packet, std::size_t costLimit) {
    amf::Input input(packet, costLimit);
    if (input.u16() > packetVersion)
        throw amf::Malformed("a later version");
    skipHeaders(input);
    if (const int messages = input.u16(); messages == 0)
        throw amf::Malformed("no message");
    Message message;
    message.target = input.shortText();
    message.responseUri = input.shortText();
    message.body = readBody(input);
    return message;
}

std::string writePacket(std::string_view target, std::string_view responseUri, const amf::Output& body) {
    amf::Output head;
    head.u16(packetVersion);
    head.u16(0); // headers
    head.u16(1); // messages
    head.shortText(target);
    head.shortText(responseUri);
    head.u32(static_cast<std::uint32_t>(body.bytes().size()));
    return head.bytes() + body.bytes();
}

std::string writeAnswer(const std::string& target, const amf::Value& value) {
    amf::Output body;
    body.mark(amf::Marker0::SwitchToAmf3);
    body.amf3(value);
    return writePacket(target, "null", body);
}

} // namespace

HttpRequest makeCall(const std::string& gateway, const std::string& target, const amf::Value& argument) {
    // The list of arguments is an AMF0 array, whatever the encoding of the arguments in it.
    amf::Output body;
    body.mark(amf::Marker0::StrictArray);
    body.u32(1);
    body.mark(amf::Marker0::SwitchToAmf3);
    body.amf3(argument);
    return {Method::Post, gateway, writePacket(target, "/1", body), contentType};
}

Answer readAnswer(const HttpResponse& response) {
    if (!response.ok())
        return {};
    try {
        auto message = readFirstMessage(response.body, amf::Input::maxCost);
        if (message.target.ends_with(resultSuffix))
            return {Answer::Kind::Result, std::move(message.body)};
        if (message.target.ends_with(faultSuffix))
            return {Answer::Kind::Fault, std::move(message.body)};
    } catch (const amf::Malformed&) {
    }
    return {};
}

std::optional<Call> readCall(std::string_view packet) {
    auto call = readCall(packet, {.bytes = packet.size(), .cost = amf::Input::maxCost});
    if (auto* read = std::get_if<Call>(&call))
        return std::move(*read);
    return std::nullopt;
}

std::variant<Call, Refusal> readCall(std::string_view packet, const Budget& budget) {
    if (packet.size() > budget.bytes)
        return Refusal::OverBudget;
    try {
        auto message = readFirstMessage(packet, budget.cost);
        amf::Value* argument = message.body.element(0);
        if (!argument || message.responseUri.size() > maxResponseUri)
            return Refusal::Malformed;
        return Call{std::move(message.target), std::move(message.responseUri), std::move(*argument)};
    } catch (const amf::TooCostly&) {
        return Refusal::OverBudget;
    } catch (const amf::Malformed&) {
        return Refusal::Malformed;
    }
}

std::string writeResult(const Call& call, const amf::Value& result) {
    return writeAnswer(call.responseUri + resultSuffix, result);
}

std::string writeFault(const Call& call, const amf::Value& fault) {
    return writeAnswer(call.responseUri + faultSuffix, fault);
}

} // namespace net::remoting
