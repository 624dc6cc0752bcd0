/*
 * Lets trial shots run through the game's own Shell::step and damage code against copied
 * triangles. A capture copies and indexes the sets; then, inside a ScratchScope, a flight is a run
 * of steps, perhaps ended by a strike, and restore() rewinds it. A slow step sees one cell's
 * triangles, copied to a stage and carried back if changed, while a fast step or a strike works on
 * the whole copies. The game code reaches all this through the globals world and gameRandom, which
 * the scope borrows and gives back.
 */
#include "computer/ScratchWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "combat/Explosion.h"

namespace {

// How far the grid reaches beyond the farthest corner: past it, no step of a
// shell slow enough for the cells can end inside a triangle.
constexpr float kGridMargin = kCellReach + 0.01f;

float farthestCoordinate(const std::vector<ColorTriangle> &set, float far) {
    for (const ColorTriangle &t : set)
        for (float v : {t.x0, t.y0, t.x1, t.y1, t.x2, t.y2}) far = std::max(far, std::fabs(v));
    return far;
}

// Compares bits, and relies on the six corner floats being the first members of ColorTriangle. A
// change of colour alone goes unnoticed.
bool sameCorners(const ColorTriangle &a, const ColorTriangle &b) {
    return std::memcmp(&a, &b, 6 * sizeof(float)) == 0;
}

}  // namespace

// Call it outside a ScratchScope: after a step inside one, the world's pointers lead into this
// object's own vectors, and assign must not read from the vector it fills.
void ScratchWorld::capture() {
    rocks_.assign(world.rockTriangles, world.rockTriangles + std::max(0, world.rockTriangleCount));
    trees_.assign(world.treeTriangles, world.treeTriangles + std::max(0, world.treeTriangleCount));
    capturedRocks_ = rocks_;
    capturedTrees_ = trees_;
    captured_ = random_ = gameRandom;

    const float extent = farthestCoordinate(trees_, farthestCoordinate(rocks_, 0)) + kGridMargin;
    rockCells_.build(rocks_.data(), rockCount(), extent);
    treeCells_.build(trees_.data(), treeCount(), extent);
    // Sized for the fullest cell, so gather() can write any cell's list without a bounds check or
    // an allocation.
    rockStage_.resize(size_t(rockCells_.largestCell()));
    treeStage_.resize(size_t(treeCells_.largestCell()));
    // Every triangle is changed at most once a flight, and a strike restores all.
    changedRocks_.reserve(rocks_.size());
    changedTrees_.reserve(trees_.size());
    changedRocks_.clear();
    changedTrees_.clear();
    wholeSetsChanged_ = false;
    treesHit_ = 0;
}

void ScratchWorld::restore() {
    if (wholeSetsChanged_) {
        std::copy(capturedRocks_.begin(), capturedRocks_.end(), rocks_.begin());
        std::copy(capturedTrees_.begin(), capturedTrees_.end(), trees_.begin());
    } else {
        for (int i : changedRocks_) rocks_[size_t(i)] = capturedRocks_[size_t(i)];
        for (int i : changedTrees_) trees_[size_t(i)] = capturedTrees_[size_t(i)];
    }
    changedRocks_.clear();
    changedTrees_.clear();
    wholeSetsChanged_ = false;
    treesHit_ = 0;
    random_ = captured_;
    // Inside a scope the flights draw from gameRandom itself, so rewinding only the copy would not
    // rewind the next flight.
    if (inScope_) gameRandom = random_;
}

int ScratchWorld::gather(const HitCells &cells, int cell, const std::vector<ColorTriangle> &from,
                         std::vector<ColorTriangle> &stage) {
    // Outside the grid no triangle is within a slow step's reach, so the shell sees an empty set.
    if (cell < 0) return 0;
    const int n = cells.size(cell);
    const int *index = cells.begin(cell);
    for (int i = 0; i < n; ++i) stage[size_t(i)] = from[size_t(index[i])];
    return n;
}

int ScratchWorld::scatter(const HitCells &cells, int cell, std::vector<ColorTriangle> &to,
                          const std::vector<ColorTriangle> &stage, std::vector<int> &changed) {
    if (cell < 0) return 0;
    int n = 0;
    const int *index = cells.begin(cell);
    for (int i = 0; i < cells.size(cell); ++i) {
        ColorTriangle &t = to[size_t(index[i])];
        if (sameCorners(t, stage[size_t(i)])) continue;
        t = stage[size_t(i)];
        changed.push_back(index[i]);  // within the capacity reserved at capture
        ++n;
    }
    return n;
}

int ScratchWorld::step(Shell &shell) {
    // A NaN speed fails these comparisons too, and so takes the whole-set path.
    const bool cellsHold = std::isfinite(shell.x) && std::isfinite(shell.y) && std::fabs(shell.vx) < kCellReach &&
                           std::fabs(shell.vy) < kCellReach;
    if (!cellsHold) {
        world.rockTriangles = rocks_.data();
        world.rockTriangleCount = rockCount();
        world.treeTriangles = trees_.data();
        world.treeTriangleCount = treeCount();
        wholeSetsChanged_ = true;
        const int result = shell.step();
        // Counted afresh against the capture, so trees removed earlier in the flight are included
        // but not added twice.
        treesHit_ = 0;
        for (size_t i = 0; i < trees_.size(); ++i)
            if (!sameCorners(trees_[i], capturedTrees_[i])) ++treesHit_;
        return result;
    }

    // The two sets may have cells of their own in one grid: the same cell index.
    const int cell = rockCells_.cellAt(shell.x, shell.y);
    world.rockTriangles = rockStage_.data();
    world.rockTriangleCount = gather(rockCells_, cell, rocks_, rockStage_);
    world.treeTriangles = treeStage_.data();
    world.treeTriangleCount = gather(treeCells_, cell, trees_, treeStage_);
    const int result = shell.step();
    treesHit_ += scatter(treeCells_, cell, trees_, treeStage_, changedTrees_);
    // Trees are compared after each staged step whatever the result; rocks only when the result
    // says one was hit, which spares the other steps the work.
    if (result == kShellHitRock) scatter(rockCells_, cell, rocks_, rockStage_, changedRocks_);
    return result;
}

void ScratchWorld::strike(float x, float y) {
    world.rockTriangles = rocks_.data();
    world.rockTriangleCount = rockCount();
    world.treeTriangles = trees_.data();
    world.treeTriangleCount = treeCount();
    wholeSetsChanged_ = true;
    damageWorldAround(x, y);
}

// The initialisers save the real fields before the body replaces any. The triangle pointers stay
// real until the first step() or strike() redirects them.
ScratchScope::ScratchScope(ScratchWorld &scratch)
    : scratch_(scratch),
      rocks_(world.rockTriangles),
      trees_(world.treeTriangles),
      rockCount_(world.rockTriangleCount),
      treeCount_(world.treeTriangleCount),
      rim_(world.rimVertices),
      rimCount_(world.rimVertexCount),
      clouds_(world.clouds),
      cloudCount_(world.cloudCount),
      sounds_(world.sounds),
      random_(gameRandom) {
    world.rimVertices = nullptr;
    world.rimVertexCount = 0;
    world.clouds = nullptr;
    world.cloudCount = 0;
    world.sounds = SoundBank{};
    gameRandom = scratch.random_;
    scratch.inScope_ = true;
}

ScratchScope::~ScratchScope() {
    // Saved before gameRandom is overwritten below, so a later scope carries on from where these
    // flights left the generator.
    scratch_.random_ = gameRandom;
    scratch_.inScope_ = false;
    gameRandom = random_;
    world.sounds = sounds_;
    world.cloudCount = cloudCount_;
    world.clouds = clouds_;
    world.rimVertexCount = rimCount_;
    world.rimVertices = rim_;
    world.treeTriangleCount = treeCount_;
    world.treeTriangles = trees_;
    world.rockTriangleCount = rockCount_;
    world.rockTriangles = rocks_;
}
