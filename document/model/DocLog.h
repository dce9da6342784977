#pragma once
// Logging category of the document model ("lib.doc").

#include <QLoggingCategory>

namespace Zelto {
namespace Document {

// Created on first use, lives until exit.
const QLoggingCategory& logCategory();

} // namespace Document
} // namespace Zelto

// Shorthand for qCDebug(lcDoc) / qCCritical(lcDoc).
#define lcDoc Zelto::Document::logCategory
