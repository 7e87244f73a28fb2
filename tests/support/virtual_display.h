#pragma once

#include "support/process.h"

/// An X server with no screen behind it. Throws when it does not start.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::string& size = "1280x800");

    /// As DISPLAY takes it.
    const std::string& Name() const { return _name; }

private:
    Process _server;
    std::string _name;
};
