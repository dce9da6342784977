#include "style/Style.h"

#include "style/ModernStyle.h"
#include "style/OldStyle.h"

#include "kernel/ZeltoApplication.h"

#include <QApplication>
#include <QComboBox>

namespace Zelto {
namespace Style {

namespace {

QVariant setting(const char* key, const QVariant& fallback)
{
    ZeltoApplication* app = ZeltoApplication::instance();
    return app ? app->settings().value(QLatin1String(key), fallback) : fallback;
}

QString currentStyleObjectName()
{
    const QStyle* style = QApplication::style();
    return style ? style->objectName() : QString();
}

} // namespace

QString styleDisplayText(const QString& name)
{
    static const struct {
        const char* name;
        const char* text;
    } texts[] = {{"ZeltoStyle", QT_TRANSLATE_NOOP("StyleName", "Light")},
                 {"MidStyle", QT_TRANSLATE_NOOP("StyleName", "Gray")},
                 {"DarkStyle", QT_TRANSLATE_NOOP("StyleName", "Dark")},
                 {"ModernStyle", QT_TRANSLATE_NOOP("StyleName", "Light")},
                 {"ModernGray", QT_TRANSLATE_NOOP("StyleName", "Dark")}};
    for (const auto& t : texts)
        if (name == QLatin1String(t.name))
            return QApplication::translate("StyleName", t.text);
    return name;
}

QString defaultStyleName() { return QStringLiteral("ModernGray"); }

QStringList styleNames()
{
    return {QStringLiteral("ZeltoStyle"), QStringLiteral("MidStyle"), QStringLiteral("DarkStyle"),
            QStringLiteral("ModernStyle"), QStringLiteral("ModernGray")};
}

QStyle* createStyle(const QString& name)
{
    if (name == QLatin1String("ZeltoStyle"))
        return new ZeltoStyle;
    if (name == QLatin1String("MidStyle"))
        return new MidStyle;
    if (name == QLatin1String("DarkStyle"))
        return new DarkStyle;
    if (name == QLatin1String("ZeltoOldStyle"))
        return new ZeltoOldStyle;
    if (name == QLatin1String("ModernStyle"))
        return new ModernStyle;
    if (name == QLatin1String("ModernGray"))
        return new ModernGray;
    return new ZeltoStyle;
}

bool showOldStyles() { return setting("Preferences/ShowOldStyle", false).toBool(); }

QString storedStyleName()
{
    QString name = setting("Style", QString()).toString();
    if (!name.startsWith(QLatin1String("Modern")) && !showOldStyles())
        name = defaultStyleName();
    return name;
}

void applyWindowStyle()
{
    applyStoredSkin();
    applyStoredUiScale();
}

void applyStoredSkin()
{
    const QString name = storedStyleName();
    if (!name.isEmpty() && name != currentStyleObjectName())
        uiScale(createStyle(name));
}

void applyStoredUiScale()
{
    double scale = setting("UIScale", 0.0).toDouble();
    if (scale == 0.0)
        scale = autoUIScale();
    if (scale != 1.0)
        setUIScale(scale);
}

void acceptStyleChoice(const QComboBox* styleCombo, const QComboBox* scaleCombo, const QString& filledStyle,
                       double filledScale)
{
    ZeltoApplication* app = ZeltoApplication::instance();
    if (!styleCombo || !scaleCombo || !app)
        return;
    const QString name = styleCombo->currentData().toString();
    const double scale = scaleCombo->currentData().toDouble();
    app->settings().setValue(QStringLiteral("Style"), name);
    app->settings().setValue(QStringLiteral("UIScale"), scale);
    if (name != filledStyle || scale != filledScale)
        applyStyle(createStyle(name), scale);
}

void fillStyleCombo(QComboBox* combo)
{
    if (!combo)
        return;
    combo->clear();
    combo->setIconSize(QSize(0, 0));
    const bool showOld = showOldStyles();
    QString current = setting("Style", currentStyleObjectName()).toString();
    if (!current.startsWith(QLatin1String("Modern")) && !showOld)
        current = defaultStyleName();
    for (const QString& name : styleNames()) {
        if (!showOld && !name.contains(QLatin1String("Modern")))
            continue;
        combo->addItem(QIcon(), styleDisplayText(name), name);
    }
    const int index = combo->findData(current);
    combo->setCurrentIndex(index >= 0 ? index : 0);
}

} // namespace Style
} // namespace Zelto
