#pragma once

// The host interface's filter record as this process emulates it, with its
// procedure tables, the 32-bit coordinate record and the descriptor
// parameters. Declared here from the interface's documented layout
// (64-bit, natural alignment).

#include "RPC/RpcProtocol.h"

#include <cstddef>
#include <cstdint>

namespace Zelto::Glue {

using Boolean = uint8_t;
using OSErr = int16_t;
using Fixed = int32_t;
using OSType = uint32_t;
struct HandleOpaque;
using Handle = HandleOpaque*; // a host handle: an opaque 64-bit value
struct BufferOpaque;
using BufferID = BufferOpaque*;
using PIDescriptorHandle = Handle;
struct ReadDescriptorOpaque;
using PIReadDescriptor = ReadDescriptorOpaque*;
struct WriteDescriptorOpaque;
using PIWriteDescriptor = WriteDescriptorOpaque*;
using AnyProc = void (*)();

inline uint64_t handleValue(const void* h) { return reinterpret_cast<uintptr_t>(h); }
template <class T = Handle> T fromValue(uint64_t v) { return reinterpret_cast<T>(static_cast<uintptr_t>(v)); }

struct Rect16 {
    int16_t top, left, bottom, right;
};
struct Point16 {
    int16_t v, h;
};
struct VRect {
    int32_t top, left, bottom, right;
};
struct VPoint {
    int32_t v, h;
};
struct RGBColor16 {
    uint16_t red, green, blue;
};

struct BigDocumentStruct {
    int32_t PluginUsing32BitCoordinates;
    VPoint imageSize32;
    VRect filterRect32;
    VRect inRect32;
    VRect outRect32;
    VRect maskRect32;
    VPoint floatCoord32;
    VPoint wholeSize32;
};

using TestAbortProc = Boolean (*)();
using ProgressProc = void (*)(int32_t done, int32_t total);
using HostProc = void (*)(int16_t selector, intptr_t* data);
using ProcessEventProc = void (*)(void* event);
using DisplayPixelsProc = OSErr (*)(const void* source, const VRect* srcRect, int32_t dstRow, int32_t dstCol,
                                    void* platformContext);
using AdvanceStateProc = OSErr (*)();
using GetPropertyProc = OSErr (*)(uint32_t signature, uint32_t key, int32_t index, intptr_t* simpleProperty,
                                  Handle* complexProperty);
using SetPropertyProc = OSErr (*)(uint32_t signature, uint32_t key, int32_t index, intptr_t simpleProperty,
                                  Handle complexProperty);

struct ColorServicesInfo {
    int32_t infoSize;
    int16_t selector;
    int16_t sourceSpace;
    int16_t resultSpace;
    Boolean resultGamutInfoValid;
    Boolean resultInGamut;
    void* reservedSourceSpaceInfo;
    void* reservedResultSpaceInfo;
    int16_t colorComponents[4];
    void* reserved;
    union {
        uint8_t* pickerPrompt; // length-prefixed string
        Point16* globalSamplePoint;
        int32_t specialColorID;
    } selectorParameter;
};
using ColorServicesProc = OSErr (*)(ColorServicesInfo* info);

struct BufferProcs {
    int16_t bufferProcsVersion;
    int16_t numBufferProcs;
    OSErr (*allocateProc)(int32_t size, BufferID* bufferID);
    void* (*lockProc)(BufferID bufferID, Boolean moveHigh);
    void (*unlockProc)(BufferID bufferID);
    void (*freeProc)(BufferID bufferID);
    int32_t (*spaceProc)();
    void (*reserveProc)(int32_t size);
    OSErr (*allocateProc64)(int64_t size, BufferID* bufferID);
    int64_t (*spaceProc64)();
};

struct ResourceProcs {
    int16_t resourceProcsVersion;
    int16_t numResourceProcs;
    int16_t (*countProc)(uint32_t ofType);
    Handle (*getProc)(uint32_t ofType, int16_t index);
    void (*deleteProc)(uint32_t ofType, int16_t index);
    OSErr (*addProc)(uint32_t ofType, Handle data);
};

struct HandleProcs {
    int16_t handleProcsVersion;
    int16_t numHandleProcs;
    Handle (*newProc)(int32_t size);
    void (*disposeProc)(Handle h);
    int32_t (*getSizeProc)(Handle h);
    OSErr (*setSizeProc)(Handle h, int32_t newSize);
    char* (*lockProc)(Handle h, Boolean moveHigh);
    void (*unlockProc)(Handle h);
    void (*recoverSpaceProc)(int32_t size);
    void (*disposeRegularHandleProc)(Handle h);
};

struct ImageServicesProcs {
    int16_t imageServicesProcsVersion;
    int16_t numImageServicesProcs;
    AnyProc procs[6];
};

struct PropertyProcs {
    int16_t propertyProcsVersion;
    int16_t numPropertyProcs;
    GetPropertyProc getPropertyProc;
    SetPropertyProc setPropertyProc;
};

struct ChannelPortProcs {
    int16_t channelPortProcsVersion;
    int16_t numChannelPortProcs;
    AnyProc procs[3];
};

struct SPBasicSuite {
    int32_t (*AcquireSuite)(const char* name, int32_t version, const void** suite);
    int32_t (*ReleaseSuite)(const char* name, int32_t version);
    Boolean (*IsEqual)(const char* token1, const char* token2);
    int32_t (*AllocateBlock)(size_t size, void** block);
    int32_t (*FreeBlock)(void* block);
    int32_t (*ReallocateBlock)(void* block, size_t newSize, void** newblock);
    int32_t (*Undefined)();
};

struct ReadDescriptorProcs {
    int16_t readDescriptorProcsVersion;
    int16_t numReadDescriptorProcs;
    PIReadDescriptor (*openReadDescriptorProc)(PIDescriptorHandle, uint32_t* keyArray);
    OSErr (*closeReadDescriptorProc)(PIReadDescriptor);
    Boolean (*getKeyProc)(PIReadDescriptor, uint32_t* key, uint32_t* type, int32_t* flags);
    OSErr (*getIntegerProc)(PIReadDescriptor, int32_t*);
    OSErr (*getFloatProc)(PIReadDescriptor, double*);
    AnyProc getUnitFloatProc;
    OSErr (*getBooleanProc)(PIReadDescriptor, Boolean*);
    OSErr (*getTextProc)(PIReadDescriptor, Handle*);
    AnyProc getAliasProc;
    OSErr (*getEnumeratedProc)(PIReadDescriptor, uint32_t*);
    AnyProc getClassProc;
    AnyProc getSimpleReferenceProc;
    AnyProc getObjectProc;
    AnyProc getCountProc;
    OSErr (*getStringProc)(PIReadDescriptor, uint8_t* str255);
    OSErr (*getPinnedIntegerProc)(PIReadDescriptor, int32_t min, int32_t max, int32_t* value);
    OSErr (*getPinnedFloatProc)(PIReadDescriptor, const double* min, const double* max, double* value);
    AnyProc getPinnedUnitFloatProc;
};

struct WriteDescriptorProcs {
    int16_t writeDescriptorProcsVersion;
    int16_t numWriteDescriptorProcs;
    PIWriteDescriptor (*openWriteDescriptorProc)();
    OSErr (*closeWriteDescriptorProc)(PIWriteDescriptor, PIDescriptorHandle*);
    OSErr (*putIntegerProc)(PIWriteDescriptor, uint32_t key, int32_t value);
    OSErr (*putFloatProc)(PIWriteDescriptor, uint32_t key, const double* value);
    AnyProc putUnitFloatProc;
    OSErr (*putBooleanProc)(PIWriteDescriptor, uint32_t key, Boolean value);
    OSErr (*putTextProc)(PIWriteDescriptor, uint32_t key, Handle text);
    AnyProc putAliasProc;
    OSErr (*putEnumeratedProc)(PIWriteDescriptor, uint32_t key, uint32_t type, uint32_t value);
    AnyProc putClassProc;
    AnyProc putSimpleReferenceProc;
    AnyProc putObjectProc;
    AnyProc putCountProc;
    OSErr (*putStringProc)(PIWriteDescriptor, uint32_t key, const uint8_t* str255);
    AnyProc putScopedClassProc;
    AnyProc putScopedObjectProc;
};

struct PIDescriptorParameters {
    int16_t descriptorParametersVersion;
    int16_t playInfo;
    int16_t recordInfo;
    PIDescriptorHandle descriptor;
    WriteDescriptorProcs* writeDescriptorProcs;
    ReadDescriptorProcs* readDescriptorProcs;
};

struct FilterRecordFields {
    TestAbortProc abortProc;
    ProgressProc progressProc;
    Handle parameters;
    Point16 imageSize;
    int16_t planes;
    Rect16 filterRect;
    RGBColor16 background;
    RGBColor16 foreground;
    int32_t maxSpace;
    int32_t bufferSpace;
    Rect16 inRect;
    int16_t inLoPlane, inHiPlane;
    Rect16 outRect;
    int16_t outLoPlane, outHiPlane;
    void* inData;
    int32_t inRowBytes;
    void* outData;
    int32_t outRowBytes;
    Boolean isFloating, haveMask, autoMask;
    Rect16 maskRect;
    void* maskData;
    int32_t maskRowBytes;
    uint8_t backColor[4];
    uint8_t foreColor[4];
    OSType hostSig;
    HostProc hostProc;
    int16_t imageMode;
    Fixed imageHRes, imageVRes;
    Point16 floatCoord;
    Point16 wholeSize;
    Fixed monitor[10];
    void* platformData;
    BufferProcs* bufferProcs;
    ResourceProcs* resourceProcs;
    ProcessEventProc processEvent;
    DisplayPixelsProc displayPixels;
    HandleProcs* handleProcs;
    Boolean supportsDummyChannels, supportsAlternateLayouts;
    int16_t wantLayout, filterCase, dummyPlaneValue;
    void* premiereHook;
    AdvanceStateProc advanceState;
    Boolean supportsAbsolute, wantsAbsolute;
    GetPropertyProc getPropertyObsolete;
    Boolean cannotUndo, supportsPadding;
    int16_t inputPadding, outputPadding, maskPadding;
    char samplingSupport, reservedByte;
    Fixed inputRate, maskRate;
    ColorServicesProc colorServices;
    int16_t inLayerPlanes, inTransparencyMask, inLayerMasks, inInvertedLayerMasks, inNonLayerPlanes;
    int16_t outLayerPlanes, outTransparencyMask, outLayerMasks, outInvertedLayerMasks, outNonLayerPlanes;
    int16_t absLayerPlanes, absTransparencyMask, absLayerMasks, absInvertedLayerMasks, absNonLayerPlanes;
    int16_t inPreDummyPlanes, inPostDummyPlanes, outPreDummyPlanes, outPostDummyPlanes;
    int32_t inColumnBytes, inPlaneBytes, outColumnBytes, outPlaneBytes;
    ImageServicesProcs* imageServicesProcs;
    PropertyProcs* propertyProcs;
    int16_t inTileHeight, inTileWidth;
    Point16 inTileOrigin;
    int16_t absTileHeight, absTileWidth;
    Point16 absTileOrigin;
    int16_t outTileHeight, outTileWidth;
    Point16 outTileOrigin;
    int16_t maskTileHeight, maskTileWidth;
    Point16 maskTileOrigin;
    PIDescriptorParameters* descriptorParameters;
    uint8_t* errorString; // length-prefixed, up to 255 characters
    ChannelPortProcs* channelPortProcs;
    void* documentInfo;
    SPBasicSuite* sSPBasic;
    void* plugInRef;
    int32_t depth;
    Handle iCCprofileData;
    int32_t iCCprofileSize;
    int32_t canUseICCProfiles;
    int32_t hasImageScrap;
    BigDocumentStruct* bigDocumentData;
};

constexpr size_t FilterRecordSize = 648;
struct FilterRecord : FilterRecordFields {
    uint8_t reserved[FilterRecordSize - sizeof(FilterRecordFields)];
};
static_assert(sizeof(FilterRecord) == FilterRecordSize, "filter record size");

struct AboutRecord {
    void* platformData;
    SPBasicSuite* sSPBasic;
    void* plugInRef;
    uint8_t reserved[256];
};

// The record of the current selector; the call-back procedures use it.
extern FilterRecord* filterRecord;
extern BigDocumentStruct bigDocument;
extern PIDescriptorParameters descriptorParametersRecord;
extern uint64_t hostDescriptor;
// Data word and result of the current command.
extern uint64_t commandData;
extern int16_t commandResult;

void initFilterRecord(const Zelto::RPC::Wire& request);
void initAboutRecord(AboutRecord& about);
void collectFilterRecordChanges(Zelto::RPC::Wire& reply);

// The document is large (32-bit rectangles) when a side reaches this.
constexpr int32_t BigDocumentThreshold = 30001;

} // namespace Zelto::Glue
