// The emulated filter record built from a selector request, the fields sent
// back, and the minimal entry point's answers.

#include "RPC/EntryPoint.h"
#include "RPC/FilterRecord.h"
#include "RPC/GlueAPI.h"
#include "tools/HostEmulator.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Zelto::Glue;
using namespace Zelto::RPC;
using namespace Zelto::HostEmu;

namespace {

// A request with a distinct value in every field.
Wire request(int32_t width, int32_t height, int32_t wholeW = 0, int32_t wholeH = 0)
{
    Wire w(RecordSize::Selector);
    w.put<uint64_t>(8, 0x1122334455667788ull);
    w.put<int16_t>(16, -7);
    for (size_t i = 24; i <= 32; ++i)
        w.put<uint8_t>(i, 1);
    w.put<uint64_t>(40, 0xAB00);
    w.put<int32_t>(48, width);
    w.put<int32_t>(52, height);
    w.put<int32_t>(56, 4);
    const int32_t filter[4] = {1, 2, height - 3, width - 4};
    const int32_t in[4] = {5, 6, 70007, 80008};
    const int32_t out[4] = {9, 10, 11, 12};
    const int32_t mask[4] = {65536 + 13, 14, 15, 16};
    for (int i = 0; i < 4; ++i) {
        w.put<int32_t>(60 + 4 * size_t(i), filter[i]);
        w.put<int32_t>(88 + 4 * size_t(i), in[i]);
        w.put<int32_t>(108 + 4 * size_t(i), out[i]);
        w.put<int32_t>(132 + 4 * size_t(i), mask[i]);
    }
    w.put<uint16_t>(76, 100), w.put<uint16_t>(78, 200), w.put<uint16_t>(80, 300);
    w.put<int16_t>(104, 1), w.put<int16_t>(106, 3), w.put<int16_t>(124, 0), w.put<int16_t>(126, 2);
    w.put<uint8_t>(128, 1), w.put<uint8_t>(129, 1), w.put<uint8_t>(130, 1);
    w.put<uint32_t>(156, fourCC('8', 'B', 'I', 'M'));
    w.put<int16_t>(160, 3);
    w.put<int32_t>(172, 17), w.put<int32_t>(176, 18);
    w.put<int32_t>(180, wholeW), w.put<int32_t>(184, wholeH);
    for (int i = 0; i < 10; ++i)
        w.put<int32_t>(188 + 4 * size_t(i), 1000 + i);
    w.put<int16_t>(230, 1), w.put<int16_t>(232, 2), w.put<int16_t>(234, 3);
    w.put<uint8_t>(237, 1);
    w.put<int16_t>(240, 4), w.put<int16_t>(242, 5), w.put<int16_t>(244, 6);
    w.put<int32_t>(248, 65536), w.put<int32_t>(252, 131072);
    for (int i = 0; i < 19; ++i)
        w.put<int16_t>(256 + 2 * size_t(i), int16_t(i + 1));
    w.put<int16_t>(296, 1), w.put<int16_t>(298, 2), w.put<int16_t>(300, 3);
    w.put<uint64_t>(304, 0xD35C);
    w.put<uint64_t>(568, 0x9999);
    w.put<int32_t>(576, 16);
    w.put<uint64_t>(584, 0x1CC);
    w.put<int32_t>(592, 3144);
    w.put<uint8_t>(596, 255);
    return w;
}

} // namespace

TEST(FilterRecord, SmallDocumentFieldsComeFromTheRequest)
{
    initFilterRecord(request(640, 480));
    const FilterRecord& fr = *filterRecord;
    EXPECT_EQ(commandData, 0x1122334455667788ull);
    EXPECT_EQ(commandResult, -7);
    EXPECT_EQ(handleValue(fr.parameters), 0xAB00u);
    EXPECT_EQ(fr.imageSize.h, 640);
    EXPECT_EQ(fr.imageSize.v, 480);
    EXPECT_EQ(fr.planes, 4);
    EXPECT_EQ(fr.filterRect.bottom, 477);
    EXPECT_EQ(fr.filterRect.right, 636);
    EXPECT_EQ(fr.inRect.bottom, int16_t(70007 & 0xFFFF)) << "cut to 16 bits";
    EXPECT_EQ(fr.maskRect.top, 13);
    EXPECT_EQ(fr.background.blue, 300);
    EXPECT_EQ(fr.inHiPlane, 3);
    EXPECT_EQ(fr.outHiPlane, 2);
    EXPECT_EQ(fr.imageMode, 3);
    EXPECT_EQ(fr.floatCoord.h, 17);
    EXPECT_EQ(fr.floatCoord.v, 18);
    EXPECT_EQ(fr.monitor[9], 1009);
    EXPECT_EQ(fr.dummyPlaneValue, 3);
    EXPECT_EQ(fr.wantsAbsolute, 1);
    EXPECT_EQ(fr.maskPadding, 6);
    EXPECT_EQ(fr.maskRate, 131072);
    EXPECT_EQ(fr.inLayerPlanes, 1);
    EXPECT_EQ(fr.outPostDummyPlanes, 19);
    EXPECT_EQ(fr.depth, 16);
    EXPECT_EQ(fr.iCCprofileSize, 3144);
    EXPECT_EQ(fr.canUseICCProfiles, -1) << "255 on the wire is sign-extended";
    EXPECT_EQ(fr.plugInRef, fromValue<void*>(0x9999));
    EXPECT_EQ(fr.bigDocumentData, nullptr);
    EXPECT_NE(fr.handleProcs, nullptr);
    EXPECT_NE(fr.advanceState, nullptr);
    ASSERT_NE(fr.descriptorParameters, nullptr);
    EXPECT_EQ(fr.descriptorParameters->descriptor, fromValue(SPD_ReadedList));
    EXPECT_EQ(fr.descriptorParameters->recordInfo, 3);
}

TEST(FilterRecord, DocumentsFrom30001PixelsUse32BitRectangles)
{
    const struct {
        int32_t w, h, wholeW, wholeH;
        bool large;
    } cases[] = {{30000, 30000, 30000, 30000, false},
                 {30001, 10, 0, 0, true},
                 {10, 10, 10, 30001, true}};
    for (const auto& c : cases) {
        initFilterRecord(request(c.w, c.h, c.wholeW, c.wholeH));
        const FilterRecord& fr = *filterRecord;
        EXPECT_EQ(fr.bigDocumentData != nullptr, c.large) << c.w << "x" << c.h;
        if (!c.large)
            continue;
        EXPECT_EQ(fr.imageSize.h, 0);
        EXPECT_EQ(fr.inRect.bottom, 0);
        EXPECT_EQ(fr.bigDocumentData->inRect32.bottom, 70007);
        EXPECT_EQ(fr.bigDocumentData->imageSize32.h, c.w);
        EXPECT_EQ(fr.maskRect.top, 13) << "the 16-bit mask rectangle is filled in both sizes";
        EXPECT_EQ(fr.bigDocumentData->maskRect32.top, 0);
    }
}

TEST(FilterRecord, PresenceBytesSwitchTables)
{
    Wire rq = request(100, 100);
    for (size_t i = 24; i <= 32; ++i)
        rq.put<uint8_t>(i, 0);
    initFilterRecord(rq);
    const FilterRecord& fr = *filterRecord;
    EXPECT_EQ(fr.resourceProcs, nullptr);
    EXPECT_EQ(fr.handleProcs, nullptr);
    EXPECT_EQ(fr.colorServices, nullptr);
    EXPECT_EQ(fr.propertyProcs, nullptr);
    EXPECT_EQ(fr.sSPBasic, nullptr);
    EXPECT_EQ(fr.descriptorParameters, nullptr);
    EXPECT_NE(fr.bufferProcs, nullptr) << "always there";
    EXPECT_NE(fr.getPropertyObsolete, nullptr);

    Wire reply(RecordSize::SelectorReturn);
    for (size_t off = 120; off < 136; ++off)
        reply.put<uint8_t>(off, 0xEE);
    collectFilterRecordChanges(reply);
    for (size_t off = 120; off < 136; ++off)
        EXPECT_EQ(reply.get<uint8_t>(off), 0) << off;

    rq.put<uint8_t>(32, 1);
    rq.put<uint64_t>(304, 0);
    initFilterRecord(rq);
    ASSERT_NE(filterRecord->descriptorParameters, nullptr);
    EXPECT_EQ(filterRecord->descriptorParameters->descriptor, nullptr);
}

TEST(FilterRecord, ChangedFieldsGoBackAtTheirOffsets)
{
    initFilterRecord(request(640, 480));
    FilterRecord& fr = *filterRecord;
    fr.outRect = Rect16{0, 0, 0, 0};
    fr.inRect = Rect16{-1, 2, 3, 4};
    fr.autoMask = 7;
    fr.inputRate = 99;
    static uint8_t err3[] = {3, 'a', 'b', 'c'};
    fr.errorString = err3;
    Wire reply(RecordSize::SelectorReturn);
    collectFilterRecordChanges(reply);
    EXPECT_EQ(reply.get<uint64_t>(24), 0xAB00u);
    EXPECT_EQ(reply.get<int32_t>(32), -1) << "sign-extended";
    EXPECT_EQ(reply.get<int32_t>(44), 4);
    EXPECT_EQ(reply.get<int16_t>(50), 3);
    for (size_t off = 52; off < 68; off += 4)
        EXPECT_EQ(reply.get<int32_t>(off), 0);
    EXPECT_EQ(reply.get<uint8_t>(72), 7);
    EXPECT_EQ(reply.get<int32_t>(76), 13);
    EXPECT_EQ(reply.get<int16_t>(92), 1);
    EXPECT_EQ(reply.get<int16_t>(94), 3);
    EXPECT_EQ(reply.get<int16_t>(102), 6);
    EXPECT_EQ(reply.get<int32_t>(104), 99);
    EXPECT_EQ(reply.get<int16_t>(118), 19);
    EXPECT_EQ(reply.get<int16_t>(124), 3);
    EXPECT_EQ(reply.get<uint64_t>(128), 0xD35Cu);
    EXPECT_EQ(0, std::memcmp(reply.data() + 136, "\x03" "abc\0", 5));

    static uint8_t err255[256];
    err255[0] = 255;
    std::memset(err255 + 1, 'e', 255);
    fr.errorString = err255;
    collectFilterRecordChanges(reply);
    EXPECT_EQ(0, std::memcmp(reply.data() + 136, err255, 256));

    initFilterRecord(request(30001, 480));
    filterRecord->bigDocumentData->outRect32 = VRect{100000, 1, 2, 3};
    collectFilterRecordChanges(reply);
    EXPECT_EQ(reply.get<int32_t>(52), 100000) << "a large document sends the 32-bit rectangles";
}

TEST(EntryPoint, DefaultAnswersThePlainSelectors)
{
    const struct {
        int16_t selector;
        int16_t result;
        bool zeroRects;
    } cases[] = {{SelectorParameters, 0, false}, {SelectorPrepare, 0, false}, {SelectorStart, -128, true},
                 {SelectorContinue, 5, true},    {SelectorFinish, 5, false},  {6, -30100, false},
                 {-1, -30100, false}};
    for (const auto& c : cases) {
        initFilterRecord(request(64, 64));
        filterRecord->outRect = Rect16{1, 2, 3, 4};
        int16_t result = 5;
        uint64_t data = 0;
        defaultEntryPoint(c.selector, filterRecord, &data, &result);
        EXPECT_EQ(result, c.result) << c.selector;
        EXPECT_EQ(filterRecord->outRect.bottom == 0, c.zeroRects) << c.selector;
        EXPECT_EQ(currentFilterRecord, nullptr);
    }
    AboutRecord about;
    initAboutRecord(about);
    EXPECT_NE(about.sSPBasic, nullptr);
    int16_t result = 9;
    defaultEntryPoint(SelectorAbout, &about, nullptr, &result);
    EXPECT_EQ(result, 0);
}
