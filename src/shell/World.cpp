/*
 * Defines the game's single state record, has the generators fill its arrays, adds the Team, and
 * later releases them all, nulling the pointers and zeroing the counts so that a second release
 * frees nothing.
 */
#include "shell/World.h"

#include "combat/Team.h"
#include "world/Clouds.h"
#include "world/OceanRim.h"
#include "world/RockCrust.h"
#include "world/Sky.h"
#include "world/Trees.h"

World world;

void generateWorld() {
    generateRockCrust(&world.rockTriangles, &world.rockTriangleCount);
    generateTrees(&world.treeTriangles, &world.treeTriangleCount);
    generateStars(&world.stars, &world.starCount);
    generateClouds(&world.clouds, &world.cloudCount);
    generateRim(&world.rimVertices, &world.rimVertexCount);
    world.team = new Team();
}

void freeWorld() {
    delete[] world.rockTriangles;
    delete[] world.treeTriangles;
    delete[] world.stars;
    delete[] world.clouds;
    delete[] world.rimVertices;
    world.rockTriangles = nullptr;
    world.treeTriangles = nullptr;
    world.stars = nullptr;
    world.clouds = nullptr;
    // Only borrows the address in clouds, so it is cleared, not deleted; left set, it could match
    // a later array allocated at the same address.
    world.cloudOutlinesBehind = nullptr;
    world.rimVertices = nullptr;
    world.rockTriangleCount = world.treeTriangleCount = world.starCount = 0;
    world.cloudCount = world.rimVertexCount = 0;
    delete world.team;
    world.team = nullptr;
}
