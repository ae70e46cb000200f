#pragma once
// Reference counting for engine objects.
//
// Objects start with one reference. `autorelease()` hands that reference to the
// current AutoreleasePool, which drops it at the end of the frame; whoever wants
// the object to live longer retains it (a parent node retains its children).

#include <cstddef>
#include <new>
#include <utility>
#include <vector>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();      // adds one reference
    void release();     // drops one reference; deletes the object at zero
    Ref* autorelease(); // drops one reference at the end of the current frame
    unsigned getReferenceCount() const { return referenceCount_; }

    static std::size_t liveCount(); // number of Ref objects alive in the process (leak checks)

protected:
    Ref();
    virtual ~Ref();

private:
    unsigned referenceCount_ = 1;
};

// Holds the references that `autorelease()` deferred; the main loop drains it once per frame.
class AutoreleasePool {
public:
    static AutoreleasePool& current(); // the process-wide pool
    void add(Ref* object);             // defers one release of object
    void drain();                      // performs every deferred release
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

// A retaining smart pointer to a Ref-derived object.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object)
    {
        if (object_)
            object_->retain();
    } // retains object
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~RefPtr() { reset(); }
    RefPtr& operator=(RefPtr other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }

    void reset()
    {
        if (object_)
            std::exchange(object_, nullptr)->release();
    } // releases the object
    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const RefPtr& other) const { return object_ == other.object_; }
    bool operator!=(const RefPtr& other) const { return object_ != other.object_; }

private:
    T* object_ = nullptr;
};

// Hands a new object's first reference to the pool and returns it, for constructions that cannot fail.
template <class T>
T* autoreleased(T* object)
{
    object->autorelease();
    return object;
}

// Ends a two-step construction: returns the new object autoreleased when its init step
// succeeded (ok), otherwise destroys it and returns nullptr.
template <class T>
T* autoreleasedIf(T* object, bool ok)
{
    if (ok)
        return autoreleased(object);
    object->release(); // the only reference: destroys it
    return nullptr;
}

// The two-step construction every engine and game class uses: constructs T, runs
// `init(args...)`, and returns the object autoreleased, or nullptr when init fails.
template <class T, class... Args>
T* createAutoreleased(Args&&... args)
{
    T* object = new (std::nothrow) T();
    return object ? autoreleasedIf(object, object->init(std::forward<Args>(args)...)) : nullptr;
}

} // namespace engine
