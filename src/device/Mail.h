#pragma once

#include <string>
#include <vector>

namespace device {

struct MailDraft {
    std::string subject;
    std::vector<std::string> recipients;
    /// Plain text.
    std::string body;
};

class Mail {
public:
    virtual ~Mail() = default;

    virtual bool canSend() = 0;
    virtual void compose(const MailDraft& draft) = 0;
};

} // namespace device
