/*
 * Reads text as an int by Value's rules, so unreadable text gives 0.
 */
#include "engine/String.h"

#include "engine/Value.h"

namespace engine {

int String::intValue() const { return Value(text_).asInt(); }

} // namespace engine
