#pragma once

#include <QString>
#include <QUrl>
#include <Qt>

#include <functional>

#include "platform/CoreObject.h"

class QClipboard;

// One-line services that the rest of the program uses instead of calling
// the platform directly.

// The full name of the user running the process; empty when unknown.
QString userFullName();
// Hands the URL to the desktop; the result is not used.
void openUrl(const QUrl& url);
QClipboard* qtClipboard();
Qt::MouseButtons qtMouseButtons();
// Releases the core object the holder refers to, if any, and empties the
// holder so that a second call cannot release it again.
void cfRelease(CFTypeRef& holder);

namespace Platform {
// Replaces the desktop hand-over of openUrl (tests record the URL instead of
// starting a browser); an empty function restores the desktop.
void setUrlOpener(std::function<void(const QUrl&)> opener);
}
