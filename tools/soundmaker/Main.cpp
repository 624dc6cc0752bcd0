// The sound maker: writes the game's ten effects and five music tracks into a folder.
//   soundmaker OUTDIR            everything
//   soundmaker OUTDIR NAME...    only the named files (e.g. Wind.wav Track2.ogg)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Audio.h"
#include "Effects.h"
#include "Music.h"
#include "StkSetup.h"

namespace fs = std::filesystem;

// An empty list selects every file; otherwise the name must match exactly, case and extension
// included.
static bool wanted(const std::vector<std::string> &only, const std::string &name) {
    return only.empty() || std::find(only.begin(), only.end(), name) != only.end();
}

int main(int argc, char **argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: soundmaker OUTDIR [NAME...]\n");
        return 2;
    }
    const fs::path out = argv[1];
    // With OUTDIR alone, argc is 2 and both pointers are equal, so the list is empty and
    // everything gets made.
    const std::vector<std::string> only(argv + 2, argv + argc);
    std::error_code error;
    // Creates OUTDIR as well when it is missing; folders that already exist are not an error.
    fs::create_directories(out / "Music", error);
    if (error) {
        std::fprintf(stderr, "soundmaker: cannot create %s: %s\n", (out / "Music").c_str(), error.message().c_str());
        return 1;
    }
    // Must come before the first effect or track is made, because STK objects work out their
    // coefficients from the global sample rate.
    initStk(kSampleRate);

    const auto began = std::chrono::steady_clock::now();
    int made = 0;
    for (const Effect &effect : effects()) {
        if (!wanted(only, effect.fileName)) continue;
        // The first failure ends the run with status 1, leaving the files already written in
        // place.
        if (!writeWav(effect.make(), (out / effect.fileName).string())) return 1;
        ++made;
    }
    for (const Track &track : tracks()) {
        if (!wanted(only, track.fileName)) continue;
        const Sound music = renderTrack(track);
        // An empty sound means the score was rejected and renderTrack has already printed the
        // reason.
        if (music.samples.empty()) return 1;
        if (!writeOgg(music, (out / "Music" / track.fileName).string(), track.title)) return 1;
        ++made;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("soundmaker: %d files in %.1f s\n", made, seconds);
    return 0;
}
