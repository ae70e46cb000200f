// A scene that reaches into the queue of events.
#include "events/GameEventHandler.h"
#include "stage/Stage.h"
