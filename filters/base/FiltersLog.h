#pragma once
// Logging category of the effect framework ("lib.filters"). The job flow's
// trace lines are plain warnings of the application log, not this category.

#include <QLoggingCategory>

namespace Zelto::Document::Filters {

// Created on first use, lives until exit.
const QLoggingCategory& logCategory();

} // namespace Zelto::Document::Filters

#define lcFilters Zelto::Document::Filters::logCategory
