#pragma once
// A slot in which the drawing backend keeps what it builds for an object
// (an uploaded texture, a rendered text); the object owns and frees it.

#include <memory>

namespace engine {

class BackendData {
public:
    virtual ~BackendData() = default;
};

class BackendSlot {
public:
    BackendData* get() const { return data_.get(); }                         // the backend's data, or nullptr
    void set(std::unique_ptr<BackendData> data) { data_ = std::move(data); } // replaces it
    void reset() { data_.reset(); }                                          // drops it (the backend rebuilds on demand)

private:
    std::unique_ptr<BackendData> data_;
};

} // namespace engine
