#pragma once
// The floor scripts that remember part of their progress in class statics rather than in
// the saved flags. The solver saves and restores them with every state it visits.

#include <vector>

namespace ScriptStatics {

// Empty for a floor without statics; `choosing` while an overlay waits for a choice.
std::vector<int> save(int floor, bool choosing);
void restore(int floor, const std::vector<int>& values);

} // namespace ScriptStatics
