#pragma once

// An effect's parameter record in the document: a holder of the effect's
// own type under its short name in the filters' meta-data section, so that
// the undo history carries the parameters with each step.

#include "filters/tools/ToolFilter.h"

#include "document/model/DocumentData.h"
#include "document/model/MetaData.h"
#include "document/model/WorkSpace.h"

#include <QLatin1String>
#include <QString>

namespace Zelto::Document::Filters {

// Writes `params` into the workspace's current document, and with `more`
// the holder's other members; false when it has no section to write to.
template <class Holder, class Params, class More>
bool storeParamsRecord(WorkSpace* workSpace, const char* key, const Params& params, More&& more)
{
    MetaDataSection::ptr_t* slot = workSpace ? workSpace->metaDataSectionForWrite(Strokes::kSection) : nullptr;
    if (!slot || !*slot)
        return false;
    slot->detach();
    RefPtr<Holder> holder = (*slot)->template holderForWrite<Holder>(key);
    if (!holder)
        return false;
    holder->params = params;
    more(*holder);
    return true;
}

// The record stored under `key` (compared without case), or null; `held`
// keeps it alive for the caller.
template <class Holder>
const Holder* findParamsRecord(const DocumentData& document, const char* key, VariantDataHolder::ptr_t& held)
{
    const MetaDataSection::ptr_t& section = document.metaDataSection(Strokes::kSection);
    if (!section)
        return nullptr;
    for (const MetaDataSection::Entry& e : section->entries()) {
        if (QString::fromUtf8(e.key).compare(QLatin1String(key), Qt::CaseInsensitive) != 0)
            continue;
        held = VariantDataHolder::fromVariant(e.value);
        return dynamic_cast<const Holder*>(held.get());
    }
    return nullptr;
}

} // namespace Zelto::Document::Filters
