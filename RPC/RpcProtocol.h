#pragma once

// Frame of the exchange file shared with the plug-in module in the host:
// header layout, message codes, limits and the fixed-size message records.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace Zelto::RPC {

constexpr uint32_t RpcDataVersion = 5;
constexpr uint32_t RpcByteOrderMark = 1234;

// Header (`RpcMsgPad`) offsets; the payload follows the header.
namespace Pad {
constexpr size_t Version = 0;
constexpr size_t MaxDataSize = 4;
constexpr size_t MasterPid = 8;
constexpr size_t ByteOrder = 12;
constexpr size_t FlagMaster = 16;
constexpr size_t FlagSlave = 20;
constexpr size_t MessageCode = 24;
constexpr size_t PayloadSize = 28;
constexpr size_t BlockNumber = 32;
constexpr size_t HostFatal = 36;
constexpr size_t BrokenSystem = 40;
constexpr size_t HeaderSize = 41;
}

struct RpcMsgPad {
    static constexpr uint32_t MaxDataSize = 4u * 1024u * 1024u;
    static constexpr uint64_t MaxDataStreamSize = 1024ull * 1024ull * 1024ull;
};

constexpr int WaitSliceMs = 10;
constexpr int AnswerTimeoutSec = 121;
constexpr int FirstMessageWaitMs = 5000;

enum MessageCode : uint32_t {
    M2S_First = 1,
    M2S_Init = 3,
    M2S_Stop = 4,
    M2S_About = 5,
    M2S_Parameters = 6,
    M2S_Prepare = 7,
    M2S_Start = 8,
    M2S_Continue = 9,
    M2S_Finish = 10,
    M2S_Void = 11,
    M2S_Boolean = 12,
    M2S_Int32 = 13,
    M2S_Handle = 14,
    M2S_DataStream = 16,
    M2S_ClearToSend = 17,
    M2S_ColorServicesReply = 18,
    M2S_PropertyReply = 19,
    M2S_Automation = 22,
    M2S_AcquireOrReleaseSuiteReply = 23,
    M2S_ActionDescriptorProcs_MakeReply = 24,
    M2S_ActionDescriptorProcs_FreeReply = 25,
    M2S_ActionDescriptorProcs_HasKeyReply = 26,
    M2S_ActionDescriptorProcs_PutIntegerReply = 27,
    M2S_ActionDescriptorProcs_PutDoubleReply = 28,
    M2S_ActionDescriptorProcs_PutUnitDoubleReply = 29,
    M2S_ActionDescriptorProcs_PutEnumeratedReply = 30,
    M2S_ActionDescriptorProcs_GetIntegerReply = 31,
    M2S_ActionDescriptorProcs_GetDoubleReply = 32,
    M2S_ActionDescriptorProcs_GetStringLengthReply = 33,
    M2S_ActionDescriptorProcs_GetStringReply = 34,
    M2S_ActionDescriptorProcs_GetEnumeratedReply = 35,
    M2S_ActionDescriptorProcs_GetZStringReply = 36,
    M2S_UIHooksSuite_GetPluginNameReply = 37,
    M2S_ASZStringSuite_ReleaseReply = 38,
    M2S_ActionReferenceProcs_MakeReply = 39,
    M2S_ActionReferenceProcs_FreeReply = 40,
    M2S_ActionReferenceProcs_PutIndexReply = 41,
    M2S_ActionReferenceProcs_PutPropertyReply = 42,
    M2S_ActionReferenceProcs_PutEnumeratedReply = 43,
    M2S_ActionControlProcs_PlayReply = 44,
    M2S_ActionControlProcs_GetReply = 45,
    M2S_ActionControlProcs_StringIDToTypeIDReply = 46,
    M2S_ActionControlProcs_SuspendHistoryReply = 47,
    M2S_ActionControlProcs_SuspendHistoryCallback = 48,
    M2S_ActionDescriptorProcs_PutStringReply = 49,
    M2S_ActionDescriptorProcs_PutBooleanReply = 52,
    M2S_AlienCall = 128,
    M2S_Last = 130,

    S2M_First = 256,
    S2M_Inited = 257,
    S2M_Return = 259,
    S2M_Progress = 261,
    S2M_TestAbort = 262,
    S2M_NewHandle = 263,
    S2M_DisposeHandle = 264,
    S2M_DisposeRegularHandle = 265,
    S2M_GetHandleSize = 266,
    S2M_SetHandleSize = 267,
    S2M_LoadHandleMemory = 268,
    S2M_NextBlock = 269,
    S2M_StoreHandleMemory = 270,
    S2M_DataBlock = 271,
    S2M_ColorServices = 272,
    S2M_CountPIResources = 273,
    S2M_GetPIResource = 274,
    S2M_DeletePIResource = 275,
    S2M_AddPIResource = 276,
    S2M_GetProperty = 277,
    S2M_SetProperty = 278,
    S2M_GetRectData = 286,
    S2M_SetRectData = 287,
    S2M_AutomationReturn = 288,
    S2M_AcquireOrReleaseSuite = 289,
    S2M_ActionDescriptorProcs_Make = 290,
    S2M_ActionDescriptorProcs_Free = 291,
    S2M_ActionDescriptorProcs_HasKey = 292,
    S2M_ActionDescriptorProcs_PutInteger = 293,
    S2M_ActionDescriptorProcs_PutDouble = 294,
    S2M_ActionDescriptorProcs_PutUnitDouble = 295,
    S2M_ActionDescriptorProcs_PutEnumerated = 296,
    S2M_ActionDescriptorProcs_GetInteger = 297,
    S2M_ActionDescriptorProcs_GetDouble = 298,
    S2M_ActionDescriptorProcs_GetStringLength = 299,
    S2M_ActionDescriptorProcs_GetString = 300,
    S2M_ActionDescriptorProcs_GetEnumerated = 301,
    S2M_ActionDescriptorProcs_GetZString = 302,
    S2M_ActionDescriptorProcs_PutString = 303,
    S2M_UIHooksSuite_GetPluginName = 304,
    S2M_ASZStringSuite_Release = 305,
    S2M_ActionReferenceProcs_Make = 306,
    S2M_ActionReferenceProcs_Free = 307,
    S2M_ActionReferenceProcs_PutIndex = 308,
    S2M_ActionReferenceProcs_PutProperty = 309,
    S2M_ActionReferenceProcs_PutEnumerated = 310,
    S2M_ActionControlProcs_Play = 311,
    S2M_ActionControlProcs_Get = 312,
    S2M_ActionControlProcs_StringIDToTypeID = 313,
    S2M_ActionControlProcs_SuspendHistory = 314,
    S2M_ActionControlProcs_SuspendHistoryResult = 315,
    S2M_GetParameters = 317,
    S2M_PutParameters = 318,
    S2M_ActionDescriptorProcs_PutBoolean = 319,
    S2M_Last = 320,
};

inline bool isMasterCode(uint32_t c) { return c > M2S_First && c < M2S_Last; }
inline bool isSlaveCode(uint32_t c) { return c > S2M_First && c < S2M_Last; }

// Sizes of the command records.
namespace RecordSize {
constexpr uint32_t Init = 8;
constexpr uint32_t Inited = 24;
constexpr uint32_t About = 40;
constexpr uint32_t Selector = 600;
constexpr uint32_t AboutReturn = 24;
constexpr uint32_t SelectorReturn = 392;
constexpr uint32_t Automation = 176;
constexpr uint32_t AutomationReturn = 48;
constexpr uint32_t RectRequest = 32;
}

// A fixed-size message record (`SimpleMsgBase`): the first u32 is the
// record's own size. Fields are read and written at byte offsets in the
// machine's byte order; an offset past the record is a programming error.
class Wire {
public:
    explicit Wire(uint32_t size) : bytes_(size < 4 ? 4 : size, 0) { put<uint32_t>(0, size); }

    template <class T> T get(size_t off) const
    {
        check(off, sizeof(T));
        T v;
        std::memcpy(&v, bytes_.data() + off, sizeof v);
        return v;
    }
    template <class T> void put(size_t off, T v)
    {
        check(off, sizeof(T));
        std::memcpy(bytes_.data() + off, &v, sizeof v);
    }
    void putBytes(size_t off, const void* src, size_t n)
    {
        check(off, n);
        if (n)
            std::memcpy(bytes_.data() + off, src, n);
    }
    void getBytes(size_t off, void* dst, size_t n) const
    {
        check(off, n);
        if (n)
            std::memcpy(dst, bytes_.data() + off, n);
    }
    uint32_t sizeWord() const { return get<uint32_t>(0); }
    uint8_t* data() { return bytes_.data(); }
    const uint8_t* data() const { return bytes_.data(); }
    uint32_t size() const { return static_cast<uint32_t>(bytes_.size()); }

private:
    void check(size_t off, size_t n) const
    {
        if (off > bytes_.size() || n > bytes_.size() - off)
            throw std::out_of_range("Wire: field outside the record");
    }
    std::vector<uint8_t> bytes_;
};

inline constexpr uint32_t fourCC(char a, char b, char c, char d)
{
    return (uint32_t(uint8_t(a)) << 24) | (uint32_t(uint8_t(b)) << 16) | (uint32_t(uint8_t(c)) << 8) | uint32_t(uint8_t(d));
}

// Special values that stand for objects of this process, not host handles.
constexpr uint64_t SPD_TextHandle = 0x44000000;
constexpr uint64_t SPD_Written = 0x44888888;
constexpr uint64_t SPD_ReadedList = 0x44448888;
constexpr uint64_t SPD_Token = 0x44444488;

} // namespace Zelto::RPC
