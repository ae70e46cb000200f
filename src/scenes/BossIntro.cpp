#include "scenes/BossIntro.h"

#include "scenes/Whacamole.h"
#include "stage/StageLayout.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AudioEngine.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/Transition.h"

#include <vector>

namespace {

constexpr int actorZ = 500;
constexpr int statueZ = 501;
constexpr int whiteZ = 1000;
constexpr GLubyte_t_placeholder = 0;

} // namespace
