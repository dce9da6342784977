#pragma once

// Logging category of the host bridge's image and application code.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcAdobePlugin)
