#include "style/ModernStyle.h"

#include "style/DrawingTools.h"
#include "style/Scaling.h"
#include "style/StyleImages.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QListView>
#include <QMenuBar>
#include <QPixmapCache>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QToolBar>
#include <QToolBox>
#include <QTreeView>

namespace Zelto {
namespace Style {

namespace {

constexpr int kBold = 75;
constexpr int kNormalWeight = 50;

const char* const kArrowPictures[] = {"/components/arrow_down-checked.svg", "/components/arrow_down-normal.svg",
                                      "/components/arrow_down-disabled.svg"};

bool boldClass(const QWidget* w, bool withViews)
{
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QPushButton*>(w) || qobject_cast<const QTabBar*>(w) ||
           (withViews && (qobject_cast<const QTreeView*>(w) || qobject_cast<const QListView*>(w)));
}

void setWeight(QWidget* w, int weight)
{
    QFont font = w->font();
    font.setWeight(weight);
    w->setFont(font);
}

// The composite spin boxes of the widget library hold one inner spin box.
QAbstractSpinBox* innerSpinBox(QWidget* w)
{
    if (!w->inherits("Zelto::GUI::ZeltoSpinBox") && !w->inherits("Zelto::GUI::ZeltoSpinBoxDbl") &&
        !w->inherits("ZeltoSpinBox") && !w->inherits("ZeltoSpinBoxDbl"))
        return nullptr;
    return w->findChild<QAbstractSpinBox*>(QString(), Qt::FindDirectChildrenOnly);
}

bool isToolBarish(const QWidget* w)
{
    return qobject_cast<const QMenuBar*>(w) || qobject_cast<const QToolBar*>(w) ||
           qobject_cast<const QToolBar*>(w->parentWidget());
}

} // namespace

ModernStyle::ModernStyle()
{
    setObjectName(QStringLiteral("ModernStyle"));
    setProperty("ResourcePath", QStringLiteral(":/Styles/ModernStyle/"));
}

ModernGray::ModernGray()
{
    setObjectName(QStringLiteral("ModernGray"));
    setProperty("ResourcePath", QStringLiteral(":/Styles/ModernGray/"));
}

void ModernStyle::polish(QWidget* widget)
{
    polishTopBar(widget);
    polishButtonIcon(widget);
    const bool views = qobject_cast<QTreeView*>(widget) || qobject_cast<QListView*>(widget);
    if (hoverWidget(widget, true) || views)
        widget->setAttribute(Qt::WA_Hover, true);
    if (boldClass(widget, true))
        setWeight(widget, kBold);
    if (widget->property("unBoldFont").toBool())
        setWeight(widget, kNormalWeight);
    if (QAbstractSpinBox* inner = innerSpinBox(widget))
        inner->setAlignment(Qt::AlignCenter);
    if (qobject_cast<QSpinBox*>(widget) || qobject_cast<QDoubleSpinBox*>(widget))
        static_cast<QAbstractSpinBox*>(widget)->setAlignment(Qt::AlignCenter);
    if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setFlat(true);
        group->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    const QStyle* installed = QApplication::style();
    const QString styleFolder = QStringLiteral(":/Styles/") + (installed ? installed->objectName() : QString());
    for (const char* name : kArrowPictures) {
        const QString key = styleFolder + QLatin1String(name);
        QPixmap pixmap;
        if (!QPixmapCache::find(key, &pixmap) && loadStylePixmap(pixmap, key))
            QPixmapCache::insert(key, pixmap);
    }
    if (inheritsDockHandle(widget))
        widget->setAttribute(Qt::WA_Hover, true);
    if (isToolBarish(widget))
        widget->setBackgroundRole(QPalette::Window);
    if (qobject_cast<QProgressBar*>(widget))
        widget->installEventFilter(this);
    applyScaleToWidget(widget, false);
}

void ModernStyle::unpolish(QWidget* widget)
{
    if (hoverWidget(widget, false) || inheritsDockHandle(widget))
        widget->setAttribute(Qt::WA_Hover, false);
    if (boldClass(widget, false))
        setWeight(widget, kNormalWeight);
    if (QAbstractSpinBox* inner = innerSpinBox(widget))
        inner->setAlignment(Qt::AlignLeft);
    if (auto* spin = qobject_cast<QDoubleSpinBox*>(widget))
        spin->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setFlat(false);
        group->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (isToolBarish(widget) || qobject_cast<QToolBox*>(widget))
        widget->setBackgroundRole(QPalette::Button);
    if (qobject_cast<QProgressBar*>(widget))
        widget->removeEventFilter(this);
}

} // namespace Style
} // namespace Zelto
