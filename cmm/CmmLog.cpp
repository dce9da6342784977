#include "cmm/CmmLog.h"

namespace Zelto {
namespace CMM {

const QLoggingCategory& logCategory()
{
    static const QLoggingCategory category("lib.cmm");
    return category;
}

}  // namespace CMM
}  // namespace Zelto
