#pragma once

// An in-process stand-in for the host behind a filter record: planar
// documents whose rectangles the advance-state procedure points the record
// at directly, a title property and its handle, with every advance-state
// call recorded (rectangles and planes) so the order of tiles can be checked.

#include "RPC/EntryPoint.h"
#include "RPC/FilterRecord.h"
#include "RPC/RpcProtocol.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace FakeHostTest {

using namespace Zelto::Glue;

struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return right <= left || bottom <= top; }
    bool operator==(const Box& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

struct Call {
    Box in, out, mask;
    int inPlane = -1, outPlane = -1;
};

class FakeHost {
public:
    // planes: the colour planes of the mode; sample: bytes per sample.
    FakeHost(int16_t mode, int width, int height, int colorPlanes, int sample, bool alpha = false,
             bool layerMask = false, bool bigDocument = false)
        : width(width), height(height), sample(sample)
    {
        std::memset(static_cast<void*>(&record), 0, sizeof record);
        const int planes = colorPlanes + (alpha ? 1 : 0) + (layerMask ? 1 : 0);
        in.assign(size_t(planes), std::vector<uint8_t>(size_t(width) * size_t(height) * size_t(sample), 0));
        out = in;
        record.imageMode = mode;
        record.inTransparencyMask = record.outTransparencyMask = alpha ? 1 : 0;
        record.inLayerMasks = record.outLayerMasks = layerMask ? 1 : 0;
        record.advanceState = &FakeHost::advance;
        record.handleProcs = &handleProcs;
        record.propertyProcs = &propertyProcs;
        if (bigDocument) {
            record.bigDocumentData = &big;
            big.wholeSize32 = VPoint{height, width};
        } else {
            record.wholeSize = Point16{int16_t(height), int16_t(width)};
        }
        activate();
    }
    ~FakeHost()
    {
        if (current == this)
            current = nullptr;
        if (currentFilterRecord == &record)
            currentFilterRecord = nullptr;
    }
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;

    void activate()
    {
        current = this;
        currentFilterRecord = &record;
    }
    void setSelection(std::vector<uint8_t> mask)
    {
        selection = std::move(mask);
        record.haveMask = 1;
    }
    template <class T> T& at(std::vector<std::vector<uint8_t>>& doc, int plane, int x, int y)
    {
        return *reinterpret_cast<T*>(&doc[size_t(plane)][(size_t(y) * size_t(width) + size_t(x)) * size_t(sample)]);
    }

    FilterRecord record;
    BigDocumentStruct big{};
    int width, height, sample;
    std::vector<std::vector<uint8_t>> in, out; // one buffer per host plane
    std::vector<uint8_t> selection;
    std::vector<Call> calls;
    int failAt = -1;  // the advance-state call (0-based) that fails
    bool hasTitle = true;
    std::string title = "Untitled-1";
    int disposed = 0;

    static inline FakeHost* current = nullptr;

private:
    Box rectOf(const Rect16& r16, const VRect& r32) const
    {
        if (record.bigDocumentData && !(r32.top == 0 && r32.left == 0 && r32.bottom == 0 && r32.right == 0))
            return {r32.left, r32.top, r32.right, r32.bottom};
        return {r16.left, r16.top, r16.right, r16.bottom};
    }

    static int16_t advance()
    {
        FakeHost& h = *current;
        FilterRecord& fr = h.record;
        Call c;
        c.in = h.rectOf(fr.inRect, h.big.inRect32);
        c.out = h.rectOf(fr.outRect, h.big.outRect32);
        c.mask = h.rectOf(fr.maskRect, h.big.maskRect32);
        c.inPlane = fr.inLoPlane;
        c.outPlane = fr.outLoPlane;
        h.calls.push_back(c);
        if (int(h.calls.size()) - 1 == h.failAt)
            return -50;
        const int rowBytes = h.width * h.sample;
        auto point = [&](std::vector<std::vector<uint8_t>>& doc, const Box& b, int plane, void** data, int32_t* row) {
            *data = nullptr;
            *row = 0;
            if (b.empty())
                return true;
            if (plane < 0 || size_t(plane) >= doc.size() || b.left < 0 || b.top < 0 || b.right > h.width ||
                b.bottom > h.height)
                return false;
            *data = &doc[size_t(plane)][size_t(b.top) * size_t(rowBytes) + size_t(b.left) * size_t(h.sample)];
            *row = rowBytes;
            return true;
        };
        if (!point(h.in, c.in, fr.inLoPlane, &fr.inData, &fr.inRowBytes) ||
            !point(h.out, c.out, fr.outLoPlane, &fr.outData, &fr.outRowBytes))
            return -1;
        fr.maskData = nullptr;
        fr.maskRowBytes = 0;
        if (!c.mask.empty() && !h.selection.empty()) {
            fr.maskData = &h.selection[size_t(c.mask.top) * size_t(h.width) + size_t(c.mask.left)];
            fr.maskRowBytes = h.width;
        }
        return 0;
    }

    static OSErr getProperty(uint32_t signature, uint32_t key, int32_t, intptr_t*, Handle* complex)
    {
        FakeHost& h = *current;
        if (signature == Zelto::RPC::fourCC('8', 'B', 'I', 'M') && key == Zelto::RPC::fourCC('t', 'i', 't', 'l') &&
            h.hasTitle) {
            *complex = reinterpret_cast<Handle>(&h.title);
            return 0;
        }
        return -1;
    }
    static std::string* text(Handle handle) { return reinterpret_cast<std::string*>(handle); }
    static void dispose(Handle) { ++current->disposed; }
    static int32_t size(Handle handle) { return handle ? int32_t(text(handle)->size()) : 0; }
    static char* lock(Handle handle, Boolean) { return handle ? &(*text(handle))[0] : nullptr; }
    static void unlock(Handle) {}

    HandleProcs handleProcs{1, 8, nullptr, &FakeHost::dispose, &FakeHost::size, nullptr, &FakeHost::lock,
                            &FakeHost::unlock, nullptr, nullptr};
    PropertyProcs propertyProcs{1, 2, &FakeHost::getProperty, nullptr};
};

} // namespace FakeHostTest
