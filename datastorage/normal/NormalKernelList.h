// Explicit instantiation of the two kernel forms for one (R, X1, X2, M).
#pragma once

#if defined(__x86_64__) || defined(__i386__)
#define ZELTO_NORMAL_KERNELS 1
#else
#define ZELTO_NORMAL_KERNELS 0
#endif

#define ZELTO_NORMAL_INSTANTIATE_FORM(R, X1, X2, M, F)                                             \
    template void compositeRowsSimd<R, X1, X2, M, F>(const BlockSize*, int32_t, void*, const void*, \
                                                     const void*, const void*, const void*, float);
#define ZELTO_NORMAL_INSTANTIATE(R, X1, X2, M)                                                     \
    ZELTO_NORMAL_INSTANTIATE_FORM(R, X1, X2, M, AlphaForm::Mask)                                   \
    ZELTO_NORMAL_INSTANTIATE_FORM(R, X1, X2, M, AlphaForm::MaskOpacity)
