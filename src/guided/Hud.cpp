#include "guided/Hud.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "combat/Team.h"
#include "guided/FlightLimit.h"
#include "guided/SceneView.h"
#include "guided/ShotHistory.h"
#include "shell/World.h"

namespace {

constexpr float kMaxCharge = 0.11f;        // the charge cap of the frame's controls
constexpr int kHintFadeSteps = 330;        // 3 s from the first key to gone
constexpr float kReferenceHeight = 1024;   // the sizes below are pixels at this height
constexpr float kTextHeightAt1024 = 26;
constexpr int kMinTextHeight = 12;
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr int kTrailDotEvery = 4;          // one dot in this many steps of a path
constexpr float kTrailAlpha = 0.55f;
constexpr float kTagGap = 34;              // pixels at 1024 from a unit's centre to its tag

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

bool isPersons(const Hud &hud, int unit) {
    return unit >= 0 && unit < kMatchMaxUnits && hud.controllers[unit] == Controller::Player;
}

// " (you)" or " (computer)" in a game with the computer (a replay's person is
// " (person)"); nothing otherwise, where every unit is a person's, or who
// played is not known.
const char *seatSuffix(const Hud &hud, int unit) {
    if (!hud.withComputer || unit < 0 || unit >= kMatchMaxUnits) return "";
    switch (hud.controllers[unit]) {
        case Controller::Computer: return " (computer)";
        case Controller::Player: return hud.replayBanner.empty() ? " (you)" : " (person)";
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
        turnLine(hud, current, line, sizeof line);
        width = float(textWidth(hud.font, line));
        swatch(team.units[current], right - width - l.swatch * 1.5f, y + (l.line - l.swatch) / 2, l.swatch, false);
    } else {
        std::snprintf(line, sizeof line, "The round is over");
        width = float(textWidth(hud.font, line));
    }
    text(hud, line, right - width, y, 1, 1, 1, 1);

    // The units by number, each with its colour square; the current one framed.
    y += l.line * 1.3f;
    const float gap = l.swatch * 0.8f;
    float cells = 0;
    char tag[24];
    for (int i = 0; i < team.unitCount; ++i) {
        unitTag(hud, i, tag, sizeof tag);
        cells += float(textWidth(hud.font, tag)) + l.swatch * 0.4f + l.swatch + gap;
    }
    const char *alive = "Alive ";
    width = float(textWidth(hud.font, alive));
    float x = right - cells;
    text(hud, alive, x - width, y, 0.85f, 0.85f, 0.85f, 1);
    for (int i = 0; i < team.unitCount; ++i) {
        unitTag(hud, i, tag, sizeof tag);
        const bool living = team.units[i].health != 0;
        const float shade = living ? 1 : 0.5f;
        text(hud, tag, x, y, shade, shade, i == current ? 0.4f * shade : shade, 1);
        x += float(textWidth(hud.font, tag)) + l.swatch * 0.4f;
        swatch(team.units[i], x, y + (l.line - l.swatch) / 2, l.swatch, i == current);
        x += l.swatch + gap;
    }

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

// Bottom left: the barrel's angle and the charge as numbers, the charge bar
// from 0 to the cap with the cap marked and where the unit's last shot's
// charge stopped, and that shot's numbers above.
void drawChargeBar(const Hud &hud, const Layout &l, const ShotHistory &shots) {
    const Team &team = *world.team;
    const float barWidth = std::round(360 * l.scale), barHeight = std::round(22 * l.scale);
    const float x = l.margin, y = float(hud.height) - l.margin - barHeight;
    const bool flying = team.shotInFlight != 0;
    const float level = std::min(1.0f, std::max(0.0f, world.shotPower / kMaxCharge));
    const int current = team.currentUnit;
    const Unit &unit = team.units[current];
    const LastShot *last = current < kMatchMaxUnits && shots.last[current].fired ? &shots.last[current] : nullptr;

    char angle[32], line[96];
    angleText(float(double(unit.aimAngle) - std::atan2(double(unit.x), double(unit.y))), angle, sizeof angle);
    const int percent = int(std::lround(double(level) * 100));
    if (flying)
        std::snprintf(line, sizeof line, "Shot in flight");
    else if (world.shotPower == 0)
        std::snprintf(line, sizeof line, "Angle %s   Charge: hold Return", angle);
    else
        std::snprintf(line, sizeof line, "Angle %s   Charge %d%%%s", angle, percent,
                      level >= 1 ? ", full: let go" : ", let go to fire");
    text(hud, line, x, y - l.line * 1.1f, 1, 1, 1, 1);
    if (last) {
        char lastAngle[32];
        angleText(last->aim, lastAngle, sizeof lastAngle);
        std::snprintf(line, sizeof line, "%s: angle %s, charge %d%%", flying ? "This shot" : "Last shot", lastAngle,
                      int(std::lround(double(last->charge) / kMaxCharge * 100)));
        text(hud, line, x, y - l.line * 2.2f, 0.6f, 0.9f, 1, 1);
    }

    colour(0, 0, 0, 0.55f);
    fillRect(x, y, barWidth, barHeight);
    if (level > 0) {
        // Yellow at the start to red at the cap, as the charge's own bar is shaded.
        glBegin(GL_QUADS);
        glColor4f(1, 1, 0, 1);
        glVertex2f(x, y);
        glVertex2f(x, y + barHeight);
        glColor4f(1, 1 - level, 0, 1);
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
    // The last shot's charge: a light blue mark through the bar with a notch under it.
    if (last) {
        const float at = x + barWidth * std::min(1.0f, last->charge / kMaxCharge);
        colour(0, 0, 0, 0.8f);
        fillRect(at - thin * 2.5f, y - tick, thin * 5, barHeight + 2 * tick);
        colour(0.6f, 0.9f, 1, 1);
        fillRect(at - thin * 1.5f, y - tick + thin, thin * 3, barHeight + 2 * tick - 2 * thin);
        glBegin(GL_TRIANGLES);
        glVertex2f(at, y + barHeight + tick * 0.5f);
        glVertex2f(at - tick, y + barHeight + tick * 1.8f);
        glVertex2f(at + tick, y + barHeight + tick * 1.8f);
        glEnd();
    }
}

// A point of the scene in the display's pixels.
void toPixels(const Hud &hud, const SceneView &view, float x, float y, float &px, float &py) {
    projectToPicture(view, x, y, hud.width, hud.height, px, py);
}

bool onScreen(const Hud &hud, float px, float py) {
    return px >= 0 && py >= 0 && px <= float(hud.width) && py <= float(hud.height);
}

// Each unit's last shot: a faint dotted path in its colour and a cross where it ended.
void drawTrails(const Hud &hud, const Layout &l, const ShotHistory &shots, const SceneView &view) {
    const Team &team = *world.team;
    const float dot = std::max(2.0f, std::round(4 * l.scale));
    const float arm = std::max(4.0f, std::round(10 * l.scale));
    for (int i = 0; i < team.unitCount && i < kMatchMaxUnits; ++i) {
        const LastShot &shot = shots.last[i];
        if (!shot.fired) continue;
        float r, g, b;
        unitColour(team.units[i], r, g, b);
        glBegin(GL_QUADS);
        for (int p = 0; p < shot.pointCount; p += kTrailDotEvery) {
            float px, py;
            toPixels(hud, view, shot.points[p][0], shot.points[p][1], px, py);
            if (!onScreen(hud, px, py)) continue;
            glColor4f(0, 0, 0, kTrailAlpha * 0.6f);
            glVertex2f(px - dot, py - dot);
            glVertex2f(px - dot, py + dot);
            glVertex2f(px + dot, py + dot);
            glVertex2f(px + dot, py - dot);
            glColor4f(r, g, b, kTrailAlpha);
            glVertex2f(px - dot / 2, py - dot / 2);
            glVertex2f(px - dot / 2, py + dot / 2);
            glVertex2f(px + dot / 2, py + dot / 2);
            glVertex2f(px + dot / 2, py - dot / 2);
        }
        glEnd();
        if (!shot.ended) continue;
        float ex, ey;
        toPixels(hud, view, shot.endX, shot.endY, ex, ey);
        // The cross: dark under, the unit's colour over, so it reads on any ground.
        for (int pass = 0; pass < 2; ++pass) {
            const float w = pass == 0 ? dot * 1.6f : dot * 0.8f;
            if (pass == 0)
                colour(0, 0, 0, 0.85f);
            else
                colour(r, g, b, 1);
            const float k = w * 0.35f;
            glBegin(GL_QUADS);
            for (int sign = -1; sign <= 1; sign += 2) {
                // From (ex - arm, ey + sign arm) to (ex + arm, ey - sign arm), widened square to it.
                const float ax = ex - arm, ay = ey + sign * arm, bx = ex + arm, by = ey - sign * arm;
                const float qx = k, qy = k * float(sign);
                glVertex2f(ax - qx, ay - qy);
                glVertex2f(ax + qx, ay + qy);
                glVertex2f(bx + qx, by + qy);
                glVertex2f(bx - qx, by - qy);
            }
            glEnd();
        }
    }
}

// Beside each living unit its tag on a dark plate edged in its colour; the
// current unit's plate is framed in white with a white pointer down to the
// unit, a shape for those who cannot tell the colours apart.
void drawUnitTags(const Hud &hud, const Layout &l, const SceneView &view) {
    const Team &team = *world.team;
    char tag[24];
    const float pad = std::max(2.0f, std::round(5 * l.scale));
    const float edge = std::max(2.0f, std::round(3 * l.scale));
    for (int i = 0; i < team.unitCount; ++i) {
        const Unit &unit = team.units[i];
        if (unit.health == 0) continue;
        // Beside the unit on the screen's right, clear of the aim marker above it.
        float ux, uy;
        toPixels(hud, view, unit.x, unit.y, ux, uy);
        unitTag(hud, i, tag, sizeof tag);
        const float w = float(textWidth(hud.font, tag)) + 2 * pad, h = l.line + pad;
        const float bx = std::round(ux + kTagGap * l.scale), by = std::round(uy - h);
        if (!onScreen(hud, bx, by) || !onScreen(hud, bx + w, by + h)) continue;
        // Not under the charge's numbers and bar at the bottom left.
        if (bx < l.margin + std::round(460 * l.scale) && by + h > float(hud.height) - l.margin - l.line * 3.5f) continue;
        const bool current = i == team.currentUnit;
        float r, g, b;
        unitColour(unit, r, g, b);
        if (current) {
            colour(1, 1, 1, 1);
            glBegin(GL_TRIANGLES);
            glVertex2f(bx, by + h * 0.2f);
            glVertex2f(bx, by + h * 0.8f);
            glVertex2f(ux + kTagGap * l.scale * 0.3f, uy - h * 0.3f);
            glEnd();
            fillRect(bx - 2 * edge, by - 2 * edge, w + 4 * edge, h + 4 * edge);
        }
        colour(r, g, b, 1);
        fillRect(bx - edge, by - edge, w + 2 * edge, h + 2 * edge);
        colour(0, 0, 0, 0.9f);
        fillRect(bx, by, w, h);
        text(hud, tag, bx + pad, by + pad / 2, 1, 1, 1, 1);
    }
}

// Top left: what the last shots did, newest last, fading out.
void drawNews(const Hud &hud, const Layout &l, const ShotHistory &shots) {
    float y = l.margin;
    for (const NewsLine &line : shots.news) {
        if (line.stepsLeft <= 0) continue;
        const float a = std::min(1.0f, float(line.stepsLeft) / (kNewsLineSteps / 6.0f));
        text(hud, line.text, l.margin, y, 1, 0.85f, 0.5f, a);
        y += l.line * 1.2f;
    }
}

// Bottom centre, above the charge: the keys, until they are in use (never in a replay).
void drawHints(const Hud &hud, const Layout &l) {
    // A replay's viewer has none of these keys.
    if (hud.hintOpacity <= 0 || !hud.replayBanner.empty()) return;
    const char *lines[] = {"Left / Right: aim      Hold Return: charge, let go: fire",
                           "Mouse: turn      Mouse buttons: zoom, right held: whole planet      Esc: leave"};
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
    resultLine(hud, match, line, sizeof line);
    if (match.lastWinner >= 0 && !hud.withComputer) {
        float r, g, b;
        unitColour(team.units[match.lastWinner], r, g, b);
        centredText(hud, line, y, r, g, b, 1);
    } else if (hud.withComputer && isPersons(hud, match.lastWinner)) {
        centredText(hud, line, y, 0.5f, 1, 0.5f, 1);
    } else {
        centredText(hud, line, y, 1, 0.6f, 0.4f, 1);
    }
    y += l.line * 1.3f;
    if (match.roundLimit)
        std::snprintf(line, sizeof line, "Round %d of %d", match.roundsPlayed, match.roundLimit);
    else
        std::snprintf(line, sizeof line, "Round %d", match.roundsPlayed);
    centredText(hud, line, y, 0.85f, 0.85f, 0.85f, 1);
    y += l.line * 1.3f;

    for (int i = 0; i < team.unitCount && i < kMatchMaxUnits; ++i) {
        std::snprintf(line, sizeof line, "Unit %d%s: %d won", i + 1, seatSuffix(hud, i), match.wins[i]);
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

void unitTag(const Hud &hud, int unit, char *buffer, int size) {
    if (hud.withComputer && hud.replayBanner.empty() && isPersons(hud, unit))
        std::snprintf(buffer, size_t(size), "%d you", unit + 1);
    else
        std::snprintf(buffer, size_t(size), "%d", unit + 1);
}

void turnLine(const Hud &hud, int unit, char *buffer, int size) {
    std::snprintf(buffer, size_t(size), "Unit %d's turn%s", unit + 1, seatSuffix(hud, unit));
}

void resultLine(const Hud &hud, const Match &match, char *buffer, int size) {
    if (hud.withComputer && hud.replayBanner.empty())  // a replay's viewer neither won nor lost
        std::snprintf(buffer, size_t(size), "%s", isPersons(hud, match.lastWinner) ? "You win" : "You lost");
    else if (match.lastWinner >= 0)
        std::snprintf(buffer, size_t(size), "Unit %d wins the round!", match.lastWinner + 1);
    else
        std::snprintf(buffer, size_t(size), "Nobody survived the round");
}

void angleText(float radians, char *buffer, int size) {
    const long degrees = std::lround(double(radians) * kDegreesPerRadian);
    if (degrees == 0)
        std::snprintf(buffer, size_t(size), "0 (straight up)");
    else
        std::snprintf(buffer, size_t(size), "%ld %s", degrees < 0 ? -degrees : degrees, degrees < 0 ? "left" : "right");
}

int hudTextHeight(int height) {
    return std::max(kMinTextHeight, int(std::lround(double(height) * kTextHeightAt1024 / kReferenceHeight)));
}

void startHud(Hud &hud, int width, int height, const Controller *controllers) {
    stopHud(hud);
    hud.width = width;
    hud.height = height;
    hud.controllersKnown = controllers != nullptr;
    hud.withComputer = false;
    for (int i = 0; i < kMatchMaxUnits; ++i) {
        hud.controllers[i] = controllers ? controllers[i] : Controller::Player;
        if (hud.controllers[i] == Controller::Computer) hud.withComputer = true;
    }
    // Against the computer alone nobody is "you".
    bool person = false;
    for (int i = 0; i < kMatchMaxUnits; ++i) person = person || hud.controllers[i] == Controller::Player;
    if (!person) hud.withComputer = false;
    hud.hintOpacity = 1;
    hud.keysUsed = false;
    if (!loadHudFont(hud.font, hudTextHeight(height), kHudFontFiles, kHudFontFileCount) && !hud.fontMissingSaid) {
        std::fprintf(stderr, "vorlakin: no font for the display at %s (package fonts-dejavu-core); playing on without text\n",
                     kHudFontFiles[0]);
        hud.fontMissingSaid = true;
    }
}

void stopHud(Hud &hud) { freeHudFont(hud.font); }

void updateHud(Hud &hud) {
    if (world.leftHeld || world.rightHeld || world.fireHeld || world.mouseButtons) hud.keysUsed = true;
    if (hud.keysUsed && hud.hintOpacity > 0)
        hud.hintOpacity = std::max(0.0f, hud.hintOpacity - 1.0f / float(kHintFadeSteps));
}

void drawHud(const Hud &hud, const Match &match, const FlightLimit &limit, const ShotHistory &shots, float outward,
             bool escapeAsked) {
    const Layout l = layoutFor(hud);
    const SceneView view = viewNow(outward);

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

    if (match.phase == MatchPhase::Playing) {
        drawTrails(hud, l, shots, view);
        drawUnitTags(hud, l, view);
    }
    drawTurnPanel(hud, l, match);
    drawNews(hud, l, shots);
    if (!hud.replayBanner.empty()) drawReplayBanner(hud, l);
    drawChargeBar(hud, l, shots);
    drawHints(hud, l);
    drawFlightNotice(hud, l, limit);
    if (escapeAsked && match.phase == MatchPhase::Playing)
        centredText(hud, "Escape again to leave", float(hud.height) * 0.4f, 1, 1, 0.6f, 1);
    if (match.phase != MatchPhase::Playing) drawResult(hud, l, match);

    glBlendFunc(GL_SRC_ALPHA, GL_ONE);  // the frame's additive factors
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}
