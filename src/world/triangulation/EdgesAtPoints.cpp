/*
 * Threads each edge into the lists of both its end points: an edge becomes two links, spliced in
 * or out by index in arrays that all the lists share.
 */
#include "world/triangulation/EdgesAtPoints.h"

#include <cstddef>

// ---------------------------------------------------------------------------
// The links are left uncleared: each is set when its edge is added.
EdgesAtPoints::EdgesAtPoints(int points, int edges)
    : head_(points, -1), next_(new int[2 * size_t(edges)]), previous_(new int[2 * size_t(edges)]) {}

// ---------------------------------------------------------------------------
void EdgesAtPoints::add(int edge, int a, int b) {
    // Edge 3 gets links 6 and 7; halving either gives 3 back.
    link(2 * edge, a);
    link(2 * edge + 1, b);
}

// ---------------------------------------------------------------------------
void EdgesAtPoints::remove(int edge, int a, int b) {
    unlink(2 * edge, a);
    unlink(2 * edge + 1, b);
}

// ---------------------------------------------------------------------------
void EdgesAtPoints::link(int link, int point) {
    // Read the old head before it is overwritten below.
    next_[link] = head_[point];
    previous_[link] = -1;
    if (head_[point] != -1) previous_[head_[point]] = link;
    head_[point] = link;
}

// ---------------------------------------------------------------------------
void EdgesAtPoints::unlink(int link, int point) {
    if (previous_[link] != -1) {
        next_[previous_[link]] = next_[link];
    } else {
        // Only a first link uses point, so a and b must come in the order given to add.
        head_[point] = next_[link];
    }
    if (next_[link] != -1) previous_[next_[link]] = previous_[link];
}
