#include "world/Sky.h"

#include <GL/gl.h>

#include <cmath>

#include "shell/Random.h"
#include "shell/World.h"

namespace {

constexpr int kStarCount = 150;
constexpr float kStarFieldWidth = 6;  // stars fill the square -3..3 around the planet

// The glow ring: a strip between an inner and an outer circle, 26 steps a turn.
constexpr int kGlowVertexCount = 28;           // two past 26, so the strip closes
constexpr float kGlowStep = 0.24166098f;       // 2 pi / 26 as a float
constexpr float kGlowInnerRadius = 0.4f;
constexpr float kGlowOuterRadius = 1.9f;

}  // namespace

// ---------------------------------------------------------------------------
// Scatters the stars: three draws each, x, y, then the grey level.
void generateStars(Star **stars, int *count) {
    *count = kStarCount;
    *stars = new Star[kStarCount];
    for (int i = 0; i < kStarCount; ++i) {
        Star &star = (*stars)[i];
        star.position.x = (double(randomUnit()) - 0.5f) * kStarFieldWidth;
        star.position.y = (double(randomUnit()) - 0.5f) * kStarFieldWidth;
        const float grey = randomUnit();
        star.red = star.green = star.blue = grey;
    }
}

// ---------------------------------------------------------------------------
// First drawing of the frame: the stars, then the glow ring added over them.
// Leaves the depth test on and blending off, which the ocean relies on.
void drawSky() {
    glBegin(GL_POINTS);
    for (int i = 0; i < world.starCount; ++i) {
        const Star &star = world.stars[i];
        glColor3f(star.red, star.green, star.blue);
        glVertex2f(star.position.x, star.position.y);
    }
    glEnd();

    // The ring adds light: bright blue at the inner circle, nothing at the outer.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBegin(GL_TRIANGLE_STRIP);
    for (int k = 0; k < kGlowVertexCount; ++k) {
        const double angle = double(kGlowStep) * k;
        double radius;
        if (k % 2 == 0) {
            glColor4f(0.6f, 0.6f, 1, 1);
            radius = kGlowInnerRadius;
        } else {
            glColor4f(0, 0, 0, 0);
            radius = kGlowOuterRadius;
        }
        glVertex2f(radius * std::sin(angle), radius * std::cos(angle));
    }
    glEnd();
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
}
