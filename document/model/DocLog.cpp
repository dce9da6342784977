#include "document/model/DocLog.h"

namespace Zelto {
namespace Document {

const QLoggingCategory& logCategory()
{
    static const QLoggingCategory category("lib.doc");
    return category;
}

} // namespace Document
} // namespace Zelto
