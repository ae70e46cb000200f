#pragma once
// The stage and the overlays call a floor script through these, so that the id it is
// answering is known while it does: when the script appends nothing for it (an event, item or
// branch id the floor does not know), debug builds emit a "script-unknown-id" trace
// {floor, call ("event", "item" or "branch"), id}. Release builds keep doing nothing, as the
// script itself does.

namespace Kelo {

class GameEventModuleDelegate;
class GameEventStageAbstract;

class ScriptCall {
public:
    static void event(GameEventStageAbstract* script, int eventId);    // launch: the hero has reached a tapped object
    static void item(GameEventStageAbstract* script, int itemId);      // launchItemDetail: an item of the strip was tapped
    static void branch(GameEventModuleDelegate* script, int branchId); // launchBranchEvent: an overlay reports a choice

    // Called by the script when it appended nothing for the call being answered.
    static void traceNothingAppended(int floor);

    static void setTraces(bool traces); // whether such ids are traced (debug builds: yes)
    static bool traces();

private:
    ScriptCall(const char* call, int id);
    ~ScriptCall();
    ScriptCall(const ScriptCall&) = delete;
    ScriptCall& operator=(const ScriptCall&) = delete;

    const char* call_;
    int id_;
    const ScriptCall* outer_; // the call this one runs inside, if any
};

} // namespace Kelo
