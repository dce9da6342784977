#include "RPC/FilterRecord.h"

#include "RPC/BridgeLog.h"
#include "RPC/GlueAPI.h"
#include "RPC/RectData.h"

#include <cstring>

namespace Zelto::Glue {

using Zelto::RPC::bridgeLog;
using Zelto::RPC::Wire;

namespace {
FilterRecord g_record;
int32_t g_platformData = 0;

int16_t lo16(int32_t v) { return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(v))); }

Rect16 rect16(const Wire& w, size_t off)
{
    return {lo16(w.get<int32_t>(off)), lo16(w.get<int32_t>(off + 4)), lo16(w.get<int32_t>(off + 8)),
            lo16(w.get<int32_t>(off + 12))};
}

VRect vrect(const Wire& w, size_t off)
{
    return {w.get<int32_t>(off), w.get<int32_t>(off + 4), w.get<int32_t>(off + 8), w.get<int32_t>(off + 12)};
}

void putRect(Wire& w, size_t off, const VRect& r)
{
    w.put<int32_t>(off, r.top);
    w.put<int32_t>(off + 4, r.left);
    w.put<int32_t>(off + 8, r.bottom);
    w.put<int32_t>(off + 12, r.right);
}

VRect widen(const Rect16& r) { return {r.top, r.left, r.bottom, r.right}; }
} // namespace

FilterRecord* filterRecord = nullptr;
BigDocumentStruct bigDocument{};
PIDescriptorParameters descriptorParametersRecord{};
uint64_t hostDescriptor = 0;
uint64_t commandData = 0;
int16_t commandResult = 0;

void initFilterRecord(const Wire& rq)
{
    commandData = rq.get<uint64_t>(8);
    commandResult = rq.get<int16_t>(16);
    std::memset(static_cast<void*>(&g_record), 0, sizeof g_record);
    filterRecord = &g_record;
    FilterRecord& fr = g_record;
    fr.platformData = &g_platformData;

    const uint8_t hasResource = rq.get<uint8_t>(24), hasHandle = rq.get<uint8_t>(25),
                  hasAdvance = rq.get<uint8_t>(26), hasColor = rq.get<uint8_t>(27),
                  hasImageServices = rq.get<uint8_t>(28), hasProperty = rq.get<uint8_t>(29),
                  hasChannelPort = rq.get<uint8_t>(30), hasSPBasic = rq.get<uint8_t>(31),
                  hasDescriptor = rq.get<uint8_t>(32);
    const int32_t width = rq.get<int32_t>(48), height = rq.get<int32_t>(52);
    bridgeLog("Zelto::Glue::initFilterRecord():\n"
              "    descriptorParameters: %d\n    advanceState: %d\n    channelPortProcs: %d\n"
              "    colorServices: %d\n    handleProcs: %d\n    imageServicesProcs: %d\n"
              "    propertyProcs: %d\n    resourceProcs: %d\n    sSPBasic: %d\n"
              "    parameters: 0x%llX\n    image size: %d x %d\n    planes: %d\n",
              hasDescriptor, hasAdvance, hasChannelPort, hasColor, hasHandle, hasImageServices, hasProperty,
              hasResource, hasSPBasic, (unsigned long long)rq.get<uint64_t>(40), width, height,
              rq.get<int32_t>(56));

    const int32_t wholeW = rq.get<int32_t>(180), wholeH = rq.get<int32_t>(184);
    const bool large = width >= BigDocumentThreshold || height >= BigDocumentThreshold ||
                       wholeW >= BigDocumentThreshold || wholeH >= BigDocumentThreshold;
    fr.bigDocumentData = large ? &bigDocument : nullptr;

    fr.abortProc = &glueTestAbort;
    fr.progressProc = &glueProgress;
    fr.hostProc = &glueHostProc;
    fr.processEvent = &glueProcessEvent;
    fr.displayPixels = &glueDisplayPixels;
    fr.bufferProcs = &gBufferProcs;
    fr.resourceProcs = hasResource ? &gResourceProcs : nullptr;
    fr.handleProcs = hasHandle ? &gHandleProcs : nullptr;
    fr.advanceState = &glueAdvanceState;
    fr.getPropertyObsolete = &glueGetProperty;
    fr.colorServices = hasColor ? &glueColorServices : nullptr;
    fr.imageServicesProcs = hasImageServices ? &gImageServicesProcs : nullptr;
    fr.propertyProcs = hasProperty ? &gPropertyProcs : nullptr;
    fr.channelPortProcs = hasChannelPort ? &gChannelPortProcs : nullptr;
    fr.sSPBasic = hasSPBasic ? &gSPBasic : nullptr;

    fr.parameters = fromValue(rq.get<uint64_t>(40));
    fr.planes = lo16(rq.get<int32_t>(56));
    fr.background = {rq.get<uint16_t>(76), rq.get<uint16_t>(78), rq.get<uint16_t>(80)};
    fr.foreground = {rq.get<uint16_t>(82), rq.get<uint16_t>(84), rq.get<uint16_t>(86)};
    fr.inLoPlane = rq.get<int16_t>(104);
    fr.inHiPlane = rq.get<int16_t>(106);
    fr.outLoPlane = rq.get<int16_t>(124);
    fr.outHiPlane = rq.get<int16_t>(126);
    fr.isFloating = rq.get<uint8_t>(128);
    fr.haveMask = rq.get<uint8_t>(129);
    fr.autoMask = rq.get<uint8_t>(130);
    fr.maskRect = rect16(rq, 132);
    rq.getBytes(148, fr.backColor, 4);
    rq.getBytes(152, fr.foreColor, 4);
    fr.hostSig = rq.get<uint32_t>(156);
    fr.imageMode = rq.get<int16_t>(160);
    fr.imageHRes = rq.get<int32_t>(164);
    fr.imageVRes = rq.get<int32_t>(168);
    rq.getBytes(188, fr.monitor, sizeof fr.monitor);
    fr.wantLayout = rq.get<int16_t>(230);
    fr.filterCase = rq.get<int16_t>(232);
    fr.dummyPlaneValue = rq.get<int16_t>(234);
    fr.wantsAbsolute = rq.get<uint8_t>(237);
    fr.inputPadding = rq.get<int16_t>(240);
    fr.outputPadding = rq.get<int16_t>(242);
    fr.maskPadding = rq.get<int16_t>(244);
    fr.inputRate = rq.get<int32_t>(248);
    fr.maskRate = rq.get<int32_t>(252);
    int16_t* counts = &fr.inLayerPlanes;
    static_assert(offsetof(FilterRecordFields, outPostDummyPlanes) - offsetof(FilterRecordFields, inLayerPlanes) ==
                      18 * sizeof(int16_t),
                  "plane counts are contiguous");
    for (int i = 0; i < 19; ++i)
        counts[i] = rq.get<int16_t>(256 + 2 * size_t(i));
    fr.plugInRef = fromValue<void*>(rq.get<uint64_t>(568));
    fr.depth = rq.get<int32_t>(576);
    fr.iCCprofileData = fromValue(rq.get<uint64_t>(584));
    fr.iCCprofileSize = rq.get<int32_t>(592);
    fr.canUseICCProfiles = static_cast<int8_t>(rq.get<uint8_t>(596));

    if (large) {
        bigDocument.imageSize32 = {height, width};
        bigDocument.filterRect32 = vrect(rq, 60);
        bigDocument.inRect32 = vrect(rq, 88);
        bigDocument.outRect32 = vrect(rq, 108);
        bigDocument.floatCoord32 = {rq.get<int32_t>(176), rq.get<int32_t>(172)};
        bigDocument.wholeSize32 = {wholeH, wholeW};
    } else {
        fr.imageSize = {lo16(height), lo16(width)};
        fr.filterRect = rect16(rq, 60);
        fr.inRect = rect16(rq, 88);
        fr.outRect = rect16(rq, 108);
        fr.floatCoord = {lo16(rq.get<int32_t>(176)), lo16(rq.get<int32_t>(172))};
        fr.wholeSize = {lo16(wholeH), lo16(wholeW)};
    }

    if (rq.get<uint8_t>(32)) {
        fr.descriptorParameters = &descriptorParametersRecord;
        descriptorParametersRecord.descriptorParametersVersion = rq.get<int16_t>(296);
        descriptorParametersRecord.playInfo = rq.get<int16_t>(298);
        descriptorParametersRecord.recordInfo = rq.get<int16_t>(300);
        hostDescriptor = rq.get<uint64_t>(304);
        descriptorParametersRecord.descriptor = hostDescriptor ? fromValue(Zelto::RPC::SPD_ReadedList) : nullptr;
        descriptorParametersRecord.writeDescriptorProcs = &gWriteDescriptorProcs;
        descriptorParametersRecord.readDescriptorProcs = &gReadDescriptorProcs;
        bridgeLog("glue descriptorParameters descriptor = %p playInfo = %d recordInfo = %d\n",
                  static_cast<void*>(descriptorParametersRecord.descriptor), descriptorParametersRecord.playInfo,
                  descriptorParametersRecord.recordInfo);
    }
}

void initAboutRecord(AboutRecord& about)
{
    std::memset(static_cast<void*>(&about), 0, sizeof about);
    about.platformData = &g_platformData;
    about.sSPBasic = &gSPBasic;
}

void collectFilterRecordChanges(Wire& reply)
{
    const FilterRecord& fr = *filterRecord;
    reply.put<uint64_t>(24, handleValue(fr.parameters));
    if (fr.bigDocumentData) {
        putRect(reply, 32, fr.bigDocumentData->inRect32);
        putRect(reply, 52, fr.bigDocumentData->outRect32);
        putRect(reply, 76, fr.bigDocumentData->maskRect32);
    } else {
        putRect(reply, 32, widen(fr.inRect));
        putRect(reply, 52, widen(fr.outRect));
        putRect(reply, 76, widen(fr.maskRect));
    }
    reply.put<int16_t>(48, fr.inLoPlane);
    reply.put<int16_t>(50, fr.inHiPlane);
    reply.put<int16_t>(68, fr.outLoPlane);
    reply.put<int16_t>(70, fr.outHiPlane);
    reply.put<uint8_t>(72, fr.autoMask);
    reply.put<int16_t>(92, fr.wantLayout);
    reply.put<int16_t>(94, fr.dummyPlaneValue);
    reply.put<uint8_t>(96, fr.wantsAbsolute);
    reply.put<int16_t>(98, fr.inputPadding);
    reply.put<int16_t>(100, fr.outputPadding);
    reply.put<int16_t>(102, fr.maskPadding);
    reply.put<int32_t>(104, fr.inputRate);
    reply.put<int32_t>(108, fr.maskRate);
    reply.put<int16_t>(112, fr.inPreDummyPlanes);
    reply.put<int16_t>(114, fr.inPostDummyPlanes);
    reply.put<int16_t>(116, fr.outPreDummyPlanes);
    reply.put<int16_t>(118, fr.outPostDummyPlanes);
    if (fr.descriptorParameters) {
        reply.put<int16_t>(120, fr.descriptorParameters->descriptorParametersVersion);
        reply.put<int16_t>(122, fr.descriptorParameters->playInfo);
        reply.put<int16_t>(124, fr.descriptorParameters->recordInfo);
        reply.put<uint64_t>(128, hostDescriptor);
        bridgeLog("glue FR changes descriptor = %p playInfo = %d recordInfo = %d\n",
                  static_cast<void*>(fr.descriptorParameters->descriptor), fr.descriptorParameters->playInfo,
                  fr.descriptorParameters->recordInfo);
    } else {
        for (size_t off = 120; off < 136; ++off)
            reply.put<uint8_t>(off, 0);
    }
    uint8_t text[256] = {};
    if (fr.errorString)
        Zelto::RPC::copyPascalString(text, fr.errorString);
    reply.putBytes(136, text, sizeof text);
}

} // namespace Zelto::Glue
