// The SPBasic suite and the suites it hands out by name: action
// descriptors, references and control, handles, UI hooks and strings.

#include "RPC/GlueAPI.h"

#include "RPC/BridgeLog.h"
#include "RPC/GlueMain.h"
#include "RPC/RpcSlaveBroker.h"

#include <cstdlib>
#include <cstring>
#include <limits>

namespace Zelto::Glue {

using namespace Zelto::RPC;

namespace {

Wire reply(uint32_t size)
{
    Wire w(size);
    loadRecord(w);
    return w;
}

Wire withObject(uint32_t size, uint64_t object)
{
    Wire rq(size);
    rq.put<uint64_t>(8, object);
    return rq;
}

Wire withKey(uint64_t object, uint32_t key)
{
    Wire rq = withObject(24, object);
    rq.put<uint32_t>(16, key);
    return rq;
}

int32_t quietSlot(...) { return -1; }

int32_t acquireOrRelease(uint8_t flag, const char* name, int32_t version)
{
    Wire rq(268);
    rq.put<uint8_t>(4, flag);
    char text[256] = {};
    if (name) // 256 bytes at most, no terminator for a full-length name
        std::memcpy(text, name, strnlen(name, sizeof text));
    rq.putBytes(5, text, sizeof text);
    rq.put<uint32_t>(264, uint32_t(version));
    sendRecord(S2M_AcquireOrReleaseSuite, rq);
    RPC_ASSERT(message_code() == M2S_AcquireOrReleaseSuiteReply);
    return reply(8).get<int32_t>(4);
}

} // namespace

#define RPC_AD_NOT_IMPLEMENTED(name)                                                                               \
    static int32_t name(...)                                                                                       \
    {                                                                                                              \
        bridgeLog("%s,%d: %s - NOT IMPLEMENTED!!!\n", __FILE__, __LINE__, #name);                                  \
        RPC_ASSERT(false);                                                                                         \
    }
#define RPC_AC_NOT_IMPLEMENTED(name)                                                                               \
    static int32_t name(...)                                                                                       \
    {                                                                                                              \
        bridgeLog("> %s, %d -- NOT IMPLEMENTED!! \n", #name, __LINE__);                                            \
        RPC_ASSERT(false);                                                                                         \
    }

// --- action descriptor suite -------------------------------------------------
namespace ad {
static int32_t glueMake(uint64_t* descriptor)
{
    bridgeLog("> glueMake descriptor: %p\n", static_cast<void*>(descriptor));
    RpcSlaveBroker::send_message(S2M_ActionDescriptorProcs_Make, nullptr, 0);
    RPC_ASSERT(message_code() == M2S_ActionDescriptorProcs_MakeReply);
    const Wire r = reply(24);
    if (descriptor)
        *descriptor = r.get<uint64_t>(8);
    return r.get<int16_t>(16);
}
static int32_t glueFree(uint64_t d)
{
    bridgeLog("> glueFree descriptor: %p\n", fromValue<void*>(d));
    sendRecord(S2M_ActionDescriptorProcs_Free, withObject(16, d));
    RPC_ASSERT(message_code() == M2S_ActionDescriptorProcs_FreeReply);
    return reply(8).get<int16_t>(4);
}
static int32_t glueHasKey(uint64_t d, uint32_t key, Boolean* has)
{
    bridgeLog("> glueHasKey descriptor: %p key:%d\n", fromValue<void*>(d), int(key));
    sendRecord(S2M_ActionDescriptorProcs_HasKey, withKey(d, key));
    RPC_ASSERT(message_code() == M2S_ActionDescriptorProcs_HasKeyReply);
    const Wire r = reply(24);
    if (has)
        *has = r.get<uint8_t>(8);
    return r.get<int16_t>(16);
}
static int32_t gluePutInteger(uint64_t d, uint32_t key, int32_t value)
{
    bridgeLog("> gluePutInteger descriptor: %p key:%d value:%d\n", fromValue<void*>(d), int(key), value);
    Wire rq = withObject(48, d);
    rq.put<uint32_t>(16, key);
    rq.put<int32_t>(20, value);
    sendRecord(S2M_ActionDescriptorProcs_PutInteger, rq);
    RPC_ASSERT(message_code() == M2S_ActionDescriptorProcs_PutIntegerReply);
    return reply(8).get<int16_t>(4);
}
static int32_t gluePutFloat(uint64_t d, uint32_t key, double value)
{
    bridgeLog("> gluePutFloat descriptor: %p key:%d value:%f\n", fromValue<void*>(d), int(key), value);
    Wire rq = withObject(48, d);
    rq.put<uint32_t>(16, key);
    rq.put<double>(24, value);
    sendRecord(S2M_ActionDescriptorProcs_PutDouble, rq);
    RPC_ASSERT(message_code() == M2S_ActionDescriptorProcs_PutDoubleReply);
    return reply(8).get<int16_t>(4);
}
static int32_t gluePutUnitFloat(uint64_t d, uint32_t key, uint32_t unit, double value)
{
    bridgeLog("> gluePutUnitFloat descriptor: %p key:%d unit:%d value:%f\n", fromValue<void*>(d), int(key), int(unit),
              value);
    Wire rq = withObject(48, d);
    rq.put<uint32_t>(16, key);
    rq.put<double>(24, value);
    rq.put<uint32_t>(32, unit);
    sendRecord(S2M_ActionDescriptorProcs_PutUnitDouble, rq);
    RPC_ASSERT(message_code() == M2S_ActionDescriptorProcs_PutUnitDoubleReply);
    return reply(8).get<int16_t>(4);
}
static int32_t gluePutString(uint64_t d, uint32_t key, const char* text)
{
    bridgeLog("> gluePutString descriptor: %p key:%d text:%s\n", fromValue<void*>(d), int(key), text ? text : "");
    const size_t n = text ? std::strlen(text) : 0;
    RPC_ASSERT(n <= RpcMsgPad::MaxDataStreamSize);
    Wire rq = withObject(48, d);
    rq.put<uint32_t>(32, key);
    rq.put<uint32_t>(36, uint32_t(n));
    sendRecord(S2M_ActionDescriptorProcs_PutString, rq);
    if (n != 0)
        send_data_block(text, n);
    RPC_ASSERT(message_code() == M2S_ActionDescriptorProcs_PutStringReply);
    return reply(8).get<int16_t>(4);
}
static int32_t gluePutBoolean(uint64_t d, uint32_t key, Boolean value)
{
    bridgeLog("> gluePutBoolean descriptor: %p key:%d value:%d\n", fromValue<void*>(d), int(key), int(value));
    Wire rq = withObject(48, d);
    rq.put<uint32_t>(16, key);
    rq.put<uint32_t>(20, value);
    sendRecord(S2M_ActionDescriptorProcs_PutBoolean, rq);
    RPC_ASSERT(message_code() == M2S_ActionDescriptorProcs_PutBooleanReply);
    return reply(8).get<int16_t>(4);
}
static int32_t gluePutEnumerated(uint64_t d, uint32_t key, uint32_t type, uint32_t value)
{
    bridgeLog("> gluePutEnumerated descriptor: %p key:%d type:%d value:%d\n", fromValue<void*>(d), int(key), int(type),
              int(value));
    Wire rq = withObject(48, d);
    rq.put<uint32_t>(32, key);
    rq.put<uint32_t>(36, value);
    rq.put<uint32_t>(40, type);
    sendRecord(S2M_ActionDescriptorProcs_PutEnumerated, rq);
    RPC_ASSERT(message_code() == M2S_ActionDescriptorProcs_PutEnumeratedReply);
    return reply(8).get<int16_t>(4);
}
static int32_t glueGetInteger(uint64_t d, uint32_t key, int32_t* value)
{
    bridgeLog("> glueGetInteger descriptor: %p key:%d\n", fromValue<void*>(d), int(key));
    sendRecord(S2M_ActionDescriptorProcs_GetInteger, withKey(d, key));
    RPC_ASSERT(message_code() == M2S_ActionDescriptorProcs_GetIntegerReply);
    const Wire r = reply(48);
    if (value)
        *value = r.get<int32_t>(20);
    return r.get<int16_t>(40);
}
static int32_t glueGetFloat(uint64_t d, uint32_t key, double* value)
{
    bridgeLog("> glueGetFloat descriptor: %p key:%d\n", fromValue<void*>(d), int(key));
    sendRecord(S2M_ActionDescriptorProcs_GetDouble, withKey(d, key));
    RPC_ASSERT(message_code() == M2S_ActionDescriptorProcs_GetDoubleReply);
    const Wire r = reply(48);
    if (value)
        *value = r.get<double>(24);
    return r.get<int16_t>(40);
}
static int32_t glueGetStringLength(uint64_t d, uint32_t key, uint32_t* length)
{
    bridgeLog("> glueGetStringLength descriptor: %p key:%d\n", fromValue<void*>(d), int(key));
    sendRecord(S2M_ActionDescriptorProcs_GetStringLength, withKey(d, key));
    RPC_ASSERT(message_code() == M2S_ActionDescriptorProcs_GetStringLengthReply);
    const Wire r = reply(48);
    if (length)
        *length = r.get<uint32_t>(20);
    return r.get<int16_t>(40);
}
static int32_t glueGetString(uint64_t d, uint32_t key, char* buffer, uint32_t maxLength)
{
    bridgeLog("> glueGetString descriptor: %p key:%d maxLength:%d\n", fromValue<void*>(d), int(key), int(maxLength));
    Wire rq = withObject(48, d);
    rq.put<uint32_t>(16, key);
    rq.put<uint32_t>(20, maxLength);
    sendRecord(S2M_ActionDescriptorProcs_GetString, rq);
    RPC_ASSERT(message_code() == M2S_ActionDescriptorProcs_GetStringReply);
    const Wire r = reply(24);
    const int16_t err = int16_t(r.get<uint16_t>(8));
    const uint32_t length = r.get<uint32_t>(16);
    RpcSlaveBroker::send_message(S2M_ActionDescriptorProcs_GetString, nullptr, 0);
    if (err == 0 && length != 0) {
        // The text is taken whole from the stream, but never more than the
        // caller's buffer holds reaches it.
        uint64_t written = 0;
        receive_data_stream(length, [&](const uint8_t* block, size_t n) {
            const uint64_t room = buffer ? maxLength - std::min<uint64_t>(written, maxLength) : 0;
            const size_t take = size_t(std::min<uint64_t>(room, n));
            if (take)
                std::memcpy(buffer + written, block, take);
            written += take;
        });
    }
    return err;
}
static int32_t glueGetEnumerated(uint64_t d, uint32_t key, uint32_t* type, uint32_t* value)
{
    bridgeLog("> glueGetEnumerated descriptor: %p key:%d\n", fromValue<void*>(d), int(key));
    sendRecord(S2M_ActionDescriptorProcs_GetEnumerated, withKey(d, key));
    RPC_ASSERT(message_code() == M2S_ActionDescriptorProcs_GetEnumeratedReply);
    const Wire r = reply(48);
    if (value)
        *value = r.get<uint32_t>(20);
    if (type)
        *type = r.get<uint32_t>(36);
    return r.get<int16_t>(40);
}
static int32_t glueGetZString(uint64_t d, uint32_t key, uint64_t* zstring)
{
    bridgeLog("> glueGetZString descriptor: %p key:%d\n", fromValue<void*>(d), int(key));
    sendRecord(S2M_ActionDescriptorProcs_GetZString, withKey(d, key));
    RPC_ASSERT(message_code() == M2S_ActionDescriptorProcs_GetZStringReply);
    const Wire r = reply(24);
    if (zstring)
        *zstring = r.get<uint64_t>(8);
    return r.get<int16_t>(16);
}
RPC_AD_NOT_IMPLEMENTED(glueGetType)
RPC_AD_NOT_IMPLEMENTED(glueGetKey)
RPC_AD_NOT_IMPLEMENTED(glueGetCount)
RPC_AD_NOT_IMPLEMENTED(glueIsEqual)
RPC_AD_NOT_IMPLEMENTED(glueErase)
RPC_AD_NOT_IMPLEMENTED(glueClear)
RPC_AD_NOT_IMPLEMENTED(gluePutList)
RPC_AD_NOT_IMPLEMENTED(gluePutObject)
RPC_AD_NOT_IMPLEMENTED(gluePutGlobalObject)
RPC_AD_NOT_IMPLEMENTED(gluePutReference)
RPC_AD_NOT_IMPLEMENTED(gluePutClass)
RPC_AD_NOT_IMPLEMENTED(gluePutGlobalClass)
RPC_AD_NOT_IMPLEMENTED(gluePutAlias)
RPC_AD_NOT_IMPLEMENTED(glueGetUnitFloat)
RPC_AD_NOT_IMPLEMENTED(glueGetBoolean)
RPC_AD_NOT_IMPLEMENTED(glueGetList)
RPC_AD_NOT_IMPLEMENTED(glueGetObject)
RPC_AD_NOT_IMPLEMENTED(glueGetGlobalObject)
RPC_AD_NOT_IMPLEMENTED(glueGetReference)
RPC_AD_NOT_IMPLEMENTED(glueGetClass)
RPC_AD_NOT_IMPLEMENTED(glueGetGlobalClass)
RPC_AD_NOT_IMPLEMENTED(glueGetAlias)
RPC_AD_NOT_IMPLEMENTED(glueHasKeys)
RPC_AD_NOT_IMPLEMENTED(gluePutIntegers)
RPC_AD_NOT_IMPLEMENTED(glueGetIntegers)
RPC_AD_NOT_IMPLEMENTED(glueAsHandle)
RPC_AD_NOT_IMPLEMENTED(glueHandleToDescriptor)
RPC_AD_NOT_IMPLEMENTED(gluePutZString)
RPC_AD_NOT_IMPLEMENTED(gluePutData)
RPC_AD_NOT_IMPLEMENTED(glueGetDataLength)
RPC_AD_NOT_IMPLEMENTED(glueGetData)
RPC_AD_NOT_IMPLEMENTED(gluePutInteger64)
RPC_AD_NOT_IMPLEMENTED(glueGetInteger64)
RPC_AD_NOT_IMPLEMENTED(glueMakeWithClass)
RPC_AD_NOT_IMPLEMENTED(glueGetDescriptorClass)
} // namespace ad

AnyProc gActionDescriptorSuite[ActionDescriptorSlots] = {
    any(&ad::glueMake), any(&ad::glueFree), any(&ad::glueGetType), any(&ad::glueGetKey), any(&ad::glueHasKey),
    any(&ad::glueGetCount), any(&ad::glueIsEqual), any(&ad::glueErase), any(&ad::glueClear),
    any(&ad::gluePutInteger), any(&ad::gluePutFloat), any(&ad::gluePutUnitFloat), any(&ad::gluePutString),
    any(&ad::gluePutBoolean), any(&ad::gluePutList), any(&ad::gluePutObject), any(&ad::gluePutGlobalObject),
    any(&ad::gluePutEnumerated), any(&ad::gluePutReference), any(&ad::gluePutClass), any(&ad::gluePutGlobalClass),
    any(&ad::gluePutAlias), any(&ad::glueGetInteger), any(&ad::glueGetFloat), any(&ad::glueGetUnitFloat),
    any(&ad::glueGetStringLength), any(&ad::glueGetString), any(&ad::glueGetBoolean), any(&ad::glueGetList),
    any(&ad::glueGetObject), any(&ad::glueGetGlobalObject), any(&ad::glueGetEnumerated), any(&ad::glueGetReference),
    any(&ad::glueGetClass), any(&ad::glueGetGlobalClass), any(&ad::glueGetAlias), any(&ad::glueHasKeys),
    any(&ad::gluePutIntegers), any(&ad::glueGetIntegers), any(&ad::glueAsHandle), any(&ad::glueHandleToDescriptor),
    any(&ad::gluePutZString), any(&ad::glueGetZString), any(&ad::gluePutData), any(&ad::glueGetDataLength),
    any(&ad::glueGetData), any(&ad::gluePutInteger64), any(&ad::glueGetInteger64), any(&ad::glueMakeWithClass),
    any(&ad::glueGetDescriptorClass), any(&quietSlot), any(&quietSlot), any(&quietSlot)};

// --- action reference suite --------------------------------------------------
namespace ar {
static int32_t glueMake(uint64_t* reference)
{
    bridgeLog("> glueMake reference: %p\n", static_cast<void*>(reference));
    RpcSlaveBroker::send_message(S2M_ActionReferenceProcs_Make, nullptr, 0);
    RPC_ASSERT(message_code() == M2S_ActionReferenceProcs_MakeReply);
    const Wire r = reply(24);
    if (reference)
        *reference = r.get<uint64_t>(8);
    return r.get<int16_t>(16);
}
static int32_t glueFree(uint64_t ref)
{
    bridgeLog("> glueFree reference: %p\n", fromValue<void*>(ref));
    sendRecord(S2M_ActionReferenceProcs_Free, withObject(16, ref));
    RPC_ASSERT(message_code() == M2S_ActionReferenceProcs_FreeReply);
    return reply(8).get<int16_t>(4);
}
static int32_t gluePutIndex(uint64_t ref, uint32_t cls, uint32_t index)
{
    bridgeLog("> gluePutIndex reference: %p class:%d index:%d\n", fromValue<void*>(ref), int(cls), int(index));
    Wire rq = withObject(48, ref);
    rq.put<uint32_t>(16, cls);
    rq.put<uint32_t>(20, index);
    sendRecord(S2M_ActionReferenceProcs_PutIndex, rq);
    RPC_ASSERT(message_code() == M2S_ActionReferenceProcs_PutIndexReply);
    return reply(8).get<int16_t>(4);
}
static int32_t gluePutEnumerated(uint64_t ref, uint32_t cls, uint32_t type, uint32_t value)
{
    bridgeLog("> gluePutEnumerated reference: %p class:%d type:%d value:%d\n", fromValue<void*>(ref), int(cls),
              int(type), int(value));
    Wire rq = withObject(48, ref);
    rq.put<uint32_t>(16, cls);
    rq.put<uint32_t>(20, value);
    rq.put<uint32_t>(36, type);
    sendRecord(S2M_ActionReferenceProcs_PutEnumerated, rq);
    RPC_ASSERT(message_code() == M2S_ActionReferenceProcs_PutEnumeratedReply);
    return reply(8).get<int16_t>(4);
}
static int32_t gluePutProperty(uint64_t ref, uint32_t cls, uint32_t key)
{
    bridgeLog("> gluePutProperty reference: %p class:%d key:%d\n", fromValue<void*>(ref), int(cls), int(key));
    Wire rq = withObject(48, ref);
    rq.put<uint32_t>(16, cls);
    rq.put<uint32_t>(20, key);
    sendRecord(S2M_ActionReferenceProcs_PutProperty, rq);
    RPC_ASSERT(message_code() == M2S_ActionReferenceProcs_PutPropertyReply);
    return reply(8).get<int16_t>(4);
}
RPC_AD_NOT_IMPLEMENTED(glueGetForm)
RPC_AD_NOT_IMPLEMENTED(glueGetDesiredClass)
RPC_AD_NOT_IMPLEMENTED(gluePutName)
RPC_AD_NOT_IMPLEMENTED(gluePutIdentifier)
RPC_AD_NOT_IMPLEMENTED(gluePutOffset)
RPC_AD_NOT_IMPLEMENTED(gluePutClass)
RPC_AD_NOT_IMPLEMENTED(glueGetNameLength)
RPC_AD_NOT_IMPLEMENTED(glueGetName)
RPC_AD_NOT_IMPLEMENTED(glueGetIndex)
RPC_AD_NOT_IMPLEMENTED(glueGetIdentifier)
RPC_AD_NOT_IMPLEMENTED(glueGetOffset)
RPC_AD_NOT_IMPLEMENTED(glueGetEnumerated)
RPC_AD_NOT_IMPLEMENTED(glueGetProperty)
RPC_AD_NOT_IMPLEMENTED(glueGetContainer)
RPC_AD_NOT_IMPLEMENTED(gluePutNameZString)
RPC_AD_NOT_IMPLEMENTED(glueGetNameZString)
} // namespace ar

AnyProc gActionReferenceSuite[ActionReferenceSlots] = {
    any(&ar::glueMake), any(&ar::glueFree), any(&ar::glueGetForm), any(&ar::glueGetDesiredClass),
    any(&ar::gluePutName), any(&ar::gluePutIndex), any(&ar::gluePutIdentifier), any(&ar::gluePutOffset),
    any(&ar::gluePutEnumerated), any(&ar::gluePutProperty), any(&ar::gluePutClass), any(&ar::glueGetNameLength),
    any(&ar::glueGetName), any(&ar::glueGetIndex), any(&ar::glueGetIdentifier), any(&ar::glueGetOffset),
    any(&ar::glueGetEnumerated), any(&ar::glueGetProperty), any(&ar::glueGetContainer),
    any(&ar::gluePutNameZString), any(&ar::glueGetNameZString)};

// --- action control suite ----------------------------------------------------
namespace ac {
static int32_t gluePlay(uint64_t* result, uint32_t event, uint64_t descriptor, uint32_t options)
{
    bridgeLog("> gluePlay event:%d descriptor: %p options:%d\n", int(event), fromValue<void*>(descriptor), int(options));
    Wire rq = withObject(48, descriptor);
    rq.put<uint32_t>(32, event);
    rq.put<uint32_t>(36, options);
    sendRecord(S2M_ActionControlProcs_Play, rq);
    RPC_ASSERT(message_code() == M2S_ActionControlProcs_PlayReply);
    const Wire r = reply(24);
    if (result)
        *result = r.get<uint64_t>(8);
    return r.get<int16_t>(16);
}
static int32_t glueGet(uint64_t* result, uint64_t reference)
{
    bridgeLog("> glueGet reference: %p\n", fromValue<void*>(reference));
    sendRecord(S2M_ActionControlProcs_Get, withObject(16, reference));
    RPC_ASSERT(message_code() == M2S_ActionControlProcs_GetReply);
    const Wire r = reply(24);
    if (result)
        *result = r.get<uint64_t>(8);
    return r.get<int16_t>(16);
}
static int32_t glueStringIDToTypeID(const char* text, uint32_t* type)
{
    bridgeLog("> glueStringIDToTypeID text:%s\n", text ? text : "");
    const size_t length = (text ? std::strlen(text) : 0) + 1;
    RPC_ASSERT(length <= (size_t)std::numeric_limits<int>::max());
    Wire rq(8);
    rq.put<uint32_t>(4, uint32_t(length));
    sendRecord(S2M_ActionControlProcs_StringIDToTypeID, rq);
    RPC_ASSERT(message_code() == M2S_Void);
    send_data_block(text ? text : "", length);
    RPC_ASSERT(message_code() == M2S_ActionControlProcs_StringIDToTypeIDReply);
    const Wire r = reply(24);
    if (type)
        *type = r.get<uint32_t>(8);
    return r.get<int16_t>(16);
}
using SuspendProc = int32_t (*)(void* procData);
static int32_t glueSuspendHistory(uint64_t reference, SuspendProc proc, void* procData, uint64_t operationName)
{
    bridgeLog(" *** glueSuspendHistory called: reference:%p proc:%p procData:%p operationName:%p \n",
              fromValue<void*>(reference), reinterpret_cast<void*>(proc), procData, fromValue<void*>(operationName));
    Wire rq = withObject(24, reference);
    rq.put<uint64_t>(16, operationName);
    sendRecord(S2M_ActionControlProcs_SuspendHistory, rq);
    bridgeLog("glueSuspendHistory: step (1) message: %d\n", int(message_code()));
    RPC_ASSERT(message_code() == M2S_ActionControlProcs_SuspendHistoryCallback);
    const int32_t result = proc ? proc(procData) : 0;
    Wire done(8);
    done.put<int32_t>(4, result);
    sendRecord(S2M_ActionControlProcs_SuspendHistoryResult, done);
    bridgeLog("glueSuspendHistory: step (2) message: %d\n", int(message_code()));
    RPC_ASSERT(message_code() == M2S_ActionControlProcs_SuspendHistoryReply);
    return reply(8).get<int16_t>(4);
}
RPC_AC_NOT_IMPLEMENTED(glueTypeIDToStringID)
RPC_AC_NOT_IMPLEMENTED(glueAddNotify)
RPC_AC_NOT_IMPLEMENTED(glueRemoveNotify)
RPC_AC_NOT_IMPLEMENTED(glueMakeStringAlias)
} // namespace ac

AnyProc gActionControlSuite[ActionControlSlots] = {
    any(&ac::gluePlay), any(&ac::glueGet), any(&ac::glueStringIDToTypeID), any(&ac::glueTypeIDToStringID),
    any(&ac::glueAddNotify), any(&ac::glueRemoveNotify), any(&ac::glueSuspendHistory), any(&ac::glueMakeStringAlias),
    any(&quietSlot), any(&quietSlot), any(&quietSlot), any(&quietSlot), any(&quietSlot), any(&quietSlot),
    any(&quietSlot)};

// --- handle suite, UI hooks, strings ------------------------------------------
static void glueLockPiHandle2(Handle h, Boolean lock, char** address, Boolean* wasLocked)
{
    if (wasLocked)
        *wasLocked = isHandleLocked(h);
    if (!lock) {
        glueUnlockPIHandle(h);
        return;
    }
    char* p = glueLockPIHandle(h, 0);
    if (address)
        *address = p;
}
static void glueRecoverSpace2(int32_t)
{
    bridgeLog(" *** [PSHandleSuite2] %s - NOT IMPLEMENTED YET ***\n", "glueRecoverSpace2");
    RPC_ASSERT(false);
}
static void glueDisposeRegularHandle2(Handle h)
{
    gHandleProcs.disposeRegularHandleProc(h);
}

AnyProc gHandleSuite[HandleSuiteSlots] = {any(&glueNewPIHandle),   any(&glueDisposePIHandle),
                                          any(&glueDisposeRegularHandle2), any(&glueLockPiHandle2),
                                          any(&glueGetPIHandleSize), any(&glueSetPIHandleSize),
                                          any(&glueRecoverSpace2)};

static int32_t glueGetPluginName(uint64_t pluginRef, uint64_t* name)
{
    bridgeLog("> glueGetPluginName pluginRef: %p\n", fromValue<void*>(pluginRef));
    if (name)
        *name = 0;
    sendRecord(S2M_UIHooksSuite_GetPluginName, withObject(16, pluginRef));
    RPC_ASSERT(message_code() == M2S_UIHooksSuite_GetPluginNameReply);
    const Wire r = reply(24);
    if (name)
        *name = r.get<uint64_t>(8);
    return r.get<int32_t>(16);
}
AnyProc gUIHooksSuite[UIHooksSlots] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       any(&glueGetPluginName)};

static int32_t glueRelease(uint64_t zstring)
{
    bridgeLog("> glueRelease zstring: %p\n", fromValue<void*>(zstring));
    sendRecord(S2M_ASZStringSuite_Release, withObject(16, zstring));
    RPC_ASSERT(message_code() == M2S_ASZStringSuite_ReleaseReply);
    return reply(8).get<int32_t>(4);
}
AnyProc gZStringSuite[ZStringSlots] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, any(&glueRelease)};

// --- SPBasic -------------------------------------------------------------------
namespace {
struct SuiteEntry {
    const char* name;
    int32_t version;
    const void* suite;
};
const SuiteEntry kSuites[] = {
    {"df135115-c769-11d0-8079-00c04fd7ec47", 2, gActionDescriptorSuite},
    {"bc1e4d70-f953-11d0-8d9f-00c04fd5f7ee", 2, gActionControlSuite},
    {"df135117-c769-11d0-8079-00c04fd7ec47", 2, gActionReferenceSuite},
    {"Photoshop Handle Suite for Plug-ins", 2, gHandleSuite},
    {"Photoshop UIHooks Suite for Plug-ins", 1, gUIHooksSuite},
    {"AS ZString Suite", 1, gZStringSuite},
};
} // namespace

static int32_t glueSPAcquireSuite(const char* name, int32_t version, const void** suite)
{
    bridgeLog("glueSPAcquireSuite. name:%s version:%ld\n", name ? name : "", long(version));
    for (const SuiteEntry& e : kSuites) {
        if (name && std::strcmp(name, e.name) == 0 && version == e.version) {
            if (suite)
                *suite = e.suite;
            return acquireOrRelease(1, name, version);
        }
    }
    return int32_t(SuiteNotFound);
}
static int32_t glueSPReleaseSuite(const char* name, int32_t version) { return acquireOrRelease(0, name, version); }
static Boolean glueSPIsEqual(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }
static int32_t glueSPAllocateBlock(size_t size, void** block)
{
    void* p = std::malloc(size ? size : 1);
    if (block)
        *block = p;
    return p ? 0 : -148;
}
static int32_t glueSPFreeBlock(void* block)
{
    std::free(block);
    return 0;
}
static int32_t glueSPReallocateBlock(void* block, size_t size, void** newBlock)
{
    void* p = std::realloc(block, size ? size : 1);
    if (newBlock)
        *newBlock = p;
    return p ? 0 : -148;
}
static int32_t glueSPUndefined()
{
    reportRpcError("Not implemented: %s", "glueSPUndefined");
    throw not_implemented("glueSPUndefined");
}

SPBasicSuite gSPBasic = {&glueSPAcquireSuite, &glueSPReleaseSuite, &glueSPIsEqual, &glueSPAllocateBlock,
                         &glueSPFreeBlock, &glueSPReallocateBlock, &glueSPUndefined};

} // namespace Zelto::Glue
