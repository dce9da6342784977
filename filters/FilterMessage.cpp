#include "filters/FilterMessage.h"

#include "kernel/ZeltoApplication.h"

namespace Zelto {
namespace Document {
namespace Filters {

void showFilterMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    ZeltoApplication::runMessageBox(box);
}

} // namespace Filters
} // namespace Document
} // namespace Zelto
