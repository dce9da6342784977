#pragma once

// The base of the skins, the classic skin object and the functions every
// widget reaches the installed skin through: custom colours, the UI scale
// factor and the fake-disabled look.

#include "style/StyleTypes.h"

#include <QCommonStyle>
#include <QElapsedTimer>
#include <QList>
#include <QPalette>

#include <memory>

class QApplication;
class QProgressBar;
class QStyleOption;
class QWidget;

namespace Zelto {
namespace Style {

// Every skin of the program; the kind tells classic (0) from modern (1).
class BaseStyle : public QCommonStyle
{
public:
    BaseStyle() = default;
    virtual int styleKind() const = 0;
};

// The classic skin and the base of all the program's scaled skins. It owns
// the lazily read palette files, the UI scale factor, the picture loader and
// the busy progress-bar animation.
class ZeltoStyle : public BaseStyle
{
    Q_OBJECT
public:
    ZeltoStyle();
    ~ZeltoStyle() override;

    int styleKind() const override { return 0; }
    // The custom colours of "Extended.palette", read on first use.
    virtual const CustomColorMap& customColors() const;
    // The "ResourcePath" property: the folder of the skin's files.
    virtual QString resourcePath() const;
    // A picture of the skin folder at the UI scale, through the pixmap cache;
    // falls back to the dark and then the classic folder.
    virtual bool loadIcon(const char* name, QPixmap& pixmap) const;

    double uiScale() const { return m_uiScale; }
    void setUiScale(double scale) { m_uiScale = scale; }
    double scaled(double v) const { return v * m_uiScale; }
    int animateStep() const { return m_animateStep; }
    int animationTimerId() const { return m_animationTimerId; }
    // The custom colour of a role, or the fallback when the skin lacks it.
    QColor color(int role, const QColor& fallback = QColor()) const;

    QPalette standardPalette() const override;
    void polish(QApplication* app) override;
    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;
    using QCommonStyle::polish;
    using QCommonStyle::unpolish;
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const override;
    QIcon standardIcon(StandardPixmap sp, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void timerEvent(QTimerEvent* event) override;
    // Polish steps the modern skins share with the classic one.
    void polishTopBar(QWidget* widget) const;
    void polishButtonIcon(QWidget* widget) const;

private:
    mutable std::unique_ptr<QPalette> m_standardPalette;
    mutable std::unique_ptr<CustomColorMap> m_customColors;
    double m_uiScale = 1.0;
    QList<QProgressBar*> m_animatedBars;
    int m_animationTimerId = 0;
    QElapsedTimer m_animationClock;
    int m_animateStep = 0;
};

// The classic skin with the dark and the grey resource folder.
class DarkStyle : public ZeltoStyle
{
    Q_OBJECT
public:
    DarkStyle();
};

class MidStyle : public ZeltoStyle
{
    Q_OBJECT
public:
    MidStyle();
};

// The installed skin when it is one of the program's scaled skins.
ZeltoStyle* installedSkin();
// The installed skin's custom colour of a role, else the fallback.
QColor customColor(int role, const QColor& fallback = QColor());
QColor colorFromMap(const CustomColorMap& map, int role, const QColor& fallback = QColor());
// The installed skin's UI scale factor; 1.0 for any other style.
double scaleFactor();
// The application font at the UI scale, from "FontSizeScaled" (12 first).
void scaleApplicationFont(QApplication* app);
// Whether the installed skin is one of the modern ones.
bool isModern();
Qt::WindowFlags dialogWindowFlags();

// Fake-disabled widgets are disabled but drawn as enabled. state 1 marks,
// -1 unmarks, anything else changes nothing.
void setFakeDisabled(QWidget* widget, int state, bool recursive);
bool isFakeDisabled(const QWidget* widget, bool inherited = false);

// The drawing entries' adjustment: a fake-disabled widget's option is drawn
// as enabled with the Active colour group and put back when this goes.
class FakeEnabledScope
{
public:
    FakeEnabledScope(const QStyleOption* option, const QWidget* widget);
    ~FakeEnabledScope();
    FakeEnabledScope(const FakeEnabledScope&) = delete;
    FakeEnabledScope& operator=(const FakeEnabledScope&) = delete;
    bool active() const { return m_option != nullptr; }

private:
    QStyleOption* m_option = nullptr;
    QStyle::State m_state;
    QPalette::ColorGroup m_group = QPalette::Active;
};

} // namespace Style
} // namespace Zelto
