#pragma once

#include "net/Amf.h"
#include "net/Http.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// Both ends of a remoting call: version 3 packets with one message each. No reader here throws,
/// whatever the bytes.
namespace net::remoting {

inline constexpr const char* contentType = "application/x-amf";

/// The POST that calls the service method `target` with one argument in AMF3.
HttpRequest makeCall(const std::string& gateway, const std::string& target, const amf::Value& argument);

struct Answer {
    enum class Kind {
        Result, ///< came on ".../onResult"
        Fault,  ///< came on ".../onStatus"
        Broken, ///< no answer, an HTTP error, or bytes that are no answer packet
    };
    Kind kind = Kind::Broken;
    amf::Value value;
};

Answer readAnswer(const HttpResponse& response);

struct Call {
    std::string target;
    /// What the answer's target begins with, such as "/1".
    std::string responseUri;
    amf::Value argument;
};

/// What reading one call may take: the bytes of its packet, and the cost of decoding it (bytes read plus
/// bytes built, as `amf::Input` counts them).
struct Budget {
    std::size_t bytes = 0;
    std::size_t cost = 0;
};

/// Why a packet gives no call.
enum class Refusal { Malformed, OverBudget };

std::optional<Call> readCall(std::string_view packet);
/// Refuses a packet that is larger than the budget before reading any of it, and stops reading one whose
/// cost passes it.
std::variant<Call, Refusal> readCall(std::string_view packet, const Budget& budget);
std::string writeResult(const Call& call, const amf::Value& result);
std::string writeFault(const Call& call, const amf::Value& fault);

} // namespace net::remoting
