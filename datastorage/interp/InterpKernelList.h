// The operand triples (A, B, T) of the interpolation kernels, for explicit
// instantiation per result type: X(R, A, B, T) over all 27.
#pragma once

#define ZELTO_INTERP_TRIPLES_B(X, R, A, B) X(R, A, B, -1) X(R, A, B, -2) X(R, A, B, -3)
#define ZELTO_INTERP_TRIPLES_A(X, R, A)                                                            \
    ZELTO_INTERP_TRIPLES_B(X, R, A, -1) ZELTO_INTERP_TRIPLES_B(X, R, A, -2) ZELTO_INTERP_TRIPLES_B(X, R, A, -3)
#define ZELTO_INTERP_TRIPLES(X, R)                                                                 \
    ZELTO_INTERP_TRIPLES_A(X, R, -1) ZELTO_INTERP_TRIPLES_A(X, R, -2) ZELTO_INTERP_TRIPLES_A(X, R, -3)

// Explicit instantiations of the three kernel templates for one result type.
// The constant kernels are keyed by the mix value's precision, which takes
// the place of T.
#define ZELTO_INTERP_INSTANTIATE(R, A, B, T)                                                       \
    template int maskRowsSimd<R, A, B, T>(const BlockSize*, void*, const void*, const void*, const void*); \
    template int maskOpacityRowsSimd<R, A, B, T>(const BlockSize*, ScalarArg<commonType<A, B, T>()>, void*, \
                                                 const void*, const void*, const void*);          \
    template int constantRowsSimd<R, A, B, T>(const BlockSize*, ScalarArg<T>, void*, const void*, const void*);
