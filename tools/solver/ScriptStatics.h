#pragma once
// The floor scripts that remember part of their progress in class statics rather than in
// the saved flags. The solver saves and restores them with every state it visits.

#include <vector>

namespace ScriptStatics {

std::vector<int> save(int floor);                          // empty for a floor without statics
void restore(int floor, const std::vector<int>& values);

} // namespace ScriptStatics
