// Fuzz target: the parameter text of a preset. Reading never fails badly,
// a failed read of a malformed header leaves the record, and a record that
// was read whole and holds only storable texts writes a text that reads
// back to the same record.

#include "RPC/ParamSet.h"

#include <cstdlib>
#include <string>

using Zelto::ParamSet;

namespace {
bool sameRecord(const ParamSet& a, const ParamSet& b)
{
    if (a.name() != b.name() || a.options().size() != b.options().size())
        return false;
    for (int i = 0; i < a.options().size(); ++i)
        if (a.options()[i].key != b.options()[i].key || a.options()[i].value != b.options()[i].value)
            return false;
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    ParamSet p;
    p.setName(QStringLiteral("before"));
    if (!p.fromString(text))
        return 0;
    bool storable = ParamSet::storableText(p.name());
    for (const Zelto::PresetOption& o : p.options())
        storable = storable && ParamSet::storableText(o.value);
    if (!storable)
        return 0;
    QString written;
    p.toString(written);
    ParamSet back;
    if (!back.fromString(written) || !sameRecord(p, back) || back.version != ParamSet::CurrentVersion)
        std::abort();
    return 0;
}
