#pragma once
// A two-choice question.

#include "data/ConfirmOptionStruct.h"

namespace Kelo {

struct ConfirmStruct {
    int confirmId = -1; // -1 nothing to show
    ConfirmOptionStruct affirmative;
    ConfirmOptionStruct negative;
};

} // namespace Kelo
