// Opening a web address in the desktop's browser. Only http and https addresses are handed on: the
// desktop's open action would just as well run a file or a program, so anything else (an empty
// value included) is ignored. Tests install a recorder in place of the desktop.
#pragma once

#include <string>
#include <string_view>

namespace client {

class WebOpener {
public:
    virtual ~WebOpener() = default;
    // Receives only addresses that passed IsWebAddress.
    virtual void Open(std::string_view address) = 0;
};

// True for an absolute http:// or https:// address with a host (letter case of the scheme ignored),
// taken as it stands: blanks around it make it no address.
bool IsWebAddress(std::string_view address);

// Cuts the blanks around `text` (Windows-1252), then opens what is left when it is a web address;
// false when it was ignored. The opener receives exactly the text that passed the check.
bool OpenWebAddress(std::string_view text);

// Installs `opener` (not owned) or, with nullptr, the desktop again.
void SetWebOpener(WebOpener* opener);

} // namespace client
