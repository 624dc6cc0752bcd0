#include "Music.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <sstream>

#include <stk/BeeThree.h>
#include <stk/Clarinet.h>
#include <stk/Mandolin.h>
#include <stk/ModalBar.h>
#include <stk/OnePole.h>
#include <stk/Plucked.h>
#include <stk/Rhodey.h>
#include <stk/Shakers.h>
#include <stk/SineWave.h>
#include <stk/StifKarp.h>
#include <stk/TubeBell.h>
#include <stk/Wurley.h>
#include <stk/PercFlut.h>

#include "StkSetup.h"

namespace {

// Silence before the first beat and room after the last, for the final chord to ring out.
constexpr double kLeadSeconds = 0.3;
constexpr double kTailSeconds = 6.0;
// The mixer plays music at half volume; this leaves room for the encoder's small overshoots.
constexpr double kMusicPeakDb = -3.0;
// Dense tracks would sound louder than sparse ones at the same peak; none goes above this.
constexpr double kMusicRmsDb = -20.0;

double midiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

std::vector<std::string> words(const char *text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

// "X:1.5" into "X" and 1.5 beats; a word without a length lasts `fallback` beats.
std::pair<std::string, double> splitLength(const std::string &word, double fallback) {
    const size_t colon = word.find(':');
    if (colon == std::string::npos) return {word, fallback};
    return {word.substr(0, colon), std::atof(word.c_str() + colon + 1)};
}

// A note letter and its sharps and flats, in semitones above C (B# is 12, Cb is -1);
// `pos` ends after them. -100 when the name does not start with a letter A to G.
int letterSemitones(const std::string &name, size_t &pos) {
    static const int kNatural[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.empty() || name[0] < 'A' || name[0] > 'G') return -100;
    int semitones = kNatural[name[0] - 'A'];
    for (pos = 1; pos < name.size() && (name[pos] == '#' || name[pos] == 'b'); ++pos) semitones += name[pos] == '#' ? 1 : -1;
    return semitones;
}

// A chord symbol: its root's pitch class and the intervals of its tones above the root.
struct Chord {
    int root = -1;
    std::vector<int> intervals;
};

Chord parseChord(const std::string &symbol) {
    static const std::map<std::string, std::vector<int>> kQualities = {
        {"", {0, 4, 7}},        {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}},    {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}},  {"sus2", {0, 2, 7}},      {"sus4", {0, 5, 7}},     {"add9", {0, 4, 7, 14}},
        {"6", {0, 4, 7, 9}},    {"m6", {0, 3, 7, 9}},     {"9", {0, 4, 7, 10, 14}}, {"maj9", {0, 4, 7, 11, 14}},
        {"m9", {0, 3, 7, 10, 14}}, {"madd9", {0, 3, 7, 14}},
    };
    Chord chord;
    size_t pos = 0;
    const int semitones = letterSemitones(symbol, pos);
    const int pc = semitones < -50 ? -1 : (semitones + 12) % 12;
    const auto quality = kQualities.find(symbol.substr(pos));
    if (pc < 0 || quality == kQualities.end()) return chord;
    chord.root = pc;
    chord.intervals = quality->second;
    return chord;
}

// A tone of the chord by its degree: 1 root, 3 third, 5 fifth, 7 seventh (or the octave
// if the chord has none), 2, 4 and 6 the scale steps; 8 and up repeat an octave higher.
int chordTone(const std::vector<int> &tones, int degree) {
    const int up = 12 * ((degree - 1) / 7);
    switch ((degree - 1) % 7 + 1) {
        case 1: return tones[0] + up;
        case 2: return tones[0] + 2 + up;
        case 3: return tones[1] + up;
        case 4: return tones[0] + 5 + up;
        case 5: return tones[2] + up;
        case 6: return tones[0] + 9 + up;
        default: return (tones.size() > 3 && tones[3] - tones[0] < 12 ? tones[3] : tones[0] + 12) + up;
    }
}

// The lines of a track; drums are split by sound so each has its own voice pool.
enum Line { kChords, kMelody, kBass, kKick, kShaker, kTick, kLineCount };

struct Note {
    double beat;
    double beats;
    double midi;
    double velocity;
};

// A soft, round kick: a sine falling from 90 to 45 Hz under a quick swell and a slow decay.
class SoftKick : public stk::Instrmnt {
public:
    void noteOn(stk::StkFloat, stk::StkFloat amplitude) override {
        age_ = 0;
        amplitude_ = amplitude;
        sine_.reset();
    }
    void noteOff(stk::StkFloat) override {}
    stk::StkFloat tick(unsigned int = 0) override {
        const double t = double(age_++) / stk::Stk::sampleRate();
        sine_.setFrequency(45.0 + 45.0 * std::exp(-t / 0.04));
        const double swell = t < 0.004 ? t / 0.004 : 1.0;
        return lastFrame_[0] = amplitude_ * swell * std::exp(-t / 0.18) * sine_.tick();
    }
    stk::StkFrames &tick(stk::StkFrames &frames, unsigned int channel = 0) override {
        for (unsigned i = 0; i < frames.frames(); ++i) frames(i, channel) = tick();
        return frames;
    }

private:
    stk::SineWave sine_;
    long age_ = 1 << 30;
    double amplitude_ = 0;
};

std::unique_ptr<stk::Instrmnt> makeVoice(Voice voice) {
    switch (voice) {
        case Voice::Rhodes: return std::make_unique<stk::Rhodey>();
        case Voice::Wurlitzer: return std::make_unique<stk::Wurley>();
        case Voice::Organ: return std::make_unique<stk::BeeThree>();
        case Voice::Bell: return std::make_unique<stk::TubeBell>();
        case Voice::PercFlute: return std::make_unique<stk::PercFlut>();
        case Voice::Marimba:
        case Voice::Vibraphone: {
            auto bar = std::make_unique<stk::ModalBar>();
            bar->setPreset(voice == Voice::Marimba ? 0 : 1);
            bar->setStickHardness(0.35);  // soft mallets
            bar->setDirectGain(0.0);      // only the bar: the mallet's own click is a sharp spike
            return bar;
        }
        case Voice::Mandolin: return std::make_unique<stk::Mandolin>(40.0);
        case Voice::Harp: return std::make_unique<stk::Plucked>(30.0);
        case Voice::Piano: return std::make_unique<stk::StifKarp>(30.0);
        case Voice::Clarinet: return std::make_unique<stk::Clarinet>(60.0);
    }
    return nullptr;
}

// The instruments of one line, the notes they play, and where the line sits in the mix.
struct Bus {
    std::vector<std::unique_ptr<stk::Instrmnt>> voices;
    std::vector<Note> notes;
    stk::OnePole tone;
    double level = 0, left = 0, right = 0;
    double noteAt = 0;  // for drums: the fixed frequency each hit is played at

    void place(double gain, double pan, double pole) {
        level = gain;
        left = std::cos((pan + 1) * M_PI / 4);  // equal power across the stereo field
        right = std::sin((pan + 1) * M_PI / 4);
        tone.setPole(pole);
    }
    void place(const Part &part) { place(part.level, part.pan, part.tone); }
};

// Small, repeatable variations of loudness so repeated notes do not sound stamped out.
struct Humanizer {
    std::mt19937 engine{7};
    double vary(double velocity) { return velocity * (0.92 + 0.16 * double(engine()) / 4294967296.0); }
};

// A bar pattern of chord degrees ("1 5 8:2 -"): every step a degree from 1 to 14 or a rest,
// and none of zero length, which would never reach the end of the bar.
bool validPattern(const Track &track, const char *pattern, double stepBeats) {
    for (const std::string &word : words(pattern)) {
        const auto [what, beats] = splitLength(word, stepBeats);
        const int degree = std::atoi(what.c_str());
        if ((what != "-" && (degree < 1 || degree > 14 || std::to_string(degree) != what)) || !(beats > 0)) {
            std::fprintf(stderr, "soundmaker: %s: bad step %s in \"%s\"\n", track.title, word.c_str(), pattern);
            return false;
        }
    }
    return true;
}

// Lays out every note of the track in beats. False (with a message) when the score does not add up.
bool writeScore(const Track &track, std::vector<Bus> &bus, double &totalBeats) {
    std::map<std::string, const Section *> byName;
    for (const Section &section : track.sections) byName[section.name] = &section;
    const bool pad = std::string(track.chordStyle) == "pad";
    if ((!pad && !validPattern(track, track.chordStyle, track.arpBeats)) || !validPattern(track, track.bassLine, 1))
        return false;
    Humanizer human;
    const double bar = track.beatsPerBar;
    double start = 0;
    for (const std::string &name : words(track.form)) {
        if (!byName.count(name)) {
            std::fprintf(stderr, "soundmaker: %s: no section %s\n", track.title, name.c_str());
            return false;
        }
        const Section &section = *byName[name];
        // Chords: what sounds at each beat, for the bass and the arpeggio to follow.
        std::vector<std::pair<double, std::vector<int>>> harmony;  // start beat, tones
        double beat = 0;
        for (const std::string &word : words(section.chords)) {
            const auto [symbol, beats] = splitLength(word, bar);
            const Chord chord = parseChord(symbol);
            if (chord.root < 0) {
                std::fprintf(stderr, "soundmaker: %s: bad chord %s\n", track.title, symbol.c_str());
                return false;
            }
            std::vector<int> tones;
            for (int i : chord.intervals) tones.push_back(12 * (track.chords.octave + 1) + chord.root + i);
            harmony.push_back({beat, tones});
            if (pad)
                for (int tone : tones) bus[kChords].notes.push_back({start + beat, beats, double(tone), human.vary(0.45)});
            beat += beats;
        }
        const double length = beat;
        if (std::fmod(length, bar) != 0) {
            std::fprintf(stderr, "soundmaker: %s: section %s is not whole bars\n", track.title, name.c_str());
            return false;
        }
        auto toneAt = [&](double at, int degree, int octave) {
            size_t i = 0;
            while (i + 1 < harmony.size() && harmony[i + 1].first <= at) ++i;
            return chordTone(harmony[i].second, degree) + 12 * (octave - track.chords.octave);
        };
        // A pattern that repeats every bar: arpeggio, bass line or drums.
        auto everyBar = [&](const char *pattern, double stepBeats, auto play) {
            const std::vector<std::string> steps = words(pattern);
            if (steps.empty()) return;
            for (double barStart = 0; barStart < length; barStart += bar) {
                double at = 0;
                for (size_t i = 0; at < bar - 1e-9; i = (i + 1) % steps.size()) {
                    const auto [what, beats] = splitLength(steps[i], stepBeats);
                    play(what, barStart + at, beats, at == 0);
                    at += beats;
                }
            }
        };
        if (!pad)
            everyBar(track.chordStyle, track.arpBeats, [&](const std::string &what, double at, double beats, bool down) {
                if (what != "-")
                    bus[kChords].notes.push_back({start + at, beats * 1.5, double(toneAt(at, std::stoi(what), track.chords.octave)),
                                                  human.vary(down ? 0.55 : 0.45)});
            });
        everyBar(track.bassLine, 1, [&](const std::string &what, double at, double beats, bool down) {
            if (what != "-")
                bus[kBass].notes.push_back({start + at, beats * 0.95, double(toneAt(at, std::stoi(what), track.bass.octave)),
                                            human.vary(down ? 0.7 : 0.6)});
        });
        if (section.drums) {
            const double step = bar / double(std::max<size_t>(1, std::string(track.drums).size()));
            std::string pattern;
            for (char c : std::string(track.drums)) pattern += std::string(1, c) + " ";
            everyBar(pattern.c_str(), step, [&](const std::string &what, double at, double beats, bool) {
                if (what == "k") bus[kKick].notes.push_back({start + at, beats, 0, human.vary(0.8)});
                if (what == "h") bus[kShaker].notes.push_back({start + at, beats, 0, human.vary(0.25)});
                if (what == "H") bus[kShaker].notes.push_back({start + at, beats, 0, human.vary(0.45)});
                if (what == "t") bus[kTick].notes.push_back({start + at, beats, 0, human.vary(0.35)});
            });
        }
        beat = 0;
        for (const std::string &word : words(section.melody)) {
            const auto [note, beats] = splitLength(word, 1);
            if (note != "-") {
                const int midi = parseNote(note);
                if (midi < 0) {
                    std::fprintf(stderr, "soundmaker: %s: bad note %s\n", track.title, note.c_str());
                    return false;
                }
                const bool down = std::fmod(beat, bar) == 0;
                bus[kMelody].notes.push_back({start + beat, beats, double(midi), human.vary(down ? 0.75 : 0.65)});
            }
            beat += beats;
        }
        if (beat != 0 && std::fabs(beat - length) > 1e-9) {
            std::fprintf(stderr, "soundmaker: %s: melody of %s lasts %g beats, its chords %g\n", track.title, name.c_str(),
                         beat, length);
            return false;
        }
        start += length;
    }
    totalBeats = start;
    return true;
}

// What happens at one sample: a voice starts or releases a note.
struct Action {
    long frame;
    int order;  // releases before starts at the same frame, so a reused voice restarts cleanly
    stk::Instrmnt *voice;
    double frequency;
    double amplitude;
};

}  // namespace

int parseNote(const std::string &name) {
    size_t pos = 0;
    const int semitones = letterSemitones(name, pos);
    if (semitones < -50 || pos >= name.size()) return -1;
    char *end = nullptr;
    const long octave = std::strtol(name.c_str() + pos, &end, 10);
    if (*end != '\0' || end == name.c_str() + pos) return -1;
    return int(12 * (octave + 1)) + semitones;  // the octave goes with the letter: Cb4 is B3
}

Sound renderTrack(const Track &track) {
    std::vector<Bus> bus(kLineCount);
    bus[kChords].place(track.chords);
    bus[kMelody].place(track.melody);
    bus[kBass].place(track.bass);
    // Drums are quiet, near the middle, and the same kit in every track but for the levels in the patterns.
    bus[kKick].place(0.35, 0.0, 0.3);
    bus[kShaker].place(3.0, 0.35, 0.5);
    bus[kTick].place(0.7, -0.35, 0.3);
    double totalBeats = 0;
    if (!writeScore(track, bus, totalBeats)) return {};

    const int polyphony[kLineCount] = {std::string(track.chordStyle) == "pad" ? 10 : 6, 3, 2, 2, 2, 2};
    for (int line = 0; line < kLineCount; ++line) {
        for (int i = 0; i < polyphony[line]; ++i) {
            if (line == kKick) {
                bus[line].voices.push_back(std::make_unique<SoftKick>());
            } else if (line == kShaker) {
                bus[line].voices.push_back(std::make_unique<stk::Shakers>(1));  // cabasa
                bus[line].noteAt = shakerNote(1);
            } else if (line == kTick) {
                auto wood = std::make_unique<stk::ModalBar>();
                wood->setPreset(3);
                wood->setStickHardness(0.4);
                bus[line].voices.push_back(std::move(wood));
                bus[line].noteAt = 1320.0;
            } else {
                const Part &part = line == kChords ? track.chords : line == kMelody ? track.melody : track.bass;
                bus[line].voices.push_back(makeVoice(part.voice));
            }
        }
    }
    seedStk(1000 + unsigned(track.tempo * 10));

    // Each line hands its notes to the voice that has been quiet longest.
    const double framesPerBeat = 60.0 / track.tempo * kSampleRate;
    const long lead = secondsToFrames(kLeadSeconds);
    std::vector<Action> actions;
    for (Bus &b : bus) {
        std::vector<long> freeAt(b.voices.size(), 0);
        for (const Note &note : b.notes) {
            const size_t v = size_t(std::min_element(freeAt.begin(), freeAt.end()) - freeAt.begin());
            const long on = lead + std::lround(note.beat * framesPerBeat);
            const long off = lead + std::lround((note.beat + note.beats) * framesPerBeat);
            const double frequency = b.noteAt > 0 ? b.noteAt : midiToHz(note.midi);
            actions.push_back({on, 1, b.voices[v].get(), frequency, note.velocity});
            if (b.noteAt == 0) actions.push_back({off, 0, b.voices[v].get(), 0, 0.5});
            freeAt[v] = off + secondsToFrames(1.0);  // let the release ring before the voice is taken again
        }
    }
    std::stable_sort(actions.begin(), actions.end(), [](const Action &a, const Action &b) {
        return a.frame != b.frame ? a.frame < b.frame : a.order < b.order;
    });

    Sound sound = makeSound(2, kLeadSeconds + totalBeats * 60.0 / track.tempo + kTailSeconds);
    stk::FreeVerb reverb = makeRoom(0.85, 0.45, track.reverb);
    size_t next = 0;
    for (long i = 0; i < sound.frames(); ++i) {
        for (; next < actions.size() && actions[next].frame == i; ++next) {
            const Action &a = actions[next];
            if (a.order == 1)
                a.voice->noteOn(a.frequency, a.amplitude);
            else
                a.voice->noteOff(a.amplitude);
        }
        double left = 0, right = 0;
        for (Bus &b : bus) {
            double sum = 0;
            for (auto &voice : b.voices) sum += voice->tick();
            const double s = b.tone.tick(sum) * b.level;
            left += s * b.left;
            right += s * b.right;
        }
        sound.at(i, 0) = reverb.tick(left, right);
        sound.at(i, 1) = reverb.lastOut(1);
    }
    removeDc(sound);
    fadeEnds(sound, 0.01, 3.0);
    normalizePeak(sound, kMusicPeakDb);
    double power = 0;
    for (double s : sound.samples) power += s * s;
    const double rmsDb = 10 * std::log10(power / double(sound.samples.size()));
    if (rmsDb > kMusicRmsDb)
        for (double &s : sound.samples) s *= std::pow(10.0, (kMusicRmsDb - rmsDb) / 20.0);
    return sound;
}
