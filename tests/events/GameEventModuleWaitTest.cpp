// The wait module: one advance of the queue when the time is up, and only one.

#include "ModuleFixture.h"

#include "modules/GameEventModuleWait.h"

class WaitTest : public ModuleFixture {
protected:
    void SetUp() override
    {
        ModuleFixture::SetUp();
        wait = Kelo::GameEventModuleWait::create();
        wait->delegate = &script;
        scene->addChild(wait.get(), 0, 15);
    }

    engine::RefPtr<Kelo::GameEventModuleWait> wait;
};

TEST_F(WaitTest, AdvancesTheQueueOnceWhenTheTimeIsUp)
{
    wait->wait(0.5f);
    // 29 ticks are 0.483 s, just short of 0.5 s; two more make 0.517 s.
    step(29);
    EXPECT_EQ(script.advances, 0);
    step(2);
    EXPECT_EQ(script.advances, 1);
    step(60);
    EXPECT_EQ(script.advances, 1);
}

TEST_F(WaitTest, ZeroSecondsAdvancesOnTheNextTick)
{
    // Even zero seconds waits for a tick, so the advance does not happen inside the call itself.
    wait->wait(0);
    EXPECT_EQ(script.advances, 0);
    step();
    EXPECT_EQ(script.advances, 1);
}

TEST_F(WaitTest, SecondWaitReplacesThePendingOne)
{
    wait->wait(1);
    wait->wait(0.2f);
    // 13 ticks pass 0.2 s. The 120 that follow run well beyond the first wait's 1 s, so a leftover
    // timer would show as a second advance.
    step(13);
    EXPECT_EQ(script.advances, 1);
    step(120);
    EXPECT_EQ(script.advances, 1);
}
