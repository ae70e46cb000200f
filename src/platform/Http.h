#pragma once
// Fire-and-forget GET requests on the engine's HTTP client: the transfer runs on the
// client's worker thread, the reply is ignored, nothing is retried.

#include <string>

namespace Kelo {

class Http {
public:
    // Sends one GET and returns at once. While no backend has been installed (the engine's
    // null one), installs the libcurl client first, so tests and the runner can install theirs.
    static void get(const char* url);
};

} // namespace Kelo
