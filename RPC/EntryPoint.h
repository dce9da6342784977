#pragma once

// The plug-in entry point the command loop calls for About and the filter
// selectors. The executable registers the full entry point; until it does,
// a minimal one answers the plain selectors without any window.

#include "RPC/FilterRecord.h"

#include <cstdint>

namespace Zelto::Glue {

enum Selector : int16_t {
    SelectorAbout = 0,
    SelectorParameters = 1,
    SelectorPrepare = 2,
    SelectorStart = 3,
    SelectorContinue = 4,
    SelectorFinish = 5,
};

constexpr int16_t ResultUserCancelled = -128;
constexpr int16_t ResultBadParameters = -30100;

using EntryPointProc = void (*)(int16_t selector, void* record, uint64_t* data, int16_t* result);

// Registers the entry point served as index 0 (null restores the default).
void setPluginEntryPoint(EntryPointProc entry);
EntryPointProc pluginEntryPoint();

// The record of the running call, null outside it.
extern FilterRecord* currentFilterRecord;

// Answers the selectors that need no application: About and Start have no
// window here, so About gives 0 and Start reports the user's cancel (-128)
// with the three rectangles zeroed.
void defaultEntryPoint(int16_t selector, void* record, uint64_t* data, int16_t* result);

// Zeroes the record's three rectangles, and a big document's 32-bit ones,
// so the host sees that no more rectangles are wanted.
void zeroRecordRects(FilterRecord* record);

// One entry-point call: sets currentFilterRecord (null for About) and clears
// it again, with the traces around it; About and Start go to the handlers,
// every other selector is answered here.
using SelectorHandler = void (*)(FilterRecord* record, int16_t* result);
void dispatchSelector(int16_t selector, void* record, int16_t* result, SelectorHandler about, SelectorHandler start);

// The automation entry: does nothing and returns 0.
struct AutomationMessage;
int32_t automationEntry(const char* caller, const char* selector, void* message);

} // namespace Zelto::Glue
