// How long the build spends making the sounds and music (aim: well under a minute
// for everything on a 2-core machine). Runs the built sound maker into a scratch folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// The maker is built beside this program: <build>/tools/soundmaker.
fs::path soundMaker() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" / "soundmaker"; }

void make(benchmark::State &state, const std::string &names) {
    const fs::path maker = soundMaker();
    if (!fs::exists(maker)) {
        state.SkipWithError("the sound maker is not built");
        return;
    }
    const fs::path scratch = fs::temp_directory_path() / "bench_soundmaker";
    const std::string command = "\"" + maker.string() + "\" \"" + scratch.string() + "\" " + names + " >/dev/null";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0) state.SkipWithError("the sound maker failed");
    fs::remove_all(scratch);
}

void BM_MakeEffects(benchmark::State &state) {
    make(state, "Fire.wav Wind.wav Imploze.wav Voda.wav Potlesk.wav Strom0.wav Strom1.wav Strom2.wav Strom3.wav Strom4.wav");
}
void BM_MakeOneTrack(benchmark::State &state) { make(state, "Track1.ogg"); }
void BM_MakeEverything(benchmark::State &state) { make(state, ""); }

}  // namespace

BENCHMARK(BM_MakeEffects)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MakeOneTrack)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_MakeEverything)->Unit(benchmark::kSecond)->Iterations(1);
