/*
 * Starts Xvfb, which picks a free display itself and writes its number to the output.
 */
#include "support/virtual_display.h"

VirtualDisplay::VirtualDisplay(const std::string& size)
    : _server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", size + "x24"}) {
    // The newline shows that the number is complete.
    Eventually([&] { return _server.Output().ends_with('\n') || !_server.IsRunning(); });
    if (!_server.IsRunning()) throw std::runtime_error("Xvfb does not start: " + _server.Errors());
    // stoi stops at the newline, so "99\n" becomes ":99".
    _name = ":" + std::to_string(std::stoi(_server.Output()));
}
