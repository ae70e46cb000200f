#pragma once
// A reference-counted boxed text, for containers of Ref objects.

#include <string>

#include "engine/Ref.h"

namespace engine {

class String : public Ref {
public:
    static String* create(const std::string& text) { return createAutoreleased<String>(text); } // autoreleased box
    bool init(const std::string& text)
    {
        text_ = text;
        return true;
    }
    const std::string& getString() const { return text_; }   // the boxed text
    const char* getCString() const { return text_.c_str(); } // the boxed text as a C string
    int intValue() const;                                    // the text as a number (0 when not numeric)

private:
    std::string text_;
};

} // namespace engine
