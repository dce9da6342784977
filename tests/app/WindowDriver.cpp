#include "WindowDriver.h"
#include "ViewDrag.h"

#include "dataview/ImageWindow.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"
#include "document/model/WorkSpace.h"
#include "gui/Rollup.h"
#include "tests/support/Waits.h"
#include "window/PluginUI.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

namespace Drive {

namespace {

QString env(const char* name) { return QString::fromLocal8Bit(std::getenv(name)); }

QJsonObject g_report;

void save()
{
    QFile f(env("ZELTO_DRIVE_REPORT"));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(QJsonDocument(g_report).toJson());
}

void note(const QString& key, const QJsonValue& value)
{
    g_report.insert(key, value);
    save();
}

void append(const QString& key, const QJsonValue& value)
{
    QJsonArray list = g_report.value(key).toArray();
    list.append(value);
    note(key, list);
}

QString plain(QString text) { return text.remove(QLatin1Char('&')); }

QAbstractButton* buttonIn(QWidget* parent, const QString& name, const QString& text)
{
    if (!parent)
        return nullptr;
    if (auto* b = parent->findChild<QAbstractButton*>(name))
        return b;
    for (auto* b : parent->findChildren<QAbstractButton*>())
        if (plain(b->text()) == text)
            return b;
    return nullptr;
}

// Answers the modal dialogs that come up while a script acts, in the order
// given, pressing the button with the answer's text; a dialog nobody
// expected is cancelled. Each dialog seen is noted under "dialogs" with its
// text, the answer and how many modal dialogs were open at that moment.
class DialogAnswerer : public QObject
{
public:
    explicit DialogAnswerer(QObject* parent) : QObject(parent)
    {
        timer_.setInterval(30);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
        timer_.start();
    }
    void expect(const QString& answer) { answers_.push_back(answer); }

private:
    static int openModalDialogs()
    {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->isModal() && qobject_cast<QDialog*>(w))
                ++n;
        return n;
    }
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (!dialog || !dialog->isVisible() || dialog == handled_)
            return;
        handled_ = dialog;
        QString text;
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            text = box->text();
        } else {
            for (auto* label : dialog->findChildren<QLabel*>())
                if (label->isVisible() && !label->text().isEmpty())
                    text += (text.isEmpty() ? QString() : QStringLiteral(" | ")) + label->text();
        }
        const QString answer = answers_.empty() ? QStringLiteral("Cancel") : answers_.front();
        if (!answers_.empty())
            answers_.erase(answers_.begin());
        QJsonObject seen{{"text", text}, {"title", dialog->windowTitle()}, {"answer", answer},
                         {"open", openModalDialogs()}};
        append("dialogs", seen);
        QPointer<QDialog> guard(dialog);
        // Press the button once this poll has returned: the press may open
        // the next dialog, which a later poll answers.
        QTimer::singleShot(0, this, [guard, answer] {
            if (!guard)
                return;
            if (auto* b = buttonIn(guard, QString(), answer))
                QTest::mouseClick(b, Qt::LeftButton);
            else
                guard->reject();
        });
    }

    QTimer timer_;
    std::vector<QString> answers_;
    QPointer<QDialog> handled_;
};

struct Context {
    QPointer<QWidget> window;
    DialogAnswerer* dialogs = nullptr;
    QString arg;
};

// The window has nothing left to do: no job of its workspace runs and the
// renderer has drawn the current version. The script waits for this where a
// person would wait for the window to catch up, so a loaded machine only
// makes the run slower.
bool idle(Context& c)
{
    auto* window = qobject_cast<Zelto::Window::PluginUI*>(c.window.data());
    Zelto::Document::WorkSpace* ws = window ? window->workSpaceObject() : nullptr;
    return !ws || (ws->busyState() == 0 && ws->renderer().isValidated());
}

void waitIdle(Context& c)
{
    if (!QTest::qWaitFor([&] { return idle(c); }, Zelto::Test::kHangLimitMs))
        note("error", QStringLiteral("the window was still busy after %1 s").arg(Zelto::Test::kHangLimitMs / 1000));
}

Zelto::GUI::RollupBox* navigatorBox(Context& c)
{
    return c.window ? c.window->findChild<Zelto::GUI::RollupBox*>(QStringLiteral("boxNavigator")) : nullptr;
}

void observe(Context& c)
{
    if (!c.window)
        return;
    note("title", c.window->windowTitle());
    note("width", c.window->width());
    note("height", c.window->height());
    if (Zelto::GUI::RollupBox* box = navigatorBox(c))
        note("navigatorExpanded", box->isExpanded());
    // What the image view draws: the size of its base image and its sources.
    auto* view = c.window->findChild<Zelto::DataView::ImageWindow*>(QStringLiteral("mainView"));
    if (Zelto::GPU::FastViewport* viewport = view ? view->GetMasterViewport() : nullptr) {
        const QSize base = viewport->GetBaseImageSize();
        note("viewImageWidth", base.width());
        note("viewImageHeight", base.height());
        note("viewSources", int(viewport->Sources().size()));
    }
}

void closeWindow(Context& c)
{
    // The title bar's close button: under a bare X server there is no
    // window manager to press it, so ask the window as it would.
    if (c.window)
        c.window->close();
    note("visibleAfterClose", bool(c.window) && c.window->isVisible());
}

void pressApply(Context& c)
{
    QAbstractButton* apply = buttonIn(c.window, QStringLiteral("btnOK"), QStringLiteral("Apply"));
    note("applyFound", apply != nullptr);
    if (apply)
        QTest::mouseClick(apply, Qt::LeftButton);
    note("visibleAfterApply", bool(c.window) && c.window->isVisible());
}

void grabWindow(Context& c, const QString& path)
{
    if (!c.window)
        return;
    // From the X server, so the OpenGL views show what a person sees.
    QPixmap shot;
    if (QScreen* screen = c.window->screen())
        shot = screen->grabWindow(c.window->winId());
    if (shot.isNull())
        shot = c.window->grab();
    note("screenshot", shot.save(path) ? path : QString());
}

using Script = std::function<void(Context&)>;

// Picks the row whose data is `data` with the keyboard, as a person does
// on a focused list (the arrow keys pass over rows that cannot be chosen);
// notes whether the list shows it afterwards.
bool chooseFromList(Context& c, QComboBox* list, const QVariant& data)
{
    const int row = list ? list->findData(data) : -1;
    if (row < 0)
        return false;
    list->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(list, Qt::Key_Home);
    for (int step = 0; step < list->count() && list->currentIndex() != row; ++step)
        QTest::keyClick(list, Qt::Key_Down);
    waitIdle(c); // the choice takes effect
    return list->currentIndex() == row;
}

// Drags the left button over the image view from one image point to
// another: one direction line of the current tool. False without a view.
bool dragOnView(Context& c, const QPointF& from, const QPointF& to)
{
    auto* view = c.window ? c.window->findChild<Zelto::DataView::ImageWindow*>(QStringLiteral("mainView")) : nullptr;
    if (!ViewDrag::dragOnView(view, from, to))
        return false;
    waitIdle(c);
    return true;
}

// Presses Run and waits until the run has ended (the button pops back up).
void runEffect(Context& c)
{
    QAbstractButton* run = buttonIn(c.window, QStringLiteral("btnRun"), QStringLiteral("Run"));
    note("runFound", run != nullptr);
    if (!run)
        return;
    QTest::mouseClick(run, Qt::LeftButton);
    // The limit only stops a run that hangs.
    (void)QTest::qWaitFor([&] { return !c.window || !run->isChecked(); }, Zelto::Test::kHangLimitMs);
    waitIdle(c);
    note("runEnded", !run->isChecked());
}

// Picks the tool with the id from the palette as a person does: a tool
// already chosen is left alone, another is clicked. False when the tool is
// not chosen afterwards.
bool clickTool(Context& c, int id)
{
    if (!c.window)
        return false;
    for (QToolButton* b : c.window->findChildren<QToolButton*>()) {
        QAction* a = b->defaultAction();
        if (!a || !a->data().isValid() || a->data().toInt() != id)
            continue;
        if (!a->isChecked() && b->isVisible()) {
            QTest::mouseClick(b, Qt::LeftButton);
            (void)QTest::qWaitFor([&] { return a->isChecked(); }, Zelto::Test::kHangLimitMs);
            waitIdle(c);
        }
        return a->isChecked();
    }
    return false;
}

// ZELTO_DRIVE_ARG "effect=ID;lineset=DATA;tool=ID;line=X1,Y1,X2,Y2;...":
// choose the effect from the list, the line set from the panel's list, a
// tool from the palette, and drag each line (image coordinates) with the
// current tool (a direction line, or a brush stroke of a mask).
void chooseAndDraw(Context& c)
{
    for (const QString& item : c.arg.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString key = item.section(QLatin1Char('='), 0, 0), value = item.section(QLatin1Char('='), 1);
        if (key == QLatin1String("effect")) {
            auto* list = c.window ? c.window->findChild<QComboBox*>(QStringLiteral("comboEffect")) : nullptr;
            note("effectChosen", chooseFromList(c, list, value.toInt()));
        } else if (key == QLatin1String("lineset")) {
            auto* list = c.window ? c.window->findChild<QComboBox*>(QStringLiteral("vLineSet")) : nullptr;
            note("lineSetChosen", chooseFromList(c, list, value));
        } else if (key == QLatin1String("tool")) {
            note("toolChosen", clickTool(c, value.toInt()));
        } else if (key == QLatin1String("line")) {
            const QStringList n = value.split(QLatin1Char(','));
            if (n.size() == 4 &&
                dragOnView(c, QPointF(n[0].toDouble(), n[1].toDouble()), QPointF(n[2].toDouble(), n[3].toDouble())))
                append("linesDrawn", value);
        }
    }
}

// ZELTO_DRIVE_ARG "effect=ID;DIR": choose the effect, then zoom in with
// the palette's zoom tool by two clicks on the image's centre and pan with
// the hand by a drag to the left; a picture of the window after each, in DIR.
void useViewTools(Context& c)
{
    constexpr int kHandTool = 11, kZoomTool = 12;
    const QString dir = c.arg.section(QLatin1Char(';'), 1);
    c.arg = c.arg.section(QLatin1Char(';'), 0, 0);
    chooseAndDraw(c);
    auto* view = c.window ? c.window->findChild<Zelto::DataView::ImageWindow*>(QStringLiteral("mainView")) : nullptr;
    QWidget* gpu = view ? static_cast<QWidget*>(view->GetGPUWidget()) : nullptr;
    if (!gpu)
        return;
    note("zoomBefore", view->GetImageZoom());
    note("zoomToolChosen", clickTool(c, kZoomTool));
    const QPoint centre = gpu->rect().center();
    for (int click = 0; click < 2; ++click) {
        const double before = view->GetImageZoom();
        QTest::mouseClick(gpu, Qt::LeftButton, Qt::NoModifier, centre);
        QTRY_VERIFY_WITH_TIMEOUT(view->GetImageZoom() != before, Zelto::Test::kHangLimitMs);
    }
    note("zoomAfter", view->GetImageZoom());
    waitIdle(c); // for the picture: the views draw the new zoom
    grabWindow(c, dir + QStringLiteral("/view-tools-zoomed.png"));
    note("handToolChosen", clickTool(c, kHandTool));
    const double pivotBefore = view->GetImagePivot().x;
    note("pivotBefore", pivotBefore);
    QTest::mousePress(gpu, Qt::LeftButton, Qt::NoModifier, centre);
    for (int step = 1; step <= 8; ++step) {
        const QPoint p = centre - QPoint(20 * step, 0);
        QMouseEvent move(QEvent::MouseMove, p, gpu->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(gpu, &move);
    }
    QTest::mouseRelease(gpu, Qt::LeftButton, Qt::NoModifier, centre - QPoint(160, 0));
    QTRY_VERIFY_WITH_TIMEOUT(view->GetImagePivot().x != pivotBefore, Zelto::Test::kHangLimitMs);
    note("pivotAfter", view->GetImagePivot().x);
    waitIdle(c); // for the picture
    grabWindow(c, dir + QStringLiteral("/view-tools-panned.png"));
    closeWindow(c);
}

const std::map<QString, Script>& scripts()
{
    static const std::map<QString, Script> all = {
        {"apply", [](Context& c) { observe(c); pressApply(c); }},
        {"close", [](Context& c) { observe(c); closeWindow(c); }},
        // See chooseAndDraw for ZELTO_DRIVE_ARG; then Run, wait, Apply.
        {"run-apply",
         [](Context& c) {
             observe(c);
             chooseAndDraw(c);
             runEffect(c);
             pressApply(c);
         }},
        // ZELTO_DRIVE_ARG "WxH": the person resizes the window and folds
        // the navigator away first.
        {"resize-close",
         [](Context& c) {
             const QStringList wh = c.arg.split(QLatin1Char('x'));
             if (c.window && wh.size() == 2)
                 c.window->resize(wh[0].toInt(), wh[1].toInt());
             if (Zelto::GUI::RollupBox* box = navigatorBox(c)) {
                 QTest::mouseClick(box->expandButton(), Qt::LeftButton);
                 // The fold animates down to the box's title.
                 (void)QTest::qWaitFor([&] { return !box->isExpanded() && box->height() == box->collapsedHeight(); },
                                 Zelto::Test::kHangLimitMs);
             }
             waitIdle(c);
             observe(c);
             closeWindow(c);
         }},
        {"view-tools", [](Context& c) { observe(c); useViewTools(c); }},
        // ZELTO_DRIVE_ARG: where the picture goes.
        {"screenshot",
         [](Context& c) {
             // The views render: the picture is on the view and drawn.
             (void)QTest::qWaitFor(
                 [&] {
                     auto* view =
                         c.window ? c.window->findChild<Zelto::DataView::ImageWindow*>(QStringLiteral("mainView")) : nullptr;
                     Zelto::GPU::FastViewport* viewport = view ? view->GetMasterViewport() : nullptr;
                     return !c.window || (viewport && !viewport->GetBaseImageSize().isEmpty() && idle(c));
                 },
                 Zelto::Test::kHangLimitMs);
             observe(c);
             grabWindow(c, c.arg);
             closeWindow(c);
         }},
    };
    return all;
}

class Driver : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!started_ && event->type() == QEvent::Show && watched->isWidgetType() &&
            watched->inherits("Zelto::Window::PluginUI") && static_cast<QWidget*>(watched)->isWindow()) {
            started_ = true;
            QPointer<QWidget> window(static_cast<QWidget*>(watched));
            QTimer::singleShot(0, this, [this, window] { run(window); });
        }
        return false;
    }

private:
    void run(QPointer<QWidget> window)
    {
        const QString name = env("ZELTO_DRIVE");
        const auto it = scripts().find(name);
        note("script", name);
        if (it == scripts().end()) {
            note("error", QStringLiteral("no such script"));
            if (window)
                window->close();
            return;
        }
        // Let the window settle as a person would wait for it to appear.
        // (An unattended Apply may close it before it is ever exposed.)
        (void)QTest::qWaitFor([&] { return !window || !window->isVisible() ||
                                             (window->windowHandle() && window->windowHandle()->isExposed()); },
                              Zelto::Test::kHangLimitMs);
        note("exposed", window && window->windowHandle() && window->windowHandle()->isExposed());
        Context c;
        c.window = window;
        waitIdle(c);
        c.dialogs = new DialogAnswerer(this);
        c.arg = env("ZELTO_DRIVE_ARG");
        for (const QString& answer : env("ZELTO_DRIVE_ANSWERS").split(QLatin1Char(','), Qt::SkipEmptyParts))
            c.dialogs->expect(answer);
        it->second(c);
        note("done", true);
    }

    bool started_ = false;
};

void attach()
{
    auto* driver = new Driver(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(driver);
}

} // namespace

void install()
{
    // Every host call that opens a window makes its own application object.
    qAddPreRoutine(&attach);
}

} // namespace Drive
