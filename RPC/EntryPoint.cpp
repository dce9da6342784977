#include "RPC/EntryPoint.h"

#include <QtGlobal>

#include <atomic>

namespace Zelto::Glue {

FilterRecord* currentFilterRecord = nullptr;

namespace {
std::atomic<EntryPointProc> g_entry{nullptr};

void zeroRects(FilterRecord* fr)
{
    if (!fr)
        return;
    fr->inRect = fr->outRect = fr->maskRect = Rect16{0, 0, 0, 0};
}
} // namespace

void setPluginEntryPoint(EntryPointProc entry) { g_entry.store(entry); }

EntryPointProc pluginEntryPoint()
{
    EntryPointProc e = g_entry.load();
    return e ? e : &defaultEntryPoint;
}

void defaultEntryPoint(int16_t selector, void* record, uint64_t*, int16_t* result)
{
    FilterRecord* fr = selector == SelectorAbout ? nullptr : static_cast<FilterRecord*>(record);
    currentFilterRecord = fr;
    qWarning("EP 1\n");
    switch (static_cast<uint32_t>(selector)) {
    case SelectorAbout:
        qWarning("EP A\n");
        *result = 0;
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
        qWarning("EP S\n");
        *result = ResultUserCancelled;
        zeroRects(fr);
        break;
    case SelectorContinue:
        qWarning("EP C\n");
        zeroRects(fr);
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

int32_t automationEntry(const char*, const char*, void*) { return 0; }

} // namespace Zelto::Glue
