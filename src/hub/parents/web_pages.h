#pragma once

#include <functional>
#include <string>

/// Opens web addresses in the system's browser: https, or plain http to this machine, handed to the system's opener
/// as one argument, never through a shell.
namespace WebPages {

using Opener = std::function<bool(const std::string& address)>;

/// False, with a line logged, when the address is not one to open or the system cannot open it.
bool OpenInSystemBrowser(const std::string& address);
/// Puts another opener in place of the system's, such as a test's; an empty one brings the system's back.
void SetOpener(Opener opener);

}  // namespace WebPages
