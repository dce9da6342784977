#pragma once
// Logging category of the pixel library ("lib.ds").

#include <QLoggingCategory>

namespace Zelto {
namespace DataStorage {

// Created on first use, lives until exit.
const QLoggingCategory& logCategory();

} // namespace DataStorage
} // namespace Zelto

// Shorthand for qCDebug(lcDs) / qCCritical(lcDs).
#define lcDs Zelto::DataStorage::logCategory
