#include "ScriptIdRecorder.h"

namespace {

// Effect kinds whose second argument is an object on the field (the others take a tag or nothing).
bool effectNamesAnObject(int kind)
{
    return kind == 1 || kind == 2 || kind == 5 || kind == 6;
}

} // namespace

void ScriptIdRecorder::startRun(int item)
{
    selectedItem = item;
    calls = 0;
    itemAsked = false;
    ended = false;
}

Kelo::GameObjectStruct ScriptIdRecorder::getHeroStruct()
{
    Kelo::GameObjectStruct hero;
    hero.objectId = 0;
    return hero;
}

void ScriptIdRecorder::runSpecificEffect(int kind, int objectId)
{
    ++calls;
    if (effectNamesAnObject(kind)) {
        note("objects", objectId);
    }
}

void ScriptIdRecorder::note(const char* kind, int id)
{
    ++calls;
    ids[kind].insert(id);
}

void ScriptIdRecorder::sound(const char* file)
{
    ++calls;
    if (file != nullptr) {
        sounds.insert(file);
    }
}

void ScriptIdRecorder::end()
{
    ++calls;
    ended = true;
}
