/*
 * Defines the global playerOptions, which begins with the defaults in Options.
 */
#include "options/Options.h"

Options playerOptions;
