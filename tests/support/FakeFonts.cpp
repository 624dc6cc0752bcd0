// The stand-in's SDL_ttf: fonts of fixed-size cells, opened only from the
// configured files, and surfaces of fully covered glyphs, with a count of
// what is open so that a test sees every font closed and surface freed.

#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

#include "FakeCalls.h"

namespace fake {
namespace {

int openResourceCount = 0;

}  // namespace

int openResources() { return openResourceCount; }

}  // namespace fake

using fake::record;

extern "C" {

int TTF_Init() {
    record("TTF_Init");
    return 0;
}
void TTF_Quit() { record("TTF_Quit"); }
TTF_Font *TTF_OpenFont(const char *file, int size) {
    fake::Busy busy;
    record("TTF_OpenFont", {double(size)}, file);
    const auto &files = fake::config().fontFiles;
    if (std::find(files.begin(), files.end(), file) == files.end()) return nullptr;
    ++fake::openResourceCount;
    return static_cast<TTF_Font *>(fake::handleFor(std::string("font:") + file));
}
void TTF_CloseFont(TTF_Font *font) {
    record("TTF_CloseFont");
    if (font) --fake::openResourceCount;
}
int TTF_FontHeight(const TTF_Font *) { return fake::kFontCellHeight; }
int TTF_SizeText(TTF_Font *, const char *text, int *w, int *h) {
    if (w) *w = int(std::strlen(text)) * fake::kFontCellWidth;
    if (h) *h = fake::kFontCellHeight;
    return 0;
}
SDL_Surface *TTF_RenderText_Blended(TTF_Font *, const char *text, SDL_Color) {
    fake::Busy busy;
    static SDL_PixelFormat format = [] {
        SDL_PixelFormat f = {};
        f.BitsPerPixel = 32;
        f.BytesPerPixel = 4;
        f.Amask = 0xff000000u;
        f.Ashift = 24;
        return f;
    }();
    SDL_Surface *surface = new SDL_Surface();
    surface->format = &format;
    surface->w = int(std::strlen(text)) * fake::kFontCellWidth;
    surface->h = fake::kFontCellHeight;
    surface->pitch = Uint16(surface->w * 4);
    surface->pixels = new Uint32[size_t(surface->w) * size_t(surface->h)];
    std::fill_n(static_cast<Uint32 *>(surface->pixels), size_t(surface->w) * size_t(surface->h), 0xff000000u);
    ++fake::openResourceCount;
    return surface;
}
// SDL's own, but here the only surfaces the game frees are the fonts'
// renderings above, so it frees them as they were made.
void SDL_FreeSurface(SDL_Surface *surface) {
    if (!surface) return;
    fake::Busy busy;
    delete[] static_cast<Uint32 *>(surface->pixels);
    delete surface;
    --fake::openResourceCount;
}

}  // extern "C"
