#pragma once

#include <string>

namespace device {

class Links {
public:
    virtual ~Links() = default;

    /// Opens a web or store address outside the game.
    virtual void open(const std::string& url) = 0;
};

} // namespace device
