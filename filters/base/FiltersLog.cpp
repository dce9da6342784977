#include "filters/base/FiltersLog.h"

namespace Zelto::Document::Filters {

const QLoggingCategory& logCategory()
{
    static const QLoggingCategory category("lib.filters");
    return category;
}

} // namespace Zelto::Document::Filters
