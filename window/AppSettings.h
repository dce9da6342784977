#pragma once

// The application's base settings group as the effect window's dialogs use
// it; without an application object reads give the default and writes are
// dropped.

#include <QString>
#include <QVariant>

namespace Zelto {
namespace Window {

QVariant appSetting(const QString& key, const QVariant& fallback = QVariant());
void setAppSetting(const QString& key, const QVariant& value);

} // namespace Window
} // namespace Zelto
