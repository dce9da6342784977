#include "RPC/GlueAPI.h"

#include "RPC/BridgeLog.h"
#include "RPC/GlueMain.h"
#include "RPC/RpcSlaveBroker.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <list>
#include <vector>

namespace Zelto::Glue {

using namespace Zelto::RPC;

namespace {

void sendEmpty(uint32_t code, bool ignoreTimeout = false)
{
    RpcSlaveBroker::send_message(code, nullptr, 0, ignoreTimeout);
}

Wire reply(uint32_t size)
{
    Wire w(size);
    loadRecord(w);
    return w;
}

int16_t err16(const Wire& w, size_t off) { return w.get<int16_t>(off); }

// Not served in this process: tell the user and throw into the plug-in code.
[[noreturn]] void notImplementedReport(const char* name)
{
    reportRpcError("Not implemented: %s", name);
    throw not_implemented(name);
}

struct LockedHandle {
    uint64_t handle;
    std::vector<uint8_t> copy;
    uint32_t size;
    uint32_t lockCount;
};
std::list<LockedHandle> lockedList; // newest first

LockedHandle* findLocked(uint64_t h)
{
    for (auto& lh : lockedList)
        if (lh.handle == h)
            return &lh;
    return nullptr;
}

bool isSpecial(uint64_t h) { return h == SPD_TextHandle || h == SPD_Written || h == SPD_ReadedList; }

} // namespace

// --- filter-record procedures ------------------------------------------------

Boolean glueTestAbort()
{
    sendEmpty(S2M_TestAbort);
    RPC_ASSERT(message_code() == M2S_Boolean);
    return reply(8).get<uint32_t>(4) != 0;
}

void glueProgress(int32_t done, int32_t total)
{
    Wire rq(16);
    rq.put<int32_t>(8, done);
    rq.put<int32_t>(12, total);
    sendRecord(S2M_Progress, rq);
    RPC_ASSERT(message_code() == M2S_Void);
}

void glueHostProc(int16_t, intptr_t*) {}
void glueProcessEvent(void*) { notImplementedReport("glueProcessEvent"); }
OSErr glueDisplayPixels(const void*, const VRect*, int32_t, int32_t, void*) { notImplementedReport("glueDisplayPixels"); }

// The request of both property procedures: class, key and index.
static Wire propertyRequest(const char* name, uint32_t signature, uint32_t key, int32_t index)
{
    bridgeLog("> %s signature: %s key: %s index: %d\n", name, code_to_quoted(signature).c_str(),
              code_to_quoted(key).c_str(), index);
    Wire rq(40);
    rq.put<uint32_t>(8, signature);
    rq.put<uint32_t>(12, key);
    rq.put<int32_t>(16, index);
    return rq;
}

OSErr glueGetProperty(uint32_t signature, uint32_t key, int32_t index, intptr_t* simpleProperty, Handle* complexProperty)
{
    const Wire rq = propertyRequest("glueGetProperty", signature, key, index);
    sendRecord(S2M_GetProperty, rq);
    RPC_ASSERT(message_code() == M2S_PropertyReply);
    const Wire r = reply(40);
    if (simpleProperty)
        *simpleProperty = intptr_t(r.get<int32_t>(20));
    if (complexProperty)
        *complexProperty = fromValue(r.get<uint64_t>(24));
    return err16(r, 32);
}

static OSErr glueSetProperty(uint32_t signature, uint32_t key, int32_t index, intptr_t simple, Handle complex)
{
    Wire rq = propertyRequest("glueSetProperty", signature, key, index);
    rq.put<int32_t>(20, int32_t(uint32_t(uint64_t(simple))));
    rq.put<uint64_t>(24, handleValue(complex));
    sendRecord(S2M_SetProperty, rq);
    RPC_ASSERT(message_code() == M2S_Int32);
    return err16(reply(8), 4);
}

OSErr glueColorServices(ColorServicesInfo* info)
{
    if (!info)
        return -50;
    RPC_ASSERT(info->infoSize >= (int)sizeof( ColorServicesInfo ));
    if (uint16_t(info->selector) > 3)
        return -50;
    Wire rq(296);
    rq.put<int16_t>(10, info->selector);
    rq.put<int16_t>(12, info->sourceSpace);
    rq.put<int16_t>(14, info->resultSpace);
    for (int i = 0; i < 4; ++i)
        rq.put<int16_t>(18 + 2 * size_t(i), info->colorComponents[i]);
    switch (info->selector) {
    case 0:
        if (info->selectorParameter.pickerPrompt) {
            uint8_t prompt[256] = {};
            copyPascalString(prompt, info->selectorParameter.pickerPrompt);
            rq.putBytes(40, prompt, sizeof prompt);
        }
        break;
    case 2:
        if (info->selectorParameter.globalSamplePoint) {
            rq.put<int32_t>(32, info->selectorParameter.globalSamplePoint->h);
            rq.put<int32_t>(36, info->selectorParameter.globalSamplePoint->v);
        }
        break;
    case 3:
        rq.put<int32_t>(28, info->selectorParameter.specialColorID);
        break;
    default:
        break;
    }
    // The user works in the host's colour picker for as long as it takes.
    sendRecord(S2M_ColorServices, rq, info->selector == 0);
    RPC_ASSERT(message_code() == M2S_ColorServicesReply);
    const Wire r = reply(296);
    info->resultSpace = r.get<int16_t>(14);
    info->resultGamutInfoValid = r.get<uint8_t>(16);
    info->resultInGamut = r.get<uint8_t>(17);
    for (int i = 0; i < 4; ++i)
        info->colorComponents[i] = r.get<int16_t>(18 + 2 * size_t(i));
    return err16(r, 8);
}

// --- buffer procedures (local) ----------------------------------------------

static OSErr glueAllocateBuffer64(int64_t size, BufferID* id)
{
    void* p = size >= 0 ? std::malloc(size_t(size) ? size_t(size) : 1) : nullptr;
    if (!p)
        return -108;
    *id = static_cast<BufferID>(p);
    return 0;
}
static OSErr glueAllocateBuffer(int32_t size, BufferID* id) { return glueAllocateBuffer64(size, id); }
static void* glueLockBuffer(BufferID id, Boolean) { return id; }
static void glueUnlockBuffer(BufferID) {}
static void glueFreeBuffer(BufferID id) { std::free(id); }
static int32_t glueBufferSpace() { return 268435456; }
static int64_t glueBufferSpace64() { return 268435456; }
static void glueReserveSpaceProc(int32_t) { notImplementedReport("glueReserveSpaceProc"); }

BufferProcs gBufferProcs = {2, 5, &glueAllocateBuffer, &glueLockBuffer, &glueUnlockBuffer, &glueFreeBuffer,
                            &glueBufferSpace, &glueReserveSpaceProc, &glueAllocateBuffer64, &glueBufferSpace64};

// --- resource procedures -----------------------------------------------------

static int16_t glueCountPIResources(uint32_t type)
{
    Wire rq(8);
    rq.put<uint32_t>(4, type);
    sendRecord(S2M_CountPIResources, rq);
    RPC_ASSERT(message_code() == M2S_Int32);
    return reply(8).get<int16_t>(4);
}

static Wire resourceRequest(uint32_t type, int16_t index)
{
    Wire rq(12);
    rq.put<uint32_t>(4, type);
    rq.put<int16_t>(8, index);
    return rq;
}

static Handle glueGetPIResource(uint32_t type, int16_t index)
{
    sendRecord(S2M_GetPIResource, resourceRequest(type, index));
    RPC_ASSERT(message_code() == M2S_Handle);
    return fromValue(reply(16).get<uint64_t>(8));
}

static void glueDeletePIResource(uint32_t type, int16_t index)
{
    sendRecord(S2M_DeletePIResource, resourceRequest(type, index));
    RPC_ASSERT(message_code() == M2S_Void);
}

static OSErr glueAddPIResource(uint32_t type, Handle data)
{
    Wire rq(24);
    rq.put<uint64_t>(8, handleValue(data));
    rq.put<uint32_t>(16, type);
    sendRecord(S2M_AddPIResource, rq);
    RPC_ASSERT(message_code() == M2S_Int32);
    return err16(reply(8), 4);
}

ResourceProcs gResourceProcs = {3, 4, &glueCountPIResources, &glueGetPIResource, &glueDeletePIResource,
                                &glueAddPIResource};

// --- handle procedures -------------------------------------------------------

static Wire handleRequest(Handle h)
{
    Wire rq(16);
    rq.put<uint64_t>(8, handleValue(h));
    return rq;
}

Handle glueNewPIHandle(int32_t size)
{
    Wire rq(8);
    rq.put<int32_t>(4, size);
    sendRecord(S2M_NewHandle, rq);
    RPC_ASSERT(message_code() == M2S_Handle);
    Handle h = fromValue(reply(16).get<uint64_t>(8));
    bridgeLog("glueNewPIHandle( %d ) -> %p\n", size, static_cast<void*>(h));
    return h;
}

void glueDisposePIHandle(Handle h)
{
    if (isSpecial(handleValue(h))) {
        bridgeLog("glueDisposePIHandle : skip %p\n", static_cast<void*>(h));
        return;
    }
    sendRecord(S2M_DisposeHandle, handleRequest(h));
    RPC_ASSERT(message_code() == M2S_Void);
}

int32_t glueGetPIHandleSize(Handle h)
{
    if (handleValue(h) == SPD_TextHandle) {
        RPC_ASSERT(currentTextExists());
        return int32_t(std::min<size_t>(currentText().size(), size_t(std::numeric_limits<int32_t>::max())));
    }
    sendRecord(S2M_GetHandleSize, handleRequest(h));
    RPC_ASSERT(message_code() == M2S_Int32);
    const int32_t size = reply(8).get<int32_t>(4);
    bridgeLog("glueGetPIHandleSize( %p ) -> %d\n", static_cast<void*>(h), size);
    return size;
}

OSErr glueSetPIHandleSize(Handle h, int32_t size)
{
    if (handleValue(h) == SPD_TextHandle) {
        RPC_ASSERT(currentTextExists());
        currentText().resize(size_t(std::max(size, 0)), '\0');
        return 0;
    }
    Wire rq(24);
    rq.put<uint64_t>(8, handleValue(h));
    rq.put<int32_t>(16, size);
    sendRecord(S2M_SetHandleSize, rq);
    RPC_ASSERT(message_code() == M2S_Int32);
    const OSErr e = static_cast<OSErr>(reply(8).get<int32_t>(4));
    bridgeLog("glueSetPIHandleSize( %p, %d ) -> %d\n", static_cast<void*>(h), size, e);
    return e;
}

char* glueLockPIHandle(Handle h, Boolean)
{
    const uint64_t hv = handleValue(h);
    if (hv == SPD_TextHandle) {
        RPC_ASSERT(currentTextExists());
        return &currentText()[0];
    }
    if (LockedHandle* lh = findLocked(hv)) {
        ++lh->lockCount;
        return reinterpret_cast<char*>(lh->copy.data());
    }
    const int32_t size = glueGetPIHandleSize(h);
    // A size the host cannot really have is refused before anything is allocated.
    if (size < 0 || uint64_t(size) > RpcMsgPad::MaxDataStreamSize) {
        bridgeLog("glueLockPIHandle( %p ) : refused size %d\n", static_cast<void*>(h), size);
        return nullptr;
    }
    lockedList.push_front(LockedHandle{hv, std::vector<uint8_t>(size_t(size) + 1, 0), uint32_t(size), 0});
    LockedHandle& lh = lockedList.front();
    bridgeLog("addToLockedList( %p, %d ) -> %p\n", static_cast<void*>(h), size, static_cast<void*>(lh.copy.data()));
    sendRecord(S2M_LoadHandleMemory, handleRequest(h));
    if (size > 0) {
        const bool ok = receive_data_block(lh.copy.data(), lh.size);
        RPC_ASSERT(ok);
    }
    bridgeLog("glueLockPIHandle -- LoadHandleMemory done\n");
    lh.lockCount = 1;
    return reinterpret_cast<char*>(lh.copy.data());
}

void glueUnlockPIHandle(Handle h)
{
    const uint64_t hv = handleValue(h);
    if (hv == SPD_TextHandle)
        return;
    LockedHandle* lh = findLocked(hv);
    RPC_ASSERT(lh);
    RPC_ASSERT(lockedList.size() > 0);
    if (lh->lockCount-- > 1)
        return;
    sendRecord(S2M_StoreHandleMemory, handleRequest(h));
    send_data_block(lh->copy.data(), lh->size);
    RPC_ASSERT(message_code() == M2S_Void);
    bridgeLog("glueUnlockPIHandle -- StoreHandleMemory done\n");
    bridgeLog("dropFromLockedList( %p ) handle = %p size = %d\n", static_cast<void*>(lh->copy.data()),
              static_cast<void*>(h), int(lh->size));
    lockedList.remove_if([hv](const LockedHandle& l) { return l.handle == hv; });
}

bool isHandleLocked(Handle h) { return findLocked(handleValue(h)) != nullptr; }

int32_t lockedHandleSize(Handle h)
{
    const uint64_t hv = handleValue(h);
    if (hv == SPD_TextHandle)
        return currentTextExists() ? glueGetPIHandleSize(h) : -1;
    const LockedHandle* lh = findLocked(hv);
    return lh ? int32_t(lh->size) : -1;
}

static void glueRecoverSpace(int32_t) {}

static void glueDisposeRegularHandlePIHandle(Handle h)
{
    sendRecord(S2M_DisposeRegularHandle, handleRequest(h));
    RPC_ASSERT(message_code() == M2S_Void);
}

HandleProcs gHandleProcs = {1, 8, &glueNewPIHandle, &glueDisposePIHandle, &glueGetPIHandleSize, &glueSetPIHandleSize,
                            &glueLockPIHandle, &glueUnlockPIHandle, &glueRecoverSpace,
                            &glueDisposeRegularHandlePIHandle};

// --- image services, channel ports: not served ---------------------------------

#define RPC_REPORTING_STUB(name)                                                                                   \
    static int16_t name(...) { notImplementedReport(#name); }
RPC_REPORTING_STUB(glueInterpolate1D)
RPC_REPORTING_STUB(glueInterpolate2D)
RPC_REPORTING_STUB(glueInterpolate1DMulti)
RPC_REPORTING_STUB(glueInterpolate2DMulti)
RPC_REPORTING_STUB(glueInterpolate1DMulti32)
RPC_REPORTING_STUB(glueInterpolate2DMulti32)
RPC_REPORTING_STUB(glueReadPixels)
RPC_REPORTING_STUB(glueWriteBasePixels)
RPC_REPORTING_STUB(glueReadPortForWritePort)

ImageServicesProcs gImageServicesProcs = {
    1, 6, {any(&glueInterpolate1D), any(&glueInterpolate2D), any(&glueInterpolate1DMulti),
           any(&glueInterpolate2DMulti), any(&glueInterpolate1DMulti32), any(&glueInterpolate2DMulti32)}};
ChannelPortProcs gChannelPortProcs = {1, 3, {any(&glueReadPixels), any(&glueWriteBasePixels), any(&glueReadPortForWritePort)}};
PropertyProcs gPropertyProcs = {1, 2, &glueGetProperty, &glueSetProperty};

} // namespace Zelto::Glue
