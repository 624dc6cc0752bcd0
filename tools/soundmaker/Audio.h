#pragma once

#include <string>
#include <vector>

// Everything is rendered at the rate the game's mixer runs at, so nothing is resampled.
constexpr int kSampleRate = 22050;

// A rendered sound: interleaved samples in [-1, 1], one or two channels.
struct Sound {
    int channels = 1;
    std::vector<double> samples;

    long frames() const { return long(samples.size()) / channels; }
    double &at(long frame, int channel) { return samples[frame * channels + channel]; }
};

Sound makeSound(int channels, double seconds);
long secondsToFrames(double seconds);

// Takes the mean of each channel out, so no sound sits off zero.
void removeDc(Sound &sound);
// Scales so that the largest sample is exactly `peakDb` dBFS.
void normalizePeak(Sound &sound, double peakDb);
// Raised-cosine ramps at both ends, so a sound never starts or stops on a step.
void fadeEnds(Sound &sound, double fadeInSeconds, double fadeOutSeconds);

// 16-bit PCM WAV through libsndfile. Returns false and prints why on failure.
bool writeWav(const Sound &sound, const std::string &path);
// Ogg Vorbis through libvorbisenc and libogg, with a fixed stream serial so
// that the same samples always give the same bytes.
bool writeOgg(const Sound &sound, const std::string &path, const std::string &title);
