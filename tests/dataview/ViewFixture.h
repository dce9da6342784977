#pragma once
// An image window on the test display showing a small generated picture,
// with a tool that records what the window hands it.

#include "dataview/AbstractTool.h"
#include "dataview/ImageWindow.h"
#include "dataview/MultiViewport.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"
#include "gpu/GridFixtures.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Zelto {
namespace DataView {
namespace Test {

inline QApplication& app()
{
    static int argc = 1;
    static char name[] = "dataview_gl_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* a = new QApplication(argc, argv);
    return *a;
}

inline std::unique_ptr<DataStorage::DataPyramid> picture(int w, int h)
{
    return GPU::Test::makePyramid({2, 3, 4, 13}, w, h, [](int x, int y, int k, uint8_t* o) {
        const int v[4] = {(x * 3) & 255, (y * 3) & 255, ((x / 16 + y / 16) & 1) * 200, 255};
        *o = uint8_t(v[k]);
    });
}

inline void saveArtifact(const QImage& image, const char* name)
{
    QDir().mkpath(QStringLiteral(ZELTO_ARTIFACTS_DIR));
    image.save(QStringLiteral(ZELTO_ARTIFACTS_DIR "/") + QLatin1String(name));
}

// Lets queued signals and coarse timers run for a while.
inline void settle(int ms = 0)
{
    QTest::qWait(ms);
    QCoreApplication::processEvents();
}

// Every call the window makes on a tool, as text.
class RecordingTool : public AbstractTool
{
public:
    uint32_t GetViewportMask() const override { return mask; }
    bool AllowHandWhilePressed() const override { return allowHand; }
    void UpdateCursor(int mode) override { log.push_back("cursor " + std::to_string(mode)); }
    void MouseEnter(const QPoint& p) override { log.push_back("enter " + pt(p)); }
    void MouseLeave(const QPoint&) override { log.push_back("leave"); }
    void MousePress(const QPoint& p, Qt::MouseButtons b, Qt::KeyboardModifiers m, Qt::MouseButton, bool& handled,
                    int64_t, const PenState* pen) override
    {
        log.push_back("press " + pt(p) + bm(b, m));
        lastPen = pen ? *pen : PenState{};
        hadPen = pen != nullptr;
        handled = consume;
    }
    void MouseRelease(const QPoint& p, Qt::MouseButtons b, Qt::KeyboardModifiers m, Qt::MouseButton, bool& handled,
                      int64_t, const PenState*) override
    {
        log.push_back("release " + pt(p) + bm(b, m));
        handled = consume;
    }
    void MouseDoubleClick(const QPoint& p, Qt::MouseButtons b, Qt::KeyboardModifiers m, Qt::MouseButton,
                          bool& handled, int64_t, const PenState* pen) override
    {
        log.push_back("double " + pt(p) + bm(b, m));
        lastPen = pen ? *pen : PenState{};
        hadPen = pen != nullptr;
        handled = consume;
    }
    void MouseMove(const QPoint& p, Qt::MouseButtons b, Qt::KeyboardModifiers m, bool& handled, int64_t,
                   const PenState*) override
    {
        log.push_back("move " + pt(p) + bm(b, m));
        handled = consume;
    }
    void Wheel(const QPoint& p, Qt::MouseButtons, Qt::KeyboardModifiers, int delta, Qt::Orientation, bool& handled,
               int64_t) override
    {
        log.push_back("wheel " + pt(p) + " " + std::to_string(delta));
        handled = consumeWheel;
    }
    void KeyPress(int key, Qt::KeyboardModifiers m, bool, bool& handled, int64_t) override
    {
        log.push_back("key " + std::to_string(key) + bm({}, m));
        handled = consume;
    }
    void KeyRelease(int key, Qt::KeyboardModifiers m, bool, bool& handled, int64_t) override
    {
        log.push_back("keyup " + std::to_string(key) + bm({}, m));
        handled = consume;
    }
    void OnDefferedUpdate() override { log.push_back("deferred"); }
    void OnImageZoomed(double) override { log.push_back("zoomed"); }

    // Entries starting with prefix.
    std::vector<std::string> only(const std::string& prefix) const
    {
        std::vector<std::string> out;
        for (const std::string& s : log)
            if (s.compare(0, prefix.size(), prefix) == 0)
                out.push_back(s);
        return out;
    }
    static std::string pt(const QPoint& p) { return std::to_string(p.x()) + "," + std::to_string(p.y()); }
    static std::string bm(Qt::MouseButtons b, Qt::KeyboardModifiers m)
    {
        std::string s;
        if (b & Qt::LeftButton)
            s += " L";
        if (b & Qt::RightButton)
            s += " R";
        if (m & Qt::ShiftModifier)
            s += " shift";
        if (m & Qt::ControlModifier)
            s += " ctrl";
        if (m & Qt::AltModifier)
            s += " alt";
        return s;
    }

    uint32_t mask = 1;
    bool allowHand = false;
    bool consume = true;
    bool consumeWheel = false;
    bool hadPen = false;
    PenState lastPen;
    std::vector<std::string> log;
};

// Counts the events of one type that reach a widget past the application's
// filters.
class EventProbe : public QObject
{
public:
    EventProbe(QObject* target, QEvent::Type type) : m_target(target), m_type(type) { target->installEventFilter(this); }
    ~EventProbe() override { m_target->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == m_type)
            ++count;
        return false;
    }
    int count = 0;

private:
    QObject* m_target;
    QEvent::Type m_type;
};

class WindowTest : public ::testing::Test
{
protected:
    // Tools of derived fixtures load cursors, which needs the application.
    WindowTest() { app(); }
    void SetUp() override
    {
        app();
        // The display's pointer may still stand where an earlier test left
        // it, inside the area the window is about to cover: the window would
        // then be entered by the display as it is shown, before the test's
        // own first move. Every test starts with it outside.
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(20, 20));
        window.reset(new ImageWindow);
        window->resize(420, 320);
        window->move(0, 0);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        settle();
        image = picture(imageWidth, imageHeight);
        master()->ConnectSource(image.get(), {0, 0}, 0);
        settle();
    }
    void TearDown() override
    {
        window->SetTool(nullptr);
        window->SetFilter(nullptr);
        if (master())
            master()->DisconnectAll();
        window.reset();
        image.reset();
    }

    GPU::FastViewport* master() const { return window->GetMasterViewport(); }
    GPU::GPUWidget* gpu() const { return window->GetGPUWidget(); }
    QWindow* handle() const { return window->windowHandle(); }
    // The display delivers the pointer to the GPU widget's own native window
    // when it has one, else to the image window's.
    QWindow* pointerWindow() const
    {
        QWindow* own = gpu()->windowHandle();
        return own ? own : handle();
    }
    // A viewport position in the coordinates of the image window's native
    // window, and in those of the pointer window.
    QPoint inWindow(const QPoint& viewportPos) const { return gpu()->mapTo(window.get(), viewportPos); }
    QPoint inPointerWindow(const QPoint& viewportPos) const
    {
        return gpu()->windowHandle() ? viewportPos : inWindow(viewportPos);
    }

    void press(const QPoint& v, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::mousePress(pointerWindow(), b, m, inPointerWindow(v));
    }
    void release(const QPoint& v, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::mouseRelease(pointerWindow(), b, m, inPointerWindow(v));
    }
    void moveTo(const QPoint& v) { QTest::mouseMove(pointerWindow(), inPointerWindow(v)); }
    // Also puts the display's pointer there (where the window reads it when
    // the temporary mode begins and ends); only with no button held.
    void pointerTo(const QPoint& v)
    {
        QCursor::setPos(gpu()->mapToGlobal(v));
        settle(30);
        moveTo(v);
    }
    void drag(const QPoint& from, const QPoint& to, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        moveTo(from);
        press(from, Qt::LeftButton, m);
        const QPoint mid = (from + to) / 2;
        moveTo(mid);
        moveTo(to);
        release(to, Qt::LeftButton, m);
    }
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier, bool down = true, bool repeat = false)
    {
        QKeyEvent e(down ? QEvent::KeyPress : QEvent::KeyRelease, k, m, QString(), repeat);
        QApplication::sendEvent(gpu(), &e);
    }
    void keyClick(int k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        key(k, m, true);
        key(k, m, false);
    }
    // A wheel notch (delta in eighths of a degree) at a viewport position;
    // true when the window swallowed it (the GPU widget never saw it).
    bool wheel(const QPoint& v, int delta, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        const QPointF local(v);
        const QPointF global(gpu()->mapToGlobal(v));
        QWheelEvent e(local, global, QPoint(), QPoint(0, delta), Qt::NoButton, m, Qt::NoScrollPhase, false);
        EventProbe probe(gpu(), QEvent::Wheel);
        QApplication::sendEvent(gpu(), &e);
        return probe.count == 0;
    }

    int imageWidth = 800, imageHeight = 600;
    std::unique_ptr<DataStorage::DataPyramid> image;
    std::unique_ptr<ImageWindow> window;
};

}  // namespace Test
}  // namespace DataView
}  // namespace Zelto
