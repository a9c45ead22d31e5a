#pragma once

#include "device/Mail.h"

namespace device {

class Desktop;

/// Hands a draft to the user's mail program.
class DesktopMail : public Mail {
public:
    explicit DesktopMail(Desktop& desktop) : desktop_(desktop) {}

    bool canSend() override;
    void compose(const MailDraft& draft) override;

private:
    Desktop& desktop_;
};

} // namespace device
