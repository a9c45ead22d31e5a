#pragma once

#include "device/Links.h"

namespace device {

class Desktop;

/// Opens web, store and mail addresses, and refuses all else: addresses come from the server, and the
/// desktop would as readily open a local file or run a program.
class DesktopLinks : public Links {
public:
    explicit DesktopLinks(Desktop& desktop) : desktop_(desktop) {}

    void open(const std::string& url) override;

private:
    Desktop& desktop_;
};

} // namespace device
