#include "guided/Hud.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "combat/Team.h"
#include "guided/FlightLimit.h"
#include "shell/World.h"

namespace {

constexpr float kMaxCharge = 0.11f;        // the charge cap of the frame's controls
constexpr int kHintFadeSteps = 330;        // 3 s from the first key to gone
constexpr float kReferenceHeight = 1024;   // the sizes below are pixels at this height
constexpr float kTextHeightAt1024 = 26;
constexpr int kMinTextHeight = 12;

// The sizes of the display, pixels, for one viewport.
struct Layout {
    float scale;   // viewport height / 1024
    float margin;  // from the screen's edges
    float line;    // one line of text
    float swatch;  // a unit's colour square
};

Layout layoutFor(const Hud &hud) {
    const float scale = float(hud.height) / kReferenceHeight;
    const float line = float(hud.font.ready ? hud.font.height : hudTextHeight(hud.height));
    return Layout{scale, std::round(16 * scale), line, std::round(line * 0.7f)};
}

void colour(float r, float g, float b, float a) { glColor4f(r, g, b, a); }

void fillRect(float x, float y, float w, float h) {
    glBegin(GL_QUADS);
    glVertex2f(x, y);
    glVertex2f(x, y + h);
    glVertex2f(x + w, y + h);
    glVertex2f(x + w, y);
    glEnd();
}

void outlineRect(float x, float y, float w, float h, float thickness) {
    fillRect(x, y, w, thickness);
    fillRect(x, y + h - thickness, w, thickness);
    fillRect(x, y, thickness, h);
    fillRect(x + w - thickness, y, thickness, h);
}

// Text on the bright world reads by a dark shadow under it.
void text(const Hud &hud, const char *s, float x, float y, float r, float g, float b, float a) {
    const float shadow = std::max(1.0f, std::round(2 * float(hud.height) / kReferenceHeight));
    x = std::round(x);
    y = std::round(y);
    colour(0, 0, 0, a * 0.8f);
    drawText(hud.font, s, x + shadow, y + shadow);
    colour(r, g, b, a);
    drawText(hud.font, s, x, y);
}

void unitColour(const Unit &unit, float &r, float &g, float &b) {
    // The first corner of the body's fan carries the unit's full colour.
    r = unit.body[0].r0;
    g = unit.body[0].g0;
    b = unit.body[0].b0;
}

// A unit's colour square; `showDeath` marks a dead unit's.
void swatch(const Unit &unit, float x, float y, float size, bool current, bool showDeath = true) {
    float r, g, b;
    unitColour(unit, r, g, b);
    colour(0, 0, 0, 0.8f);
    fillRect(x - 2, y - 2, size + 4, size + 4);
    if (unit.health != 0 || !showDeath) {
        colour(r, g, b, 1);
        fillRect(x, y, size, size);
    } else {
        // A dead unit: its colour dimmed, crossed out by a dark bar.
        colour(r * 0.3f, g * 0.3f, b * 0.3f, 1);
        fillRect(x, y, size, size);
        colour(0.7f, 0.7f, 0.7f, 1);
        fillRect(x, y + size * 0.4f, size, size * 0.2f);
    }
    if (current) {
        colour(1, 1, 1, 1);
        outlineRect(x - 4, y - 4, size + 8, size + 8, 2);
    }
}

// " (player)", " (computer)", or nothing when a replay does not say who played.
const char *controllerSuffix(Controller c) {
    switch (c) {
        case Controller::Player: return " (player)";
        case Controller::Computer: return " (computer)";
        case Controller::Unrecorded: break;
    }
    return "";
}

// Top right: whose turn, the units alive, the world's number.
void drawTurnPanel(const Hud &hud, const Layout &l, const Match &match) {
    const Team &team = *world.team;
    const float right = float(hud.width) - l.margin;
    char line[96];
    float y = l.margin;

    const int current = team.currentUnit;
    float width;
    if (match.phase == MatchPhase::Playing) {
        std::snprintf(line, sizeof line, "Unit %d's turn%s", current + 1,
                      controllerSuffix(current < kMatchMaxUnits ? hud.controllers[current] : Controller::Player));
        width = float(textWidth(hud.font, line));
        swatch(team.units[current], right - width - l.swatch * 1.5f, y + (l.line - l.swatch) / 2, l.swatch, false);
    } else {
        std::snprintf(line, sizeof line, "The round is over");
        width = float(textWidth(hud.font, line));
    }
    text(hud, line, right - width, y, 1, 1, 1, 1);

    y += l.line * 1.3f;
    const float gap = l.swatch * 0.6f;
    const float swatches = float(team.unitCount) * (l.swatch + gap);
    const char *alive = "Alive ";
    width = float(textWidth(hud.font, alive));
    text(hud, alive, right - swatches - width, y, 0.85f, 0.85f, 0.85f, 1);
    for (int i = 0; i < team.unitCount; ++i)
        swatch(team.units[i], right - swatches + gap + float(i) * (l.swatch + gap), y + (l.line - l.swatch) / 2,
               l.swatch, i == current);

    y += l.line * 1.3f;
    const unsigned long long seed = match.seed;
    const int round = match.roundsPlayed + (match.phase == MatchPhase::Playing ? 1 : 0);
    if (match.roundLimit)
        std::snprintf(line, sizeof line, "World %llu, round %d of %d", seed, round, match.roundLimit);
    else if (round > 1)
        std::snprintf(line, sizeof line, "World %llu, round %d", seed, round);
    else
        std::snprintf(line, sizeof line, "World %llu", seed);
    text(hud, line, right - float(textWidth(hud.font, line)), y, 0.7f, 0.7f, 0.7f, 1);
}

// Bottom left: the charge, 0 to the cap, with the cap marked.
void drawChargeBar(const Hud &hud, const Layout &l) {
    const float barWidth = std::round(360 * l.scale), barHeight = std::round(22 * l.scale);
    const float x = l.margin, y = float(hud.height) - l.margin - barHeight;
    const bool flying = world.team->shotInFlight != 0;
    const float level = std::min(1.0f, std::max(0.0f, world.shotPower / kMaxCharge));

    const char *label = flying                   ? "Charge (shot in flight)"
                        : world.shotPower == 0 ? "Charge: hold Return"
                        : level >= 1           ? "Charge: full, let go to fire"
                                               : "Charge: let go to fire";
    text(hud, label, x, y - l.line * 1.1f, 0.85f, 0.85f, 0.85f, 1);
    colour(0, 0, 0, 0.55f);
    fillRect(x, y, barWidth, barHeight);
    if (level > 0) {
        // Yellow at the start to red at the cap, as the charge's own bar is shaded.
        const float a = flying ? 0.4f : 1;
        glBegin(GL_QUADS);
        glColor4f(1, 1, 0, a);
        glVertex2f(x, y);
        glVertex2f(x, y + barHeight);
        glColor4f(1, 1 - level, 0, a);
        glVertex2f(x + barWidth * level, y + barHeight);
        glVertex2f(x + barWidth * level, y);
        glEnd();
    }
    const float thin = std::max(1.0f, std::round(2 * l.scale));
    colour(1, 1, 1, 0.9f);
    outlineRect(x, y, barWidth, barHeight, thin);
    // The maximum: a mark standing out above and below the bar's end.
    const float tick = std::round(8 * l.scale);
    colour(1, 1, 1, 1);
    fillRect(x + barWidth - thin * 1.5f, y - tick, thin * 3, barHeight + 2 * tick);
    text(hud, "max", x + barWidth + tick, y + (barHeight - l.line) / 2, 1, 1, 1, 1);
}

// Bottom centre, above the charge: the keys, until they are in use (never in a replay).
void drawHints(const Hud &hud, const Layout &l) {
    // A replay's viewer has none of these keys.
    if (hud.hintOpacity <= 0 || !hud.replayBanner.empty()) return;
    const char *lines[] = {"Left / Right: aim      Hold Return: charge, let go: fire",
                           "Mouse: turn the view      Mouse buttons: zoom      Esc: quit"};
    const float chargeHeight = std::round(22 * l.scale) + std::round(8 * l.scale) + l.line * 1.6f;
    float y = float(hud.height) - l.margin - chargeHeight - 2 * l.line * 1.15f;
    for (const char *s : lines) {
        text(hud, s, (float(hud.width) - float(textWidth(hud.font, s))) / 2, y, 1, 1, 0.8f, hud.hintOpacity);
        y += l.line * 1.15f;
    }
}

// Top left, while watching a replay: "Replay" and who played, a line each.
void drawReplayBanner(const Hud &hud, const Layout &l) {
    float y = l.margin;
    bool first = true;
    for (size_t start = 0; start <= hud.replayBanner.size();) {
        size_t end = hud.replayBanner.find('\n', start);
        if (end == std::string::npos) end = hud.replayBanner.size();
        const std::string line = hud.replayBanner.substr(start, end - start);
        if (first)
            text(hud, line.c_str(), l.margin, y, 1, 0.85f, 0.3f, 1);
        else
            text(hud, line.c_str(), l.margin, y, 0.9f, 0.9f, 0.9f, 1);
        y += l.line * (first ? 1.3f : 1.1f);
        first = false;
        start = end + 1;
    }
}

void centredText(const Hud &hud, const char *s, float y, float r, float g, float b, float a) {
    text(hud, s, (float(hud.width) - float(textWidth(hud.font, s))) / 2, y, r, g, b, a);
}

// Centre: why the last shell left play, for a couple of seconds.
void drawFlightNotice(const Hud &hud, const Layout &l, const FlightLimit &limit) {
    if (limit.noticeSteps <= 0) return;
    const float a = std::min(1.0f, float(limit.noticeSteps) / (kFlightLimitNoticeSteps / 4.0f));
    centredText(hud, "The shell flew out of play: the turn passes", float(hud.height) * 0.3f - l.line, 1, 0.9f,
                0.5f, a);
}

// Centre: who won, the tally, and what the keys do now.
void drawResult(const Hud &hud, const Layout &l, const Match &match) {
    const Team &team = *world.team;
    const float panelWidth = std::round(620 * l.scale);
    const int rows = 4 + team.unitCount + (match.noWinner ? 1 : 0);
    const float panelHeight = float(rows) * l.line * 1.3f + 2 * l.margin;
    const float px = (float(hud.width) - panelWidth) / 2, py = (float(hud.height) - panelHeight) / 2;
    colour(0, 0, 0, 0.7f);
    fillRect(px, py, panelWidth, panelHeight);
    colour(1, 1, 1, 0.8f);
    outlineRect(px, py, panelWidth, panelHeight, std::max(1.0f, std::round(2 * l.scale)));

    char line[96];
    float y = py + l.margin;
    if (match.lastWinner >= 0) {
        float r, g, b;
        unitColour(team.units[match.lastWinner], r, g, b);
        std::snprintf(line, sizeof line, "Unit %d wins the round!", match.lastWinner + 1);
        centredText(hud, line, y, r, g, b, 1);
    } else {
        centredText(hud, "Nobody survived the round", y, 1, 0.6f, 0.4f, 1);
    }
    y += l.line * 1.3f;
    if (match.roundLimit)
        std::snprintf(line, sizeof line, "Round %d of %d", match.roundsPlayed, match.roundLimit);
    else
        std::snprintf(line, sizeof line, "Round %d", match.roundsPlayed);
    centredText(hud, line, y, 0.85f, 0.85f, 0.85f, 1);
    y += l.line * 1.3f;

    for (int i = 0; i < team.unitCount && i < kMatchMaxUnits; ++i) {
        std::snprintf(line, sizeof line, "Unit %d%s: %d won", i + 1, controllerSuffix(hud.controllers[i]),
                      match.wins[i]);
        const float x = px + panelWidth * 0.25f;
        swatch(team.units[i], x - l.swatch * 1.5f, y + (l.line - l.swatch) / 2, l.swatch, false, false);
        text(hud, line, x, y, 1, 1, 1, 1);
        y += l.line * 1.3f;
    }
    if (match.noWinner) {
        std::snprintf(line, sizeof line, "No survivor: %d", match.noWinner);
        text(hud, line, px + panelWidth * 0.25f, y, 0.85f, 0.85f, 0.85f, 1);
        y += l.line * 1.3f;
    }
    y += l.line * 0.3f;
    const bool last = match.roundLimit && match.roundsPlayed >= match.roundLimit;
    centredText(hud, last ? "The match is over.  Return or Esc: leave" : "Return: next world      Esc: quit", y,
                1, 1, 0.6f, 1);
}

}  // namespace

int hudTextHeight(int height) {
    return std::max(kMinTextHeight, int(std::lround(double(height) * kTextHeightAt1024 / kReferenceHeight)));
}

void startHud(Hud &hud, int width, int height, const Controller *controllers) {
    stopHud(hud);
    hud.width = width;
    hud.height = height;
    for (int i = 0; i < kMatchMaxUnits; ++i) hud.controllers[i] = controllers ? controllers[i] : Controller::Player;
    hud.hintOpacity = 1;
    hud.keysUsed = false;
    loadHudFont(hud.font, hudTextHeight(height), kHudFontFiles, kHudFontFileCount);
}

void stopHud(Hud &hud) { freeHudFont(hud.font); }

void updateHud(Hud &hud) {
    if (world.leftHeld || world.rightHeld || world.fireHeld || world.mouseButtons) hud.keysUsed = true;
    if (hud.keysUsed && hud.hintOpacity > 0)
        hud.hintOpacity = std::max(0.0f, hud.hintOpacity - 1.0f / float(kHintFadeSteps));
}

void drawHud(const Hud &hud, const Match &match, const FlightLimit &limit) {
    const Layout l = layoutFor(hud);

    // Pixels, y down, over everything: the scene's matrices are kept and put back.
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, hud.width, hud.height, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);  // covering, not additive

    drawTurnPanel(hud, l, match);
    if (!hud.replayBanner.empty()) drawReplayBanner(hud, l);
    drawChargeBar(hud, l);
    drawHints(hud, l);
    drawFlightNotice(hud, l, limit);
    if (match.phase != MatchPhase::Playing) drawResult(hud, l, match);

    glBlendFunc(GL_SRC_ALPHA, GL_ONE);  // the frame's additive factors
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}
