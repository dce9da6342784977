#include "QtExtras.h"

#include <QApplication>
#include <QComboBox>
#include <QGlyphRun>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QRawFont>
#include <QTextLayout>
#include <QWidget>

namespace Zelto {

void comboSetEditable(QComboBox* combo, bool editable, bool keepText)
{
    if (!combo || combo->isEditable() == editable)
        return;
    const QString shown = combo->currentText();
    combo->setEditable(editable);
    if (editable && keepText && combo->lineEdit())
        combo->lineEdit()->setText(shown);
}

namespace {

// Keeps the grab until the held buttons are all released.
class ButtonDownFilter : public QObject
{
public:
    QPointer<QWidget> widget;

    void start(QWidget* w)
    {
        stop();
        widget = w;
        if (!w)
            return;
        w->grabMouse();
        qApp->installEventFilter(this);
    }
    void stop()
    {
        if (widget)
            widget->releaseMouse();
        widget = nullptr;
        if (qApp)
            qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && watched == widget) {
            const auto* me = static_cast<QMouseEvent*>(event);
            if (me->buttons() == Qt::NoButton) {
                // The widget handles the release first, then the grab ends.
                QPointer<QWidget> w = widget;
                widget = nullptr;
                qApp->removeEventFilter(this);
                QCoreApplication::sendEvent(w, event);
                if (w)
                    w->releaseMouse();
                return true;
            }
        }
        return false;
    }
};

ButtonDownFilter& buttonDown()
{
    static ButtonDownFilter* filter = new ButtonDownFilter;
    return *filter;
}

} // namespace

QWidget* buttonDownWidget() { return buttonDown().widget; }

void setButtonDownWidget(QWidget* widget) { buttonDown().start(widget); }

void TextLayout2Path(const QTextLayout& layout, const QPointF& origin, const QRectF& clip,
                     std::vector<std::pair<unsigned, sGlyphPath>>& out)
{
    unsigned index = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QVector<quint32> glyphs = run.glyphIndexes();
        const QVector<QPointF> positions = run.positions();
        for (int i = 0; i < glyphs.size() && i < positions.size(); ++i, ++index) {
            const QPointF at = layout.position() + positions[i] + origin;
            sGlyphPath glyph;
            glyph.code = quint16(glyphs[i]);
            glyph.baseline = at.y();
            glyph.path = font.pathForGlyph(glyphs[i]).translated(at);
            if (!clip.isEmpty() && !glyph.path.boundingRect().intersects(clip))
                continue;
            out.emplace_back(index, std::move(glyph));
        }
    }
}

} // namespace Zelto
