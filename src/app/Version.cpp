/*
 * Stores the build's version macro once; the header's extern exports it.
 */
#include "app/Version.h"

#ifndef VORLAKIN_VERSION
#error "the build names the game's version in VORLAKIN_VERSION"
#endif

const char *const kGameVersion = VORLAKIN_VERSION;
