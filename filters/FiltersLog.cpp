#include "filters/FiltersLog.h"

namespace Zelto {
namespace Document {
namespace Filters {

const QLoggingCategory& logCategory()
{
    static const QLoggingCategory category("lib.filters");
    return category;
}

} // namespace Filters
} // namespace Document
} // namespace Zelto
