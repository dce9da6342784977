#include "RPC/EntryPoint.h"

#include <QtGlobal>

#include <atomic>

namespace Zelto::Glue {

FilterRecord* currentFilterRecord = nullptr;

namespace {
std::atomic<EntryPointProc> g_entry{nullptr};

void defaultAbout(FilterRecord*, int16_t* result)
{
    qWarning("EP A\n");
    *result = 0;
}

void defaultStart(FilterRecord* fr, int16_t* result)
{
    qWarning("EP S\n");
    *result = ResultUserCancelled;
    zeroRecordRects(fr);
}
} // namespace

void setPluginEntryPoint(EntryPointProc entry) { g_entry.store(entry); }

EntryPointProc pluginEntryPoint()
{
    EntryPointProc e = g_entry.load();
    return e ? e : &defaultEntryPoint;
}

void zeroRecordRects(FilterRecord* fr)
{
    if (!fr)
        return;
    fr->inRect = fr->outRect = fr->maskRect = Rect16{0, 0, 0, 0};
    if (BigDocumentStruct* big = fr->bigDocumentData)
        big->inRect32 = big->outRect32 = big->maskRect32 = VRect{0, 0, 0, 0};
}

void dispatchSelector(int16_t selector, void* record, int16_t* result, SelectorHandler about, SelectorHandler start)
{
    FilterRecord* fr = selector == SelectorAbout ? nullptr : static_cast<FilterRecord*>(record);
    currentFilterRecord = fr;
    qWarning("EP 1\n");
    // Compared unsigned, so negative selectors are out of range too.
    switch (static_cast<uint32_t>(static_cast<int32_t>(selector))) {
    case SelectorAbout:
        about(fr, result);
        break;
    case SelectorParameters:
        qWarning("EP PM\n");
        *result = 0;
        break;
    case SelectorPrepare:
        qWarning("EP PR\n");
        *result = 0;
        break;
    case SelectorStart:
        start(fr, result);
        break;
    case SelectorContinue:
        qWarning("EP C\n");
        zeroRecordRects(fr);
        break;
    case SelectorFinish:
        qWarning("EP F\n");
        break;
    default:
        qCritical("EP: selector = %d\n", int(selector));
        *result = ResultBadParameters;
        break;
    }
    currentFilterRecord = nullptr;
    qWarning("EP+\n");
}

void defaultEntryPoint(int16_t selector, void* record, uint64_t*, int16_t* result)
{
    dispatchSelector(selector, record, result, &defaultAbout, &defaultStart);
}

int32_t automationEntry(const char*, const char*, void*) { return 0; }

} // namespace Zelto::Glue
