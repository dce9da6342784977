#include "RPC/RectData.h"

#include "RPC/BridgeLog.h"
#include "RPC/GlueMain.h"
#include "RPC/RpcSlaveBroker.h"

#include <algorithm>
#include <limits>

namespace Zelto::Glue {

using namespace Zelto::RPC;

RectHolder rectData[3];

namespace {
LRect fromRect16(const Rect16& r) { return {r.left, r.top, r.right, r.bottom}; }
LRect fromVRect(const VRect& r) { return {r.left, r.top, r.right, r.bottom}; }
bool allZero(const VRect& r) { return r.top == 0 && r.left == 0 && r.bottom == 0 && r.right == 0; }

int64_t floorTo64(int64_t v) { return v >= 0 ? (v / 64) * 64 : -(((-v) + 63) / 64) * 64; }
int64_t ceilTo64(int64_t v) { return -floorTo64(-v); }

// a * b for non-negative factors, or INT64_MAX where the product does not fit
// (it is only compared with a buffer capacity).
int64_t productOrMax(int64_t a, int64_t b)
{
    int64_t p = 0;
    return __builtin_mul_overflow(a, b, &p) ? std::numeric_limits<int64_t>::max() : p;
}

Wire rectRequest(const LRect& r, int32_t lo, int32_t hi, uint8_t kind)
{
    Wire w(RecordSize::RectRequest);
    w.put<int32_t>(8, r.left);
    w.put<int32_t>(12, r.top);
    w.put<int32_t>(16, r.bottom);
    w.put<int32_t>(20, r.right);
    w.put<uint8_t>(24, uint8_t(lo));
    w.put<uint8_t>(25, uint8_t(hi));
    w.put<uint8_t>(26, kind);
    w.put<uint8_t>(27, 0);
    return w;
}

// Points a record's data pointer and strides into a holder.
void pointInto(RectHolder& h, const LRect& r, int32_t lo, void** data, int32_t* rowBytes, int32_t* columnBytes,
               int32_t* planeBytes)
{
    const int64_t n = h.planeCount();
    const int64_t b = h.sampleSize();
    const int64_t off = ((int64_t(r.top - h.rect_.top) * h.width() + (r.left - h.rect_.left)) * n + (lo - h.loPlane_)) * b;
    *planeBytes = int32_t(b);
    *columnBytes = int32_t(b * n);
    *rowBytes = int32_t(int64_t(h.width()) * n * b);
    *data = h.buf_.data() + off;
}
} // namespace

uint32_t bytesPerChannel(int16_t mode)
{
    switch (mode) {
    case 1: case 3: case 4: case 9:
        return 1;
    case 10: case 11: case 12: case 13:
        return 2;
    case 16: case 17:
        return 4;
    default:
        return 0;
    }
}

int64_t rectBufferSize(const LRect& r, int32_t lo, int32_t hi, uint32_t sample)
{
    const int64_t w = int64_t(r.right) - r.left, h = int64_t(r.bottom) - r.top, n = int64_t(hi) - lo + 1;
    if (w < 0 || h < 0 || n < 1)
        return -1;
    // Each factor is below 2^33, so check step by step against the limit.
    const int64_t limit = int64_t(RpcMsgPad::MaxDataStreamSize);
    int64_t size = w;
    for (int64_t f : {h, n, int64_t(sample)}) {
        if (f != 0 && size > limit / f)
            return -1;
        size *= f;
    }
    return size;
}

uint32_t RectHolder::sampleSize() const
{
    return elemSize_ ? elemSize_ : (filterRecord ? bytesPerChannel(filterRecord->imageMode) : 0);
}

bool RectHolder::setRect(const LRect& r, int32_t lo, int32_t hi, uint32_t elemSize)
{
    rect_ = r;
    loPlane_ = lo;
    hiPlane_ = hi;
    elemSize_ = elemSize;
    const int64_t size = rectBufferSize(r, lo, hi, sampleSize());
    buf_.resize(size < 0 ? 0 : size_t(size));
    bridgeLog("RectHolder::setRect() done\n    rect_ = (%d,%d,%d,%d) %d:%d [%lld]\n", r.left, r.top, r.right, r.bottom,
              lo, hi, (long long)buf_.size());
    return size >= 0;
}

bool RectHolder::haveData(const LRect& r, int32_t lo, int32_t hi) const
{
    return loPlane_ <= lo && hiPlane_ >= hi && rect_.contains(r);
}

LRect currentRect(RectKind kind)
{
    const FilterRecord& fr = *filterRecord;
    if (fr.bigDocumentData) {
        const VRect& r = kind == RPC_InRect ? fr.bigDocumentData->inRect32
                         : kind == RPC_OutRect ? fr.bigDocumentData->outRect32
                                               : fr.bigDocumentData->maskRect32;
        if (!allZero(r))
            return fromVRect(r);
    }
    return fromRect16(kind == RPC_InRect ? fr.inRect : kind == RPC_OutRect ? fr.outRect : fr.maskRect);
}

LRect checkLoadRectData(const LRect& r, int32_t first, int32_t last)
{
    const FilterRecord& fr = *filterRecord;
    const BigDocumentStruct* big = fr.bigDocumentData;
    const int64_t wholeW = big ? big->wholeSize32.h : fr.wholeSize.h;
    const int64_t wholeH = big ? big->wholeSize32.v : fr.wholeSize.v;
    const int64_t imageW = big ? big->imageSize32.h : fr.imageSize.h;
    const int64_t imageH = big ? big->imageSize32.v : fr.imageSize.v;
    int64_t bl, bt, br, bb;
    if (wholeW != 0 || wholeH != 0) {
        const int64_t fx = std::min<int64_t>(big ? big->floatCoord32.h : fr.floatCoord.h, 0);
        const int64_t fy = std::min<int64_t>(big ? big->floatCoord32.v : fr.floatCoord.v, 0);
        bl = -fx, bt = -fy, br = wholeW - fx, bb = wholeH - fy;
    } else if (imageW != 0 || imageH != 0) {
        bl = 0, bt = 0, br = imageW, bb = imageH;
    } else {
        const LRect f = (big && !allZero(big->filterRect32)) ? fromVRect(big->filterRect32) : fromRect16(fr.filterRect);
        bl = f.left, bt = f.top, br = f.right, bb = f.bottom;
    }
    if (!(r.left >= bl && r.top >= bt && r.right <= br && r.bottom <= bb))
        return r;
    // Host sizes reach past the 32-bit coordinates a rectangle can hold.
    br = std::min<int64_t>(br, std::numeric_limits<int32_t>::max());
    bb = std::min<int64_t>(bb, std::numeric_limits<int32_t>::max());
    const int64_t p = int64_t(bytesPerChannel(fr.imageMode)) * (int64_t(last) - first + 1);
    if (p <= 0 || r.empty())
        return r;
    const int64_t R = std::min(ceilTo64(r.right), br);
    const int64_t B = std::min(ceilTo64(r.bottom), bb);
    const int64_t H = B - r.top;
    const int64_t M = payload_capacity();
    // A document of 2^31 x 2^31 overflows the plain product; past this test
    // H * p and p * W stay below M.
    if (H <= 0 || productOrMax(productOrMax(R - r.left, H), p) >= M)
        return r;
    const int64_t C = M / (H * p);
    int64_t W;
    if (r.left + C >= br) {
        W = br - r.left;
    } else {
        const int64_t A = floorTo64(r.left + C);
        W = A < r.right ? C : A - r.left;
    }
    if (W <= 0)
        return r;
    const int64_t Q = M / (p * W);
    int64_t H2;
    if (Q <= H) {
        H2 = H;
    } else if (r.top + Q > bb) {
        H2 = bb - r.top;
    } else {
        const int64_t A = floorTo64(r.top + Q);
        H2 = A >= r.bottom ? A - r.top : H;
    }
    const LRect wide{r.left, r.top, int32_t(r.left + W), int32_t(r.top + H2)};
    if (wide.contains(r)) {
        bridgeLog("checkLoadRectData: expand rect from [%d,%d:%d,%d] to [%d,%d:%d,%d]\n", r.left, r.top, r.right,
                  r.bottom, wide.left, wide.top, wide.right, wide.bottom);
        return wide;
    }
    bridgeLog(" checkLoadRectData : logic error\n");
    return r;
}

void fixBuffer(RectHolder& h)
{
    if (!isSwapped() || h.sampleSize() <= 1 || !filterRecord)
        return;
    const int16_t mode = filterRecord->imageMode;
    if (mode >= 10 && mode <= 13) {
        for (size_t i = 0; i + 1 < h.buf_.size(); i += 2)
            std::swap(h.buf_[i], h.buf_[i + 1]);
    } else if (mode == 16 || mode == 17) {
        for (size_t i = 0; i + 3 < h.buf_.size(); i += 4) {
            std::swap(h.buf_[i], h.buf_[i + 3]);
            std::swap(h.buf_[i + 1], h.buf_[i + 2]);
        }
    }
}

bool loadRectData(RectKind kind, const LRect& r, int32_t first, int32_t last)
{
    RectHolder& h = rectData[kind];
    if (r.empty() || h.haveData(r, first, last))
        return true;
    // Planes travel as bytes; a range the wire cannot carry is refused.
    if (first < 0 || last > 255 || last < first)
        return false;
    const LRect wide = checkLoadRectData(r, first, last);
    if (!h.setRect(wide, first, last, kind == RPC_MaskRect ? 1 : 0)) {
        h.setRect(LRect{}, -1, -1, 0); // too large for a data stream: hold nothing
        return false;
    }
    bridgeLog("Zelto::Glue::loadRectData( %d ) : [%d,%d,%d,%d] [%d:%d]\n", int(kind), wide.left, wide.top, wide.right,
              wide.bottom, first, last);
    sendRecord(S2M_GetRectData, rectRequest(wide, first, last, uint8_t(kind)));
    RPC_ASSERT(message_code() == M2S_DataStream);
    if (!receive_data_block(h.buf_.data(), h.buf_.size()))
        return false;
    fixBuffer(h);
    return true;
}

bool saveOutRectData(bool force)
{
    RectHolder& h = rectData[RPC_OutRect];
    if (h.rect_.empty())
        return true;
    if (!force) {
        // The held output stays while the next rectangle and planes lie in
        // it; a new plane over the same rectangle must send it first.
        const LRect out = currentRect(RPC_OutRect);
        if (out.empty() || h.haveData(out, filterRecord->outLoPlane, filterRecord->outHiPlane))
            return true;
    }
    if (!h.buf_.empty()) {
        bridgeLog("Zelto::Glue::saveOutRectData() : [%d,%d,%d,%d] [%d:%d]\n", h.rect_.left, h.rect_.top, h.rect_.right,
                  h.rect_.bottom, h.loPlane_, h.hiPlane_);
        sendRecord(S2M_SetRectData, rectRequest(h.rect_, h.loPlane_, h.hiPlane_, RPC_OutRect));
        RPC_ASSERT(message_code() == M2S_ClearToSend);
        fixBuffer(h);
        RPC_ASSERT(h.buf_.size() <= std::numeric_limits<unsigned>::max());
        if (!send_data_block(h.buf_.data(), h.buf_.size())) {
            reportRpcError("Zelto::Glue::saveOutRectData() : send_data_block() failed\n");
            return false;
        }
        RPC_ASSERT(message_code() == M2S_Void);
    }
    // Nothing held (a mode without pixel data) sends nothing.
    h.setRect(LRect{}, 0, 0, 0);
    return true;
}

void dropHeldInput()
{
    rectData[RPC_InRect].setRect(LRect{}, -1, -1, 0);
    rectData[RPC_MaskRect].setRect(LRect{}, -1, -1, 0);
}

bool fixPointers()
{
    FilterRecord& fr = *filterRecord;
    if (!loadRectData(RPC_MaskRect, currentRect(RPC_MaskRect), 0, 0) ||
        !loadRectData(RPC_OutRect, currentRect(RPC_OutRect), fr.outLoPlane, fr.outHiPlane) ||
        !loadRectData(RPC_InRect, currentRect(RPC_InRect), fr.inLoPlane, fr.inHiPlane))
        return false;
    const LRect maskR = currentRect(RPC_MaskRect), inR = currentRect(RPC_InRect), outR = currentRect(RPC_OutRect);
    if (maskR.empty()) {
        fr.maskRowBytes = 0;
        fr.maskData = nullptr;
    } else {
        RPC_ASSERT(rectData[ RPC_MaskRect ].haveData( maskR, 0, 0 ));
        RectHolder& h = rectData[RPC_MaskRect];
        int32_t column = 0, plane = 0;
        pointInto(h, maskR, 0, &fr.maskData, &fr.maskRowBytes, &column, &plane);
    }
    // Input and output: data pointer and strides into their holders.
    auto pointPlanes = [](RectHolder& h, const LRect& r, int32_t lo, void** data, int32_t* row, int32_t* column,
                          int32_t* plane) {
        if (r.empty()) {
            *data = nullptr;
            *row = *column = *plane = 0;
        } else {
            pointInto(h, r, lo, data, row, column, plane);
        }
    };
    if (!inR.empty())
        RPC_ASSERT(rectData[ RPC_InRect ].haveData( inR, filterRecord->inLoPlane, filterRecord->inHiPlane ));
    pointPlanes(rectData[RPC_InRect], inR, fr.inLoPlane, &fr.inData, &fr.inRowBytes, &fr.inColumnBytes,
                &fr.inPlaneBytes);
    if (!outR.empty())
        RPC_ASSERT(rectData[ RPC_OutRect ].haveData( outR, filterRecord->outLoPlane, filterRecord->outHiPlane ));
    pointPlanes(rectData[RPC_OutRect], outR, fr.outLoPlane, &fr.outData, &fr.outRowBytes, &fr.outColumnBytes,
                &fr.outPlaneBytes);
    return true;
}

OSErr glueAdvanceState()
{
    if (!saveOutRectData(false)) {
        bridgeLog("glueAdvanceState() : syncRectsSave error\n");
        return -50;
    }
    if (!fixPointers()) {
        bridgeLog("glueAdvanceState() : syncRectsLoad error\n");
        return -50;
    }
    return 0;
}

} // namespace Zelto::Glue
