#pragma once
// A thing the player does or sees, as the floor plans name it ("picture 106", "branch 13",
// "item 54", "achievement secret28"), packed into one integer so a run can list its steps
// cheaply.

#include <optional>
#include <string>

namespace Step {

enum Kind { message = 1,
            picture,
            animation,
            item,
            branch,
            achievement };

int code(Kind kind, int id);
int achievementCode(const std::string& name);      // each name gets a number of its own
std::optional<int> parse(const std::string& text); // none when the text names no known kind and id
std::string text(int code);
Kind kindOf(int code);
int idOf(int code);
// Items, pictures, branches and achievements: the steps a way up is told by in a report.
bool isLandmark(int code);

} // namespace Step
