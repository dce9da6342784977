#pragma once

// Icons named by a prefix relative to the skin folder ("topbar/open"): one
// picture per button state, at the UI scale, following skin and scale
// changes by themselves.

#include <QIcon>
#include <QIconEngine>
#include <QSize>
#include <QString>

class QAbstractButton;
class QWidget;

namespace Zelto {
namespace Style {

class StyleIconEngine : public QIconEngine
{
public:
    StyleIconEngine(const QString& prefix, const QSize& size);
    ~StyleIconEngine() override;

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;

    bool loaded() const { return !m_icon.isNull(); }
    const QString& resourceFolder() const { return m_folder; }

private:
    StyleIconEngine(const StyleIconEngine& other) = default;
    void refresh();

    QString m_folder;
    QString m_prefix;
    QIcon m_icon;
    double m_scale = 1.0;
    QSize m_size;
};

// A skin icon for a relative prefix (null when no folder has it); an
// absolute name gives iconByPrefixAbs of it.
QIcon iconByPrefix(const QString& name, const QSize& size = QSize());
QIcon iconByPrefixAbs(const QString& prefix, const QSize& size, bool warn);
// The installed skin's icon of a prefix, with its fallback folders.
QIcon loadIconForEngine(const QString& prefix, const QSize& size);
void setButtonIcon(QWidget* widget, const char* shape);
void setButtonIcons(QAbstractButton* button, const char* iconName, const char* shape, const QSize& size);

} // namespace Style
} // namespace Zelto
