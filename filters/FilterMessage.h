#pragma once
// Modal message boxes of the filters: one OK button, run through the
// application's dialog runner so that tests answer them.

#include <QMessageBox>
#include <QString>

class QWidget;

namespace Zelto {
namespace Document {
namespace Filters {

void showFilterMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text);

} // namespace Filters
} // namespace Document
} // namespace Zelto
