#pragma once

#include <QLoggingCategory>

namespace Zelto {
namespace Style {

// The "lib.style" category of the skins' warnings and debug messages.
const QLoggingCategory& styleLog();
// A warning of the form "...('%s')...\n" with one UTF-8 argument.
void styleWarning(const char* format, const QString& argument);

} // namespace Style
} // namespace Zelto
