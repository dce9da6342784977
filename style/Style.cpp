#include "style/Style.h"

#include "kernel/ZeltoApplication.h"

#include <QApplication>
#include <QPixmapCache>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace Style {

QString defaultStyleName() { return QStringLiteral("ModernGray"); }

const QStringList& styleNames()
{
    static const QStringList names{QStringLiteral("ZeltoStyle"), QStringLiteral("MidStyle"),
                                   QStringLiteral("DarkStyle"),  QStringLiteral("ZeltoOldStyle"),
                                   QStringLiteral("ModernStyle"), QStringLiteral("ModernGray")};
    return names;
}

QString resolveStyleName(const QString& name)
{
    for (const QString& n : styleNames())
        if (name.compare(n, Qt::CaseInsensitive) == 0)
            return n;
    return styleNames().first();
}

QStyle* createStyle(const QString& name)
{
    // Every skin is drawn by Qt's own style until the skins exist.
    QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"));
    if (!style && !QStyleFactory::keys().isEmpty())
        style = QStyleFactory::create(QStyleFactory::keys().first());
    if (style)
        style->setObjectName(resolveStyleName(name));
    return style;
}

double automaticScale()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1.0;
    const double dpi = screen->logicalDotsPerInch();
    return dpi > 0 ? dpi / 96.0 : 1.0;
}

void applyStyle(QStyle* style)
{
    if (!style)
        return;
    double scale = automaticScale();
    if (ZeltoApplication* app = ZeltoApplication::instance()) {
        bool ok = false;
        const double stored = app->settings().value(QStringLiteral("UIScale")).toDouble(&ok);
        if (ok && stored > 0)
            scale = stored;
        app->setStyleScale(scale);
    }
    QApplication::setPalette(style->standardPalette());
    QPixmapCache::clear();
    QApplication::setStyle(style);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        w->updateGeometry();
        w->update();
    }
}

} // namespace Style
