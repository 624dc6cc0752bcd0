/*
 * Packs the glyphs of one font into a single alpha texture and draws strings from it as textured
 * quads. loadHudFont measures the characters, lays their cells out in rows, copies their coverage
 * into a byte atlas and uploads that. textWidth and drawText then need only the stored rectangles,
 * so SDL_ttf is closed before they run. Both find glyphs through glyphIndex and advance by the
 * same widths, so a measured text is as wide as the drawn one.
 */
#include "guided/HudText.h"

#include <GL/gl.h>
#include <SDL.h>
#include <SDL_ttf.h>

#include <vector>

namespace {

constexpr int kTextureWidth = 1024;  // a power of two, and rows a multiple of 4 bytes
constexpr int kGlyphPadding = 1;     // empty pixels between cells, so no neighbour bleeds in

// The cast keeps bytes above 127 from turning negative where char is signed. Those and control
// characters take the '?' cell, so the index is always in range; 'A' (65) gives 33.
int glyphIndex(char c) {
    const int code = static_cast<unsigned char>(c);
    return (code >= kFirstGlyph && code <= kLastGlyph) ? code - kFirstGlyph : '?' - kFirstGlyph;
}

int nextPowerOfTwo(int n) {
    int p = 1;
    while (p < n) p *= 2;
    return p;
}

// The coverage of a blended rendering, from its alpha channel, into `atlas` at (x, y).
void copyAlpha(const SDL_Surface *cell, std::vector<unsigned char> &atlas, int x, int y, int rows) {
    const SDL_PixelFormat *format = cell->format;
    if (!format || format->BytesPerPixel != 4 || !cell->pixels) return;
    // Both loops stop at the atlas edge, so a surface larger than its measured cell cannot write
    // past the vector.
    for (int row = 0; row < cell->h && y + row < rows; ++row) {
        // SDL may pad its rows, so each is found by the pitch in bytes, not by the width.
        const Uint32 *line = reinterpret_cast<const Uint32 *>(static_cast<const Uint8 *>(cell->pixels) +
                                                              row * cell->pitch);
        for (int col = 0; col < cell->w && x + col < kTextureWidth; ++col)
            atlas[size_t(y + row) * kTextureWidth + size_t(x + col)] =
                Uint8((line[col] & format->Amask) >> format->Ashift);
    }
}

TTF_Font *openFirst(int pixelHeight, const char *const *files, int fileCount) {
    for (int i = 0; i < fileCount; ++i)
        if (TTF_Font *font = TTF_OpenFont(files[i], pixelHeight)) return font;
    return nullptr;
}

}  // namespace

bool loadHudFont(HudFont &font, int pixelHeight, const char *const *files, int fileCount) {
    // A font already loaded gives up its texture first, so a failure below leaves it empty and not
    // ready.
    freeHudFont(font);
    // SDL_ttf is needed only while the texture is made: started here, shut down below.
    if (TTF_Init() != 0) return false;
    TTF_Font *ttf = openFirst(pixelHeight, files, fileCount);
    if (!ttf) {
        TTF_Quit();
        return false;
    }

    // Lay the cells out in rows first: their widths come from the font.
    font.height = TTF_FontHeight(ttf);
    int x = 0, y = 0;
    for (int i = 0; i < kGlyphCount; ++i) {
        const char text[2] = {char(kFirstGlyph + i), 0};
        int w = 0, h = 0;
        if (TTF_SizeText(ttf, text, &w, &h) != 0) w = 0;
        // A cell is never split: at x = 1015 a glyph 12 wide would end at 1027, so it opens a new
        // row at 0.
        if (x + w > kTextureWidth) {
            x = 0;
            y += font.height + kGlyphPadding;
        }
        font.glyphs[i] = HudGlyph{x, y, w};
        x += w + kGlyphPadding;
    }
    font.textureWidth = kTextureWidth;
    // y is the top of the last row, so one height is added: two rows 20 high end at 21 + 20 = 41,
    // which gives a texture 64 high.
    font.textureHeight = nextPowerOfTwo(y + font.height);

    std::vector<unsigned char> atlas(size_t(font.textureWidth) * size_t(font.textureHeight), 0);
    const SDL_Color white = {255, 255, 255, 0};
    for (int i = 0; i < kGlyphCount; ++i) {
        const char text[2] = {char(kFirstGlyph + i), 0};
        // A space has no ink to copy, but its stored width still moves the pen.
        if (font.glyphs[i].width == 0 || text[0] == ' ') continue;
        SDL_Surface *cell = TTF_RenderText_Blended(ttf, text, white);
        if (!cell) continue;
        copyAlpha(cell, atlas, font.glyphs[i].x, font.glyphs[i].y, font.textureHeight);
        SDL_FreeSurface(cell);
    }
    TTF_CloseFont(ttf);
    TTF_Quit();

    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // There are no mipmaps, and under GL's default minifying filter the texture would be
    // incomplete and not sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, font.textureWidth, font.textureHeight, 0, GL_ALPHA, GL_UNSIGNED_BYTE,
                 atlas.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    font.texture = name;
    font.ready = true;
    return true;
}

void freeHudFont(HudFont &font) {
    if (font.ready) {
        GLuint name = font.texture;
        glDeleteTextures(1, &name);
    }
    font = HudFont();
}

int textWidth(const HudFont &font, const char *text) {
    if (!font.ready) return 0;
    int width = 0;
    for (const char *c = text; *c; ++c) width += font.glyphs[glyphIndex(*c)].width;
    return width;
}

void drawText(const HudFont &font, const char *text, float x, float y) {
    if (!font.ready || !*text) return;
    const float sw = 1.0f / float(font.textureWidth), sh = 1.0f / float(font.textureHeight);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, font.texture);
    glBegin(GL_QUADS);
    float pen = x;
    for (const char *c = text; *c; ++c) {
        const HudGlyph &g = font.glyphs[glyphIndex(*c)];
        // A cell at x = 256, 16 wide, in the 1024 wide texture spans u from 0.25 to 0.265625.
        const float u0 = float(g.x) * sw, u1 = float(g.x + g.width) * sw;
        const float v0 = float(g.y) * sh, v1 = float(g.y + font.height) * sh;
        const float right = pen + float(g.width), bottom = y + float(font.height);
        glTexCoord2f(u0, v0);
        glVertex2f(pen, y);
        glTexCoord2f(u0, v1);
        glVertex2f(pen, bottom);
        glTexCoord2f(u1, v1);
        glVertex2f(right, bottom);
        glTexCoord2f(u1, v0);
        glVertex2f(right, y);
        pen = right;
    }
    glEnd();
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
}
