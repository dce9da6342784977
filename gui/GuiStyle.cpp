#include "GuiStyle.h"

#include <QWidget>

namespace Zelto {
namespace GUI {

namespace {
ScaleProvider g_scaleProvider = nullptr;
CustomColorProvider g_colorProvider = nullptr;
ButtonIconSetter g_iconSetter = nullptr;
IconProvider g_iconProvider = nullptr;
ModernSkinQuery g_modernQuery = nullptr;
DialogFlagsProvider g_dialogFlags = nullptr;
FakeDisabledSetter g_fakeDisabled = nullptr;
CursorLoader g_cursorLoader = nullptr;
} // namespace

void setCustomColorProvider(CustomColorProvider provider) { g_colorProvider = provider; }

QColor customColor(int role, const QColor& fallback)
{
    return g_colorProvider ? g_colorProvider(role, fallback) : fallback;
}

void setScaleProvider(ScaleProvider provider) { g_scaleProvider = provider; }

double scaleFactor() { return g_scaleProvider ? g_scaleProvider() : 1.0; }

void setButtonIconSetter(ButtonIconSetter setter) { g_iconSetter = setter; }

void setButtonIcons(QAbstractButton* button, const char* iconName, const char* shape, const QSize& size)
{
    if (g_iconSetter)
        g_iconSetter(button, iconName, shape, size);
}

void setIconProvider(IconProvider provider) { g_iconProvider = provider; }

QIcon styleIcon(const QString& prefix) { return g_iconProvider ? g_iconProvider(prefix) : QIcon(); }

void setModernSkinQuery(ModernSkinQuery query) { g_modernQuery = query; }

bool isModernSkin() { return g_modernQuery && g_modernQuery(); }

void setDialogFlagsProvider(DialogFlagsProvider provider) { g_dialogFlags = provider; }

Qt::WindowFlags dialogWindowFlags() { return g_dialogFlags ? g_dialogFlags() : DefaultDialogWindowFlags; }

void setFakeDisabledSetter(FakeDisabledSetter setter) { g_fakeDisabled = setter; }

void setFakeDisabled(QWidget* widget, int state, bool recursive)
{
    if (g_fakeDisabled)
        g_fakeDisabled(widget, state, recursive);
}

void setCursorLoader(CursorLoader loader) { g_cursorLoader = loader; }

QCursor skinCursor(const char* name, Qt::CursorShape fallback)
{
    return g_cursorLoader ? g_cursorLoader(name, -1, -1, QSize(-1, -1)) : QCursor(fallback);
}

SkinSeams skinSeams()
{
    return {g_scaleProvider, g_colorProvider, g_iconSetter,    g_iconProvider,
            g_modernQuery,   g_dialogFlags,   g_fakeDisabled, g_cursorLoader};
}

void setSkinSeams(const SkinSeams& seams)
{
    g_scaleProvider = seams.scale;
    g_colorProvider = seams.customColor;
    g_iconSetter = seams.buttonIcons;
    g_iconProvider = seams.icon;
    g_modernQuery = seams.modern;
    g_dialogFlags = seams.dialogFlags;
    g_fakeDisabled = seams.fakeDisabled;
    g_cursorLoader = seams.cursor;
}

int scaled(int pixels) { return int(pixels * scaleFactor()); }

int paramSpinBoxWidth(const QWidget* widget)
{
    const int fromSkin = widget->style()->pixelMetric(PM_ParamSpinBoxWidth, nullptr, widget);
    return fromSkin > 0 ? fromSkin : scaled(54);
}

} // namespace GUI
} // namespace Zelto
