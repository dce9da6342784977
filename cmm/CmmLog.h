#pragma once
// Logging category of the colour engine. Refusals (corrupt profiles, unusable
// profiles, unsupported formats) are critical messages here; callers test the
// result, never the log.

#include <QLoggingCategory>

namespace Zelto {
namespace CMM {

const QLoggingCategory& logCategory();

}  // namespace CMM
}  // namespace Zelto

#define ZCMM_CRITICAL(...) qCCritical(Zelto::CMM::logCategory, __VA_ARGS__)
