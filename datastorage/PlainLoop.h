// Marks the plain (element by element) loops that stand beside the vector
// kernels. On x86 those loops are the reference for processors without the
// vector kernels and the baseline the kernels are measured against, so the
// compiler must not turn them into vector code of its own. Elsewhere they are
// the only path and may be vectorised freely.
#pragma once

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__) && !defined(__clang__)
#define ZELTO_PLAIN_LOOP __attribute__((optimize("no-tree-vectorize")))
#else
#define ZELTO_PLAIN_LOOP
#endif
