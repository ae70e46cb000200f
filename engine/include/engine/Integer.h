#pragma once
// A reference-counted boxed integer, for containers of Ref objects.

#include "engine/Ref.h"

namespace engine {

class Integer : public Ref {
public:
    static Integer* create(int value) { return createAutoreleased<Integer>(value); } // autoreleased box
    bool init(int value)
    {
        value_ = value;
        return true;
    }
    int getValue() const { return value_; } // the boxed number

private:
    int value_ = 0;
};

} // namespace engine
