#include "Effects.h"

#include <cmath>
#include <random>

#include <stk/BiQuad.h>
#include <stk/ModalBar.h>
#include <stk/Noise.h>
#include <stk/OnePole.h>
#include <stk/Shakers.h>
#include <stk/SineWave.h>

#include "StkSetup.h"

namespace {

// Random choices in the sound maker's own code (clap times, pitches), the same on every machine.
struct Dice {
    std::mt19937 engine;
    explicit Dice(unsigned seed) : engine(seed) {}
    double uniform(double low, double high) { return low + (high - low) * double(engine()) / 4294967296.0; }
};

double decay(double t, double tau) { return std::exp(-t / tau); }
double attack(double t, double rise) { return t >= rise ? 1.0 : 0.5 - 0.5 * std::cos(M_PI * t / rise); }

// A sine whose pitch glides exponentially from `from` to `to` Hz: the body of a thump.
struct Glide {
    stk::SineWave sine;
    double tick(double t, double from, double to, double tau) {
        sine.setFrequency(to + (from - to) * std::exp(-t / tau));
        return sine.tick();
    }
};

stk::BiQuad bandPass(double frequency, double radius) {
    stk::BiQuad filter;
    filter.setResonance(frequency, radius, true);
    return filter;
}

stk::OnePole lowPass(double pole) {
    stk::OnePole filter;
    filter.setPole(pole);
    return filter;
}

// Small sounds get a room around them; a short, darkish one so the effects sit in the same space.
void addRoom(Sound &sound, double mix, double size) {
    stk::FreeVerb reverb = makeRoom(size, 0.5, mix);
    for (long i = 0; i < sound.frames(); ++i) sound.at(i, 0) = reverb.tick(sound.at(i, 0), sound.at(i, 0));
}

Sound finish(Sound sound, double peakDb, double fadeIn, double fadeOut) {
    removeDc(sound);
    fadeEnds(sound, fadeIn, fadeOut);
    normalizePeak(sound, peakDb);
    return sound;
}

}  // namespace

// A cannon shot: a bright crack over a low boom and a falling thump.
Sound makeFire() {
    Sound sound = makeSound(1, 1.6);
    stk::BiQuad crackTone = bandPass(2600, 0.85);
    stk::OnePole boomTone = lowPass(0.97);
    stk::OnePole boomSmooth = lowPass(0.9);
    Glide thump;
    seedStk(101);
    stk::Noise noise(101);
    for (long i = 0; i < sound.frames(); ++i) {
        const double t = double(i) / kSampleRate;
        const double n = noise.tick();
        const double crack = crackTone.tick(n) * decay(t, 0.012) * 0.9;
        const double boom = boomSmooth.tick(boomTone.tick(n)) * attack(t, 0.003) * decay(t, 0.22) * 6.0;
        const double body = thump.tick(t, 120, 42, 0.08) * attack(t, 0.002) * decay(t, 0.16) * 0.8;
        sound.at(i, 0) = crack + boom + body;
    }
    addRoom(sound, 0.18, 0.7);
    return finish(sound, -1.5, 0.002, 0.25);
}

// A soft bed of air: band-passed noise whose colour and strength swell in slow gusts.
// The gusts repeat a whole number of times per loop and the noise is cross-faded over
// the seam, so the end runs straight into the start.
Sound makeWind() {
    const long loop = secondsToFrames(kWindSeconds);
    const long overlap = secondsToFrames(2.0);
    Sound raw = makeSound(1, kWindSeconds + 2.0);
    stk::BiQuad whistle;
    stk::OnePole body = lowPass(0.985);
    stk::OnePole soften = lowPass(0.6);  // no hiss on top: wind, not static
    seedStk(202);
    stk::Noise noise(202);
    for (long i = 0; i < raw.frames(); ++i) {
        const double phase = 2 * M_PI * double(i % loop) / double(loop);
        const double gust = 0.55 + 0.25 * std::sin(phase + 0.4) + 0.15 * std::sin(3 * phase + 1.3) +
                            0.05 * std::sin(7 * phase + 2.0);
        if (i % 32 == 0) whistle.setResonance(380 + 260 * gust, 0.985, true);
        const double n = noise.tick();
        raw.at(i, 0) = soften.tick(gust * (0.35 * whistle.tick(n) + 2.2 * body.tick(n)));
    }
    Sound sound = makeSound(1, kWindSeconds);
    for (long i = 0; i < loop; ++i) {
        double s = raw.at(i, 0);
        if (i < overlap) {  // equal power: the two noises are unrelated
            const double w = 0.5 * M_PI * double(i) / double(overlap);
            s = raw.at(i, 0) * std::sin(w) + raw.at(loop + i, 0) * std::cos(w);
        }
        sound.at(i, 0) = s;
    }
    // Start the loop where the air is nearly still, so the very first play does not click either.
    long start = 0;
    for (long i = 1; i < loop; ++i)
        if (std::fabs(sound.at(i, 0)) + std::fabs(sound.at((i + 1) % loop, 0) - sound.at(i, 0)) <
            std::fabs(sound.at(start, 0)) + std::fabs(sound.at((start + 1) % loop, 0) - sound.at(start, 0)))
            start = i;
    Sound turned = makeSound(1, kWindSeconds);
    for (long i = 0; i < loop; ++i) turned.at(i, 0) = sound.at((start + i) % loop, 0);
    removeDc(turned);
    normalizePeak(turned, -9.0);  // a bed under everything else, never in front
    return turned;
}

// A deep blast: a short slap, then a low rumble that rolls and dies away slowly.
Sound makeImplosion() {
    Sound sound = makeSound(1, 4.5);
    stk::OnePole slapTone = lowPass(0.8);
    stk::OnePole rumble1 = lowPass(0.992);
    stk::OnePole rumble2 = lowPass(0.992);
    stk::OnePole rollRate = lowPass(0.9995);
    Glide thump;
    seedStk(303);
    stk::Noise noise(303);
    for (long i = 0; i < sound.frames(); ++i) {
        const double t = double(i) / kSampleRate;
        const double slap = slapTone.tick(noise.tick()) * decay(t, 0.05) * 1.2;
        // The rumble's loudness itself wanders, so the tail rolls instead of hissing flatly.
        const double roll = 1.0 + 40.0 * rollRate.tick(noise.tick());
        const double low = rumble2.tick(rumble1.tick(noise.tick())) * 60.0 * roll;
        const double rumble = low * attack(t, 0.04) * (0.35 * decay(t, 0.25) + 0.65 * decay(t, 1.1));
        const double body = thump.tick(t, 75, 32, 0.3) * attack(t, 0.005) * decay(t, 0.45) * 0.9;
        sound.at(i, 0) = slap + rumble + body;
    }
    addRoom(sound, 0.25, 0.85);
    return finish(sound, -1.5, 0.003, 0.6);
}

// A shell into water: a hissing splash and a bubble's rising plop, then falling drops.
Sound makeSplash() {
    Sound sound = makeSound(1, 2.2);
    stk::Shakers drops(21);  // water drops
    stk::BiQuad hissTone = bandPass(1800, 0.6);
    stk::OnePole thud = lowPass(0.95);
    Glide bubble;
    seedStk(404);
    stk::Noise noise(404);
    drops.noteOn(shakerNote(21), 0.9);
    for (long i = 0; i < sound.frames(); ++i) {
        const double t = double(i) / kSampleRate;
        const double n = noise.tick();
        const double hiss = hissTone.tick(n) * attack(t, 0.01) * decay(t, 0.18) * 0.8;
        const double low = thud.tick(n) * attack(t, 0.005) * decay(t, 0.08) * 3.0;
        const double plop = bubble.tick(t, 260, 900, 0.03) * attack(t, 0.004) * decay(t, 0.05) * 0.35;
        if (i == secondsToFrames(0.9)) drops.noteOff(0.4);
        const double fall = drops.tick() * attack(t, 0.15) * 0.5;
        sound.at(i, 0) = hiss + low + plop + fall;
    }
    addRoom(sound, 0.15, 0.6);
    return finish(sound, -3.0, 0.002, 0.4);
}

// Applause: forty people clapping, each at their own pace and pitch, swelling in and thinning out.
Sound makeApplause() {
    constexpr int kClappers = 40;
    Sound sound = makeSound(1, 3.6);
    Dice dice(505);
    struct Clapper {
        stk::BiQuad tone;
        double period, next, stop, level, tau;
    };
    std::vector<Clapper> clappers(kClappers);
    for (Clapper &c : clappers) {
        // One draw at a time, the radius first as when the files were made: the
        // order in which a call's arguments are worked out is the compiler's choice.
        const double radius = dice.uniform(0.75, 0.9);
        const double frequency = dice.uniform(800, 2400);
        c.tone = bandPass(frequency, radius);
        c.period = dice.uniform(0.2, 0.3);
        c.next = dice.uniform(0.0, 0.35);
        c.stop = dice.uniform(1.4, 3.0);  // people stop one by one
        c.level = dice.uniform(0.5, 1.0);
        c.tau = dice.uniform(0.004, 0.009);
    }
    seedStk(505);
    stk::Noise noise(505);
    std::vector<double> clapStart(kClappers, -1.0);
    for (long i = 0; i < sound.frames(); ++i) {
        const double t = double(i) / kSampleRate;
        double sum = 0;
        for (int k = 0; k < kClappers; ++k) {
            Clapper &c = clappers[k];
            if (t >= c.next && c.next < c.stop) {
                clapStart[k] = c.next;
                c.next += c.period * dice.uniform(0.9, 1.1);  // nobody claps like a clock
            }
            const double excite = clapStart[k] < 0 ? 0.0 : decay(t - clapStart[k], c.tau) * c.level;
            sum += c.tone.tick(noise.tick() * excite);
        }
        sound.at(i, 0) = sum;
    }
    addRoom(sound, 0.2, 0.75);
    return finish(sound, -3.0, 0.005, 0.5);
}

// Wooden knocks for a shell glancing off a tree: a struck wooden bar, a sharp crack
// of splintering fibres, and for some a few falling splinters.
struct TreeHit {
    int preset;           // ModalBar: 3 and 5 are wood, 8 a dull clump
    double pitch;         // Hz
    double hardness;      // stick hardness, 0..1
    double position;      // strike position along the bar, 0..1
    double crack;         // level of the splintering crack
    double crackPitch;    // Hz, centre of the crack's band
    int splinters;        // Shakers instrument for the falling splinters, or -1
};

static const TreeHit kTreeHits[5] = {
    {3, 196, 0.80, 0.30, 0.35, 3000, -1},
    {5, 277, 0.90, 0.40, 0.30, 4200, -1},
    {8, 147, 0.60, 0.50, 0.60, 2500, 8},   // sticks
    {3, 330, 1.00, 0.20, 0.80, 5000, 9},   // crunch
    {5, 123, 0.70, 0.35, 0.50, 2000, 8},
};

Sound makeTreeHit(int index) {
    const TreeHit &hit = kTreeHits[index];
    Sound sound = makeSound(1, 0.9);
    stk::ModalBar bar;
    bar.setPreset(hit.preset);
    bar.setStickHardness(hit.hardness);
    bar.setStrikePosition(hit.position);
    stk::Shakers splinters(hit.splinters < 0 ? 8 : hit.splinters);
    stk::BiQuad crackTone = bandPass(hit.crackPitch, 0.7);
    seedStk(600 + index);
    stk::Noise noise(600 + index);
    bar.noteOn(hit.pitch, 0.9);
    if (hit.splinters >= 0) splinters.noteOn(shakerNote(hit.splinters), 0.5);
    for (long i = 0; i < sound.frames(); ++i) {
        const double t = double(i) / kSampleRate;
        if (i == secondsToFrames(0.15) && hit.splinters >= 0) splinters.noteOff(0.8);
        const double crack = crackTone.tick(noise.tick()) * decay(t, 0.006) * hit.crack;
        const double fall = hit.splinters >= 0 ? splinters.tick() * 0.4 : 0.0;
        sound.at(i, 0) = 2.5 * bar.tick() + crack + fall;
    }
    addRoom(sound, 0.12, 0.5);
    return finish(sound, -2.0, 0.001, 0.2);
}

const std::vector<Effect> &effects() {
    static const std::vector<Effect> list = {
        {"Fire.wav", makeFire},
        {"Wind.wav", makeWind},
        {"Imploze.wav", makeImplosion},
        {"Voda.wav", makeSplash},
        {"Potlesk.wav", makeApplause},
        {"Strom0.wav", [] { return makeTreeHit(0); }},
        {"Strom1.wav", [] { return makeTreeHit(1); }},
        {"Strom2.wav", [] { return makeTreeHit(2); }},
        {"Strom3.wav", [] { return makeTreeHit(3); }},
        {"Strom4.wav", [] { return makeTreeHit(4); }},
    };
    return list;
}
