#pragma once

// The host call-back procedures and suites offered to plug-in code through
// the emulated filter record; each forwards its call to the plug-in module
// in the host, works locally, or is refused.

#include "RPC/FilterRecord.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace Zelto::RPC {
// Thrown into plug-in code by a procedure this process does not serve.
class not_implemented : public std::logic_error {
public:
    explicit not_implemented(const char* name) : std::logic_error(name) {}
};
}

namespace Zelto::Glue {

// Slots of the procedure tables hold procedures of differing types.
template <class F> AnyProc any(F f) { return reinterpret_cast<AnyProc>(f); }

extern BufferProcs gBufferProcs;
extern ResourceProcs gResourceProcs;
extern HandleProcs gHandleProcs;
extern ImageServicesProcs gImageServicesProcs;
extern PropertyProcs gPropertyProcs;
extern ChannelPortProcs gChannelPortProcs;
extern SPBasicSuite gSPBasic;
extern ReadDescriptorProcs gReadDescriptorProcs;
extern WriteDescriptorProcs gWriteDescriptorProcs;

Boolean glueTestAbort();
void glueProgress(int32_t done, int32_t total);
void glueHostProc(int16_t selector, intptr_t* data);
void glueProcessEvent(void* event);
OSErr glueDisplayPixels(const void* source, const VRect* srcRect, int32_t dstRow, int32_t dstCol, void* platformContext);
OSErr glueGetProperty(uint32_t signature, uint32_t key, int32_t index, intptr_t* simpleProperty, Handle* complexProperty);
OSErr glueColorServices(ColorServicesInfo* info);

// Handle procedures (also used by the descriptor code).
Handle glueNewPIHandle(int32_t size);
void glueDisposePIHandle(Handle h);
int32_t glueGetPIHandleSize(Handle h);
OSErr glueSetPIHandleSize(Handle h, int32_t size);
char* glueLockPIHandle(Handle h, Boolean moveHigh);
void glueUnlockPIHandle(Handle h);
bool isHandleLocked(Handle h);
// Bytes of a locked handle's copy, which is all a caller may read at its
// address; -1 when the handle is not locked here.
int32_t lockedHandleSize(Handle h);

// Suites handed out by name and version through the SPBasic suite.
constexpr uint32_t SuiteNotFound = 0x53214664;
constexpr int ActionDescriptorSlots = 53;
constexpr int ActionControlSlots = 15;
constexpr int ActionReferenceSlots = 21;
constexpr int HandleSuiteSlots = 7;
constexpr int UIHooksSlots = 8;
constexpr int ZStringSlots = 14;
extern AnyProc gActionDescriptorSuite[ActionDescriptorSlots];
extern AnyProc gActionControlSuite[ActionControlSlots];
extern AnyProc gActionReferenceSuite[ActionReferenceSlots];
extern AnyProc gHandleSuite[HandleSuiteSlots];
extern AnyProc gUIHooksSuite[UIHooksSlots];
extern AnyProc gZStringSuite[ZStringSlots];

// Descriptor parameters.
std::string& currentText(); // `cur_text`
bool currentTextExists();
bool read_parameters_from_host();
bool write_parameters_to_host();
bool hasWrittenParameters();
void releaseParameters();
// Refuses INFO text that would make the parser read another file.
bool infoTextIsSafe(const std::string& text);
// Parses INFO text from the host into a parameter count; false on error.
bool parseParameterText(const std::string& text, size_t* count);
// Replaces the host's parameters by those of an INFO text; false (and none)
// when the text is refused or does not parse.
bool loadParametersText(const std::string& text);

} // namespace Zelto::Glue
