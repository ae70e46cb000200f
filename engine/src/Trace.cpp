/*
 * Hands trace events to one shared sink; with none installed, or an empty one set, emit() does
 * nothing.
 */
#include "engine/Trace.h"

namespace engine {

namespace {
Trace::Sink& sink()
{
    static Trace::Sink installed;
    return installed;
}
} // namespace

void Trace::setSink(Sink newSink) { sink() = std::move(newSink); }

bool Trace::enabled() { return static_cast<bool>(sink()); }

void Trace::emit(const std::string& kind, const ValueMap& fields)
{
    if (sink())
        sink()(kind, fields);
}

} // namespace engine
