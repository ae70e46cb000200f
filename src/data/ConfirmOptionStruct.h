#pragma once
// One choice of a yes/no question.

#include <string>

namespace Kelo {

struct ConfirmOptionStruct {
    std::string label;    // the caption
    int eventId = 0;      // > 0 the branch event launched when chosen
    bool dismiss = false; // choosing closes the question
    int size = 0;         // caption font size in points
};

} // namespace Kelo
