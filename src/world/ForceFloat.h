#pragma once

// Rounds v to float and hides the result from the optimiser, so that a field
// stored and then read back really holds the float. GCC 12's SLP vectoriser
// (on by default at -O2 and -O3) otherwise forwards the unrounded double of a
// vectorised x/y pair to the next statement's read. The empty asm makes the
// float an opaque register value: it emits no instruction of its own and only
// keeps that one pair unvectorised (a cloud step costs one instruction more,
// 273 against 272, counted with callgrind at -O3). Fusing a multiply-add is a
// different matter, which only -ffp-contract=off prevents.
inline float forceFloat(double v) {
    float f = float(v);
#if defined(__SSE2__)
    asm volatile("" : "+x"(f));  // in an SSE register, as a float
#else
    asm volatile("" : "+m"(f));  // through memory, where a float is 4 bytes
#endif
    return f;
}
