#include "datastorage/DsLog.h"

namespace Zelto {
namespace DataStorage {

const QLoggingCategory& logCategory()
{
    static const QLoggingCategory category("lib.ds");
    return category;
}

} // namespace DataStorage
} // namespace Zelto
