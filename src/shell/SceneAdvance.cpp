#include "shell/SceneAdvance.h"

#include "combat/Team.h"
#include "shell/World.h"
#include "world/Clouds.h"
#include "world/OceanRim.h"

// The sky and the two triangle sets change nothing when drawn: they have no
// counterpart here.
void advanceScene() {
    stepRim();
    world.team->advance();
    advanceClouds();
}
