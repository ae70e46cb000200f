#pragma once
// Runs the director without drawing, as fast as the machine allows.

#include <functional>

namespace engine {

class HeadlessLoop {
public:
    // Runs up to maxSteps steps; stops early when keepGoing (checked before each step) returns false.
    // Returns the number of steps run. No render hook is called.
    static unsigned run(unsigned maxSteps, const std::function<bool()>& keepGoing = nullptr);
};

} // namespace engine
