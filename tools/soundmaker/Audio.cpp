/*
 * Creates and shapes sounds in memory and writes them out as 16-bit WAV or Ogg Vorbis. Samples are
 * doubles with full scale at 1, interleaved by channel, and the shaping functions change them in
 * place. Order matters to callers: removing the mean after fading would lift the silent ends off
 * zero, and it also shifts a peak that was already normalised. The writers leave the sound
 * unchanged and report failure by returning false.
 */
#include "Audio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <ogg/ogg.h>
#include <sndfile.h>
#include <vorbis/vorbisenc.h>

// Any constant will do; it only has to be the same in every build.
constexpr int kOggSerial = 0x566f726c;
// Vorbis quality from -0.1 to 1; 0.4 is transparent enough for soft music at 22 kHz.
constexpr float kVorbisQuality = 0.4f;

Sound makeSound(int channels, double seconds) {
    Sound sound;
    sound.channels = channels;
    sound.samples.assign(size_t(secondsToFrames(seconds)) * channels, 0.0);
    return sound;
}

// Rounds to the nearest frame rather than cutting off, so a product just below a whole number does
// not lose one.
long secondsToFrames(double seconds) { return std::lround(seconds * kSampleRate); }

void removeDc(Sound &sound) {
    for (int c = 0; c < sound.channels; ++c) {
        double sum = 0;
        for (long i = 0; i < sound.frames(); ++i) sum += sound.at(i, c);
        // Dividing by at least 1 keeps an empty sound from giving 0 / 0.
        const double mean = sum / double(std::max(1L, sound.frames()));
        for (long i = 0; i < sound.frames(); ++i) sound.at(i, c) -= mean;
    }
}

// One gain serves all channels, which keeps their balance. The target is in decibels relative to
// 1: -6 gives a peak of about 0.501. Silence returns early, as its gain would divide by zero.
void normalizePeak(Sound &sound, double peakDb) {
    double peak = 0;
    for (double s : sound.samples) peak = std::max(peak, std::fabs(s));
    if (peak == 0) return;
    const double gain = std::pow(10.0, peakDb / 20.0) / peak;
    for (double &s : sound.samples) s *= gain;
}

// Both fades are raised cosines, cut to the length of the sound; where they overlap, their gains
// multiply. A fade-in of 4 frames uses 0, 0.146, 0.5 and 0.854, so full level comes on the frame
// after it.
void fadeEnds(Sound &sound, double fadeInSeconds, double fadeOutSeconds) {
    const long frames = sound.frames();
    const long in = std::min(frames, secondsToFrames(fadeInSeconds));
    const long out = std::min(frames, secondsToFrames(fadeOutSeconds));
    for (long i = 0; i < in; ++i) {
        const double g = 0.5 - 0.5 * std::cos(M_PI * double(i) / double(in));
        for (int c = 0; c < sound.channels; ++c) sound.at(i, c) *= g;
    }
    // Counts backwards from the end. With 5 frames the gains are 0, 0.146, 0.5, 0.854 and 1; a
    // fade of a single frame divides by 1 instead of 0 and silences that frame.
    for (long i = 0; i < out; ++i) {
        // The very last frame reaches zero.
        const double g = 0.5 - 0.5 * std::cos(M_PI * double(i) / double(out - 1 > 0 ? out - 1 : 1));
        for (int c = 0; c < sound.channels; ++c) sound.at(frames - 1 - i, c) *= g;
    }
}

// Clamps before the cast, because converting an out-of-range double to short is undefined. A
// sample of 1.2 scales to 39320 and is held at 32767; the negative side stops at -32767 to match.
static short toPcm16(double s) {
    const double scaled = std::round(s * 32767.0);
    return short(std::clamp(scaled, -32767.0, 32767.0));
}

bool writeWav(const Sound &sound, const std::string &path) {
    SF_INFO info;
    std::memset(&info, 0, sizeof info);
    info.samplerate = kSampleRate;
    info.channels = sound.channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE *file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) {
        // With no handle to ask, a null argument makes libsndfile report the error from the failed
        // open.
        std::fprintf(stderr, "soundmaker: cannot write %s: %s\n", path.c_str(), sf_strerror(nullptr));
        return false;
    }
    std::vector<short> pcm(sound.samples.size());
    std::transform(sound.samples.begin(), sound.samples.end(), pcm.begin(), toPcm16);
    // Counts single samples over all channels, not frames, so the result compares directly with
    // the buffer size.
    const sf_count_t written = sf_write_short(file, pcm.data(), sf_count_t(pcm.size()));
    sf_close(file);
    return written == sf_count_t(pcm.size());
}

// Writes every page the stream has ready; `flush` forces out a partial page.
static bool writePages(ogg_stream_state &stream, FILE *out, bool flush) {
    ogg_page page;
    // Pageout yields a page once enough data has gathered, while flush also gives up whatever is
    // left, so both loops end when nothing more is ready.
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        if (std::fwrite(page.header, 1, size_t(page.header_len), out) != size_t(page.header_len)) return false;
        if (std::fwrite(page.body, 1, size_t(page.body_len), out) != size_t(page.body_len)) return false;
    }
    return true;
}

bool writeOgg(const Sound &sound, const std::string &path, const std::string &title) {
    FILE *out = std::fopen(path.c_str(), "wb");
    if (!out) {
        std::fprintf(stderr, "soundmaker: cannot write %s\n", path.c_str());
        return false;
    }
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, sound.channels, kSampleRate, kVorbisQuality) != 0) {
        std::fprintf(stderr, "soundmaker: the Vorbis encoder refused the format\n");
        vorbis_info_clear(&info);
        std::fclose(out);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", title.c_str());
    vorbis_comment_add_tag(&comment, "ARTIST", "Vorlakin");

    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, kOggSerial);

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    // Vorbis decoders need these three packets first and in this order: identification, comments,
    // codebooks.
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    bool ok = writePages(stream, out, true);  // audio starts on a fresh page

    const long chunk = 1024;
    // 2500 frames go in as 1024, 1024, 452 and then 0. The extra empty round is needed: it tells
    // the encoder to release its last blocks and mark the final packet.
    for (long start = 0; ok; ) {
        const long n = std::min(chunk, sound.frames() - start);
        if (n > 0) {
            // The encoder takes one float array per channel, so the interleaved samples are split
            // up here.
            float **buffer = vorbis_analysis_buffer(&dsp, int(n));
            for (long i = 0; i < n; ++i)
                for (int c = 0; c < sound.channels; ++c)
                    buffer[c][i] = float(sound.samples[size_t((start + i) * sound.channels + c)]);
        }
        vorbis_analysis_wrote(&dsp, int(n));  // 0 marks the end of the stream
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // Given no packet, the analysis leaves its result in the block; the bitrate calls then
            // take it over and hand out finished packets.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                ok = ok && writePages(stream, out, false);
            }
        }
        if (n == 0) break;
        start += n;
    }
    ok = ok && writePages(stream, out, true);

    // Torn down in reverse order of setup, since the block refers to the encoder state and that
    // state to the info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // Closing flushes buffered bytes, so a full disk may only show up here.
    if (std::fclose(out) != 0) ok = false;
    if (!ok) std::fprintf(stderr, "soundmaker: failed writing %s\n", path.c_str());
    return ok;
}
