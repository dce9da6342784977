#include "style/Scaling.h"

#include "style/StyleBase.h"

#include "kernel/ZeltoApplication.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPixmapCache>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace Zelto {
namespace Style {

namespace {

// The automatic scale of this process; negative until first asked.
double g_autoScale = -1.0;

void scaleTopLevels(double factor)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        scaleWidget(w, true, factor);
}

QVariant storedSetting(const char* key, const QVariant& fallback)
{
    ZeltoApplication* app = ZeltoApplication::instance();
    return app ? app->settings().value(QLatin1String(key), fallback) : fallback;
}

} // namespace

double quantiseScale(double x)
{
    const double steps = x > 2.0 ? 2.0 : 4.0;
    return std::trunc(x * steps + 0.5) / steps;
}

double screenLimitFor(const QSize& desktop)
{
    double s = std::min(desktop.height() / 500.0, desktop.width() / 900.0);
    s = std::max(1.0, std::min(3.0, s));
    return quantiseScale(s);
}

double screenLimit()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screenLimitFor(screen->virtualSize()) : 1.0;
}

double autoUIScale()
{
    if (g_autoScale < 0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        g_autoScale = screen ? std::trunc(screen->logicalDotsPerInch()) / 72.0 : 1.0;
    }
    g_autoScale = std::min(screenLimit(), std::max(g_autoScale, 1.0));
    return quantiseScale(g_autoScale);
}

double effectiveScaleFor(double requested, double limit, double automatic)
{
    return std::min(limit, requested == 0.0 ? automatic : requested);
}

double effectiveScale(double requested)
{
    return effectiveScaleFor(requested, screenLimit(), requested == 0.0 ? autoUIScale() : 0.0);
}

void uiScale(QStyle* style)
{
    const double stored = storedSetting("UIScale", autoUIScale()).toDouble();
    applyStyle(style, stored);
}

void applyStyle(QStyle* style, double requested)
{
    if (!style)
        return;
    const double e = effectiveScale(requested);
    QGuiApplication::setDesktopSettingsAware(false);
    if (auto* skin = qobject_cast<ZeltoStyle*>(style))
        skin->setUiScale(e);
    for (QWidget* w : QApplication::allWidgets())
        setFakeDisabled(w, -1, false);
    QApplication::setPalette(style->standardPalette());
    QPixmapCache::clear();
    QApplication::setStyle(style);
    scaleTopLevels(e);
    if (ZeltoApplication* app = ZeltoApplication::instance()) {
        app->setStyleScale(e);
        app->emitStyleChanged();
    }
}

void setUIScale(double requested)
{
    const double e = effectiveScale(requested);
    if (auto* skin = qobject_cast<ZeltoStyle*>(QApplication::style())) {
        QPixmapCache::clear();
        const QWidgetList widgets = QApplication::allWidgets();
        auto isCandidate = [](QWidget* w) {
            return w->windowType() != Qt::Desktop && w->testAttribute(Qt::WA_WState_Polished);
        };
        for (QWidget* w : widgets)
            if (isCandidate(w) && w->style() == skin)
                skin->unpolish(w);
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        if (app)
            skin->unpolish(app);
        skin->setUiScale(e);
        if (app)
            skin->polish(app);
        for (QWidget* w : widgets) {
            if (!isCandidate(w))
                continue;
            if (w->style() == skin)
                skin->polish(w);
            else
                w->setStyleSheet(w->styleSheet());
        }
        for (QWidget* w : widgets) {
            if (w->windowType() == Qt::Desktop || w->testAttribute(Qt::WA_SetStyle))
                continue;
            QEvent change(QEvent::StyleChange);
            QCoreApplication::sendEvent(w, &change);
            w->update();
        }
    }
    scaleTopLevels(e);
    if (ZeltoApplication* app = ZeltoApplication::instance())
        app->setStyleScale(e);
}

void fillScaleCombo(QComboBox* combo) { fillScaleComboFor(combo, screenLimit()); }

void fillScaleComboFor(QComboBox* combo, double limit)
{
    if (!combo)
        return;
    combo->clear();
    combo->setIconSize(QSize(0, 0));
    const double stored = storedSetting("UIScale", 0.0).toDouble();
    combo->addItem(QApplication::translate("QApplication", "Auto"), 0.0);
    combo->insertSeparator(1);
    for (double f : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
        if (f > limit)
            break;
        combo->addItem(QString::number(int(std::lround(f * 100))) + QLatin1Char('%'), f);
    }
    const int index = combo->findData(stored);
    combo->setCurrentIndex(index >= 0 ? index : 0);
}

} // namespace Style
} // namespace Zelto
