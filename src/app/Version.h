#pragma once

// The game's version, as the build names it ("1.0.0").
extern const char *const kGameVersion;
