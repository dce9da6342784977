// The table of the separable blend families on the combiner frame. One row
// per family drives the family's class and factory (CombinerFamilies.h),
// the kernel and member instantiations (one source per result type), the
// test lists and the benchmark rows.
//
// X(name, Name, kernels): the family is DataProcessing_<name> with the rule
// internalFunc<Name> (BlendRules.h); kernels is Kernels when the family has
// vector row kernels (policy Simd::<Name>Fn) and NoKernels when it takes
// the scalar loops on every processor (policy Simd::VoidFn).
#pragma once

// The rows come in groups, each group's kernels compiled in sources of
// their own (BlendKernels<result><group>.cpp), so that a cold build
// spreads them over several translation units.
#define ZELTO_BLEND_FAMILIES_A(X)                                                                  \
    X(subtract, Subtract, Kernels)                                                                 \
    X(divide, Divide, Kernels)                                                                     \
    X(difference, Difference, Kernels)                                                             \
    X(exclusion, Exclusion, Kernels)                                                               \
    X(multiply, Multiply, Kernels)                                                                 \
    X(plus_ab, PlusAb, NoKernels)
#define ZELTO_BLEND_FAMILIES_B(X)                                                                  \
    X(overlay, Overlay, Kernels)                                                                   \
    X(soft_light, SoftLight, Kernels)                                                              \
    X(hard_light, HardLight, Kernels)                                                              \
    X(color_burn, ColorBurn, Kernels)                                                              \
    X(screen, Screen, Kernels)                                                                     \
    X(plus_noclip, PlusNoclip, Kernels)
#define ZELTO_BLEND_FAMILIES_C(X)                                                                  \
    X(linear_light, LinearLight, NoKernels)                                                        \
    X(vivid_light, VividLight, NoKernels)                                                          \
    X(pin_light, PinLight, NoKernels)                                                              \
    X(hard_mix, HardMix, NoKernels)                                                                \
    X(darken, Darken, Kernels)                                                                     \
    X(lighten, Lighten, Kernels)                                                                   \
    X(color_dodge, ColorDodge, Kernels)                                                            \
    X(linear_burn, LinearBurn, NoKernels)                                                          \
    X(plus, Plus, Kernels)

#define ZELTO_BLEND_FAMILIES(X) ZELTO_BLEND_FAMILIES_A(X) ZELTO_BLEND_FAMILIES_B(X) ZELTO_BLEND_FAMILIES_C(X)

// The 27 (X1, X2, A2) triples of one result type, for explicit
// instantiation: X(P, R, X1, X2, A2), P passed through.
#define ZELTO_BLEND_TRIPLES_X2(X, P, R, X1, X2) X(P, R, X1, X2, -1) X(P, R, X1, X2, -2) X(P, R, X1, X2, -3)
#define ZELTO_BLEND_TRIPLES_X1(X, P, R, X1)                                                        \
    ZELTO_BLEND_TRIPLES_X2(X, P, R, X1, -1)                                                        \
    ZELTO_BLEND_TRIPLES_X2(X, P, R, X1, -2) ZELTO_BLEND_TRIPLES_X2(X, P, R, X1, -3)
#define ZELTO_BLEND_TRIPLES(X, P, R)                                                               \
    ZELTO_BLEND_TRIPLES_X1(X, P, R, -1) ZELTO_BLEND_TRIPLES_X1(X, P, R, -2) ZELTO_BLEND_TRIPLES_X1(X, P, R, -3)
