#pragma once

// Put before a loop of plain byte logic without branches: the compiler then builds it twice, on
// AVX2 vector steps and on the baseline ones, and the loader picks the one the processor runs.
// Not under ThreadSanitizer, whose runtime is not yet set up when the clones' resolver runs at
// load time, nor with clang (the fuzz targets and the checks), which does not clone function
// templates: those builds take the baseline steps.
#if defined(__x86_64__) && !defined(__SANITIZE_THREAD__) && !defined(__clang__)
#define MASKEDIT_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define MASKEDIT_VECTOR_CLONES
#endif
