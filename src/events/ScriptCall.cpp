#include "events/ScriptCall.h"

#include "engine/Trace.h"
#include "events/GameEventModuleDelegate.h"
#include "events/GameEventStageAbstract.h"

namespace Kelo {

namespace {

#ifdef NDEBUG
bool tracing = false;
#else
bool tracing = true;
#endif

const ScriptCall* answering = nullptr; // the innermost call being answered

} // namespace

ScriptCall::ScriptCall(const char* call, int id) : call_(call), id_(id), outer_(answering)
{
    answering = this;
}

ScriptCall::~ScriptCall()
{
    answering = outer_;
}

void ScriptCall::event(GameEventStageAbstract* script, int eventId)
{
    const ScriptCall call("event", eventId);
    script->launch(eventId);
}

void ScriptCall::item(GameEventStageAbstract* script, int itemId)
{
    const ScriptCall call("item", itemId);
    script->launchItemDetail(itemId);
}

void ScriptCall::branch(GameEventModuleDelegate* script, int branchId)
{
    const ScriptCall call("branch", branchId);
    script->launchBranchEvent(branchId);
}

void ScriptCall::traceNothingAppended(int floor)
{
    if (!tracing || !answering)
        return;
    engine::Trace::emit("script-unknown-id", engine::ValueMap{{"floor", engine::Value(floor)},
                                                              {"call", engine::Value(answering->call_)},
                                                              {"id", engine::Value(answering->id_)}});
}

void ScriptCall::setTraces(bool traces)
{
    tracing = traces;
}

bool ScriptCall::traces()
{
    return tracing;
}

} // namespace Kelo
