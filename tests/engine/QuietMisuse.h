#pragma once
// Lets a test misuse the engine on purpose: the reports are still traced, but a debug build is
// not stopped by them while the object lives.

#include "engine/Misuse.h"

class QuietMisuse {
public:
    QuietMisuse() : wasFatal_(engine::Misuse::isFatal()) { engine::Misuse::setFatal(false); }
    ~QuietMisuse() { engine::Misuse::setFatal(wasFatal_); }
    QuietMisuse(const QuietMisuse&) = delete;
    QuietMisuse& operator=(const QuietMisuse&) = delete;

private:
    bool wasFatal_;
};
