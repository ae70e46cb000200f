/*
 * Checks how reference counted objects begin and end: new ones go to the current AutoreleasePool,
 * drain releases them, and a RefPtr keeps one alive beyond that. Live objects are compared with
 * the count at the start of a test, so others that already exist do not matter.
 */
#include "engine/Ref.h"

#include <gtest/gtest.h>

namespace {

class Probe : public engine::Ref {
public:
    bool init() { return true; }
};

class Failing : public engine::Ref {
public:
    bool init() { return false; }
};

TEST(Ref, AutoreleasedObjectDiesWhenThePoolDrains)
{
    const auto before = engine::Ref::liveCount();
    engine::createAutoreleased<Probe>();
    EXPECT_EQ(engine::Ref::liveCount(), before + 1);
    engine::AutoreleasePool::current().drain();
    EXPECT_EQ(engine::Ref::liveCount(), before);
}

TEST(Ref, RetainedObjectOutlivesTheFrame)
{
    const auto before = engine::Ref::liveCount();
    {
        engine::RefPtr<Probe> holder(engine::createAutoreleased<Probe>());
        engine::AutoreleasePool::current().drain();
        // The pool has given up its reference, so the one left is the holder's.
        EXPECT_EQ(holder->getReferenceCount(), 1u);
        EXPECT_EQ(engine::Ref::liveCount(), before + 1);
    }
    EXPECT_EQ(engine::Ref::liveCount(), before);
}

TEST(Ref, FailedInitYieldsNothing)
{
    const auto before = engine::Ref::liveCount();
    EXPECT_EQ(engine::createAutoreleased<Failing>(), nullptr);
    // The count is back without a drain: the failed object is destroyed at once.
    EXPECT_EQ(engine::Ref::liveCount(), before);
}

TEST(Ref, EndingATwoStepConstructionKeepsOnlyWhatInitialised)
{
    engine::AutoreleasePool& pool = engine::AutoreleasePool::current();
    // Empties the shared pool so that its size can be compared with exact numbers below.
    pool.drain();
    const auto before = engine::Ref::liveCount();
    EXPECT_EQ(engine::autoreleasedIf(new Probe(), false), nullptr);
    EXPECT_EQ(engine::Ref::liveCount(), before);
    EXPECT_EQ(pool.size(), 0u);

    Probe* kept = engine::autoreleasedIf(new Probe(), true);
    ASSERT_NE(kept, nullptr);
    // This single reference belongs to the pool, so the drain below destroys the object and kept
    // must not be used after it.
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    EXPECT_EQ(pool.size(), 1u);
    pool.drain();
    EXPECT_EQ(engine::Ref::liveCount(), before);
}

} // namespace
