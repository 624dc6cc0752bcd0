#pragma once

// Text for the head-up display: the printable ASCII characters of a TrueType
// font, each drawn once by SDL_ttf into one alpha texture when the display
// starts, then shown as textured quads. Without a font every call here draws
// nothing and measures 0, and the display shows its bars and marks alone.

constexpr int kFirstGlyph = 32;  // space
constexpr int kLastGlyph = 126;  // tilde
constexpr int kGlyphCount = kLastGlyph - kFirstGlyph + 1;

// Debian's DejaVu (fonts-dejavu-core), at its fixed place; the first that opens is used.
constexpr const char *kHudFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};
constexpr int kHudFontFileCount = sizeof kHudFontFiles / sizeof kHudFontFiles[0];

struct HudGlyph {
    int x, y;   // top left in the texture, pixels
    int width;  // pen advance and cell width, pixels
};

struct HudFont {
    bool ready = false;     // false: no font could be opened; text draws nothing
    unsigned texture = 0;   // GL texture name
    int textureWidth = 0, textureHeight = 0;
    int height = 0;         // line height, pixels
    HudGlyph glyphs[kGlyphCount] = {};
};

// Opens the first of `files` that SDL_ttf can read, at a line height of about
// `pixelHeight`, and makes its texture (needs the GL context). False when none opens.
bool loadHudFont(HudFont &font, int pixelHeight, const char *const *files, int fileCount);
void freeHudFont(HudFont &font);

// Width of `text` in pixels; characters outside printable ASCII count as '?'.
int textWidth(const HudFont &font, const char *text);
// Draws `text` with its top left at (x, y), pixels, y down, in the colour
// set before; texturing is switched on for it and off after.
void drawText(const HudFont &font, const char *text, float x, float y);
