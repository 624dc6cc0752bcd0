#pragma once

// The largest sound file the game hands to the mixer: 16 MiB. The shipped
// effects are at most about 530 KB (the wind) and the tracks under 1 MB, and
// 16 MiB still holds an 11-minute Ogg track at 192 kbit/s or a 95-second
// CD-quality WAV.
// Anything larger is no real sound of this game, and the mixer would stall on
// it: it reads a WAV whole (a 200 MB one takes 900 MB of memory) and scans an
// Ogg's trailing bytes at a cost that grows with their square (200 MB of
// padding keeps it busy for many minutes, at start-up and at a track change).
constexpr long long kMaxSoundFileBytes = 16LL << 20;

// True when the file exists and is larger than kMaxSoundFileBytes; such a
// file is skipped as if it could not be read. A file that cannot be examined
// is left to the mixer, which reports it as missing in its own way.
bool isOversizedSoundFile(const char *path);
