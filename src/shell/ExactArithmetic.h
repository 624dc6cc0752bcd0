#pragma once

// The same seed must make the same world, bit for bit, in every build. These
// compiler settings would quietly change the worlds, so they stop the build.
#include <cfloat>

#if defined(__FAST_MATH__)
#error "Vorlakin must not be built with -ffast-math: it changes the game's float results (build without it)."
#endif

#if defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__
#error "Vorlakin must not be built with -ffinite-math-only: the game relies on NaN and infinity comparisons."
#endif

// GCC says so when any option lets it reorder, reciprocate or drop signed
// zeros (-funsafe-math-optimizations, -fassociative-math, -freciprocal-math).
// Clang gives no such sign; the top CMakeLists refuses those flags by name.
#if defined(__GCC_IEC_559) && __GCC_IEC_559 == 0
#error "Vorlakin needs IEEE float arithmetic: build without unsafe-math options (-funsafe-math-optimizations, -fassociative-math, -freciprocal-math, -fno-signed-zeros)."
#endif

// 0: every float and double operation is rounded to its own type, as on SSE2.
// x87 arithmetic (FLT_EVAL_METHOD 2) keeps extended precision between steps.
#if !defined(FLT_EVAL_METHOD) || FLT_EVAL_METHOD != 0
#error "Vorlakin needs float arithmetic in the type's own precision (FLT_EVAL_METHOD 0, e.g. SSE2), not x87."
#endif
