/*
 * Counts references inside the object, which deletes itself at zero, and tallies live objects
 * atomically. The pool defers releases until drain.
 */
#include "engine/Ref.h"

#include <atomic>
#include <cassert>

namespace engine {

namespace {
std::atomic<std::size_t> liveObjects{0};
}

Ref::Ref() { ++liveObjects; }

Ref::~Ref() { --liveObjects; }

void Ref::retain()
{
    assert(referenceCount_ > 0);
    ++referenceCount_;
}

void Ref::release()
{
    assert(referenceCount_ > 0);
    if (--referenceCount_ == 0)
        delete this;
}

Ref* Ref::autorelease()
{
    // The count stays unchanged; each add is matched by one release in drain.
    AutoreleasePool::current().add(this);
    return this;
}

std::size_t Ref::liveCount() { return liveObjects.load(); }

AutoreleasePool& AutoreleasePool::current()
{
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object) { objects_.push_back(object); }

void AutoreleasePool::drain()
{
    // A release may destroy an object whose destructor autoreleases others; keep draining.
    while (!objects_.empty()) {
        // Objects added during a release go into the emptied objects_, so the loop's iterators
        // stay valid.
        std::vector<Ref*> batch;
        batch.swap(objects_);
        for (Ref* object : batch)
            object->release();
    }
}

} // namespace engine
