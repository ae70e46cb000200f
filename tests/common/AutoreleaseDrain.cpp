// Linked into every test binary: objects a test autoreleased outside a running frame are still
// in the pool when the tests end; drain it then, as the main loop would at the end of a frame,
// so LeakSanitizer reports only real leaks.
#include "engine/Ref.h"

#include <gtest/gtest.h>

namespace {

class AutoreleaseDrain : public ::testing::Environment {
public:
    void TearDown() override { engine::AutoreleasePool::current().drain(); }
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new AutoreleaseDrain);

} // namespace
