#include "combat/AimMarker.h"

#include <GL/gl.h>

#include <cmath>

#include "shell/ExactArithmetic.h"

namespace {
constexpr float kPhaseStep = 0.1f;  // radians per frame: one bob in about 63 frames
}

// A red arrowhead whose tip bobs along D around A, pointing back along -D.
void AimMarker::draw(float ax, float ay, float dx, float dy) {
    const double s = std::sin(double(phase));
    const double tx = ax + s * dx;
    const double ty = ay + s * dy;
    glBegin(GL_TRIANGLES);
    glColor3f(1, 0, 0);
    glVertex2f(float(tx), float(ty));
    glColor3f(0.5f, 0, 0);
    glVertex2f(float(tx + dx + 0.5f * -dy), float(ty + dy + 0.5f * dx));
    glColor3f(0.5f, 0, 0);
    glVertex2f(float(tx + dx + 0.5f * dy), float(ty + dy + 0.5f * -dx));
    glEnd();
    advance();
}

void AimMarker::advance() { phase = phase + double(kPhaseStep); }
