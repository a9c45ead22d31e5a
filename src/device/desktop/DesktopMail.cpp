#include "device/desktop/DesktopMail.h"

#include "device/desktop/Desktop.h"
#include "net/Query.h"

namespace device {

namespace {

constexpr const char* composer = "xdg-email";

std::string encodeAddress(const std::string& address) {
    const std::size_t at = address.rfind('@');
    if (at == std::string::npos)
        return net::percentEncode(address);
    return net::percentEncode(address.substr(0, at)) + "@" + net::percentEncode(address.substr(at + 1));
}

} // namespace

bool DesktopMail::canSend() {
    return desktop_.hasProgram(composer);
}

void DesktopMail::compose(const MailDraft& draft) {
    // As one encoded address, no text of the draft can pass for an option or a further header.
    std::string recipients;
    for (const std::string& recipient : draft.recipients)
        recipients += (recipients.empty() ? "" : ",") + encodeAddress(recipient);
    const std::string fields = net::encodeQuery({{"subject", draft.subject}, {"body", draft.body}});
    desktop_.launch(composer, "mailto:" + recipients + "?" + fields);
}

} // namespace device
