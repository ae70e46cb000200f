#include "engine/Application.h"

#include <gtest/gtest.h>

using engine::Application;
using engine::Platform;

namespace {
class SampleApplication : public Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
};
} // namespace

TEST(ApplicationTest, TheLiveObjectAndTheTargetPlatform)
{
    {
        SampleApplication app;
        EXPECT_EQ(Application::getInstance(), &app);
        EXPECT_TRUE(Application::getInstance()->applicationDidFinishLaunching());
        Application::getInstance()->applicationDidEnterBackground(); // default hooks do nothing
        Application::getInstance()->applicationWillEnterForeground();
    }
    EXPECT_EQ(Application::getInstance(), nullptr);

    EXPECT_EQ(Application::getTargetPlatform(), Platform::ANDROID);
    Application::setTargetPlatform(Platform::IPAD);
    EXPECT_EQ(Application::getTargetPlatform(), Platform::IPAD);
    Application::setTargetPlatform(Platform::ANDROID);
}
