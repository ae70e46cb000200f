// An overlay that reaches past the layout and pictures of the stage.
#include "stage/StageLayout.h"
#include "stage/Stage.h"
