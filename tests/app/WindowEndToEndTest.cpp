// The effect window end to end: this test plays the host through the host
// emulator, starts the driven build of the program for Start under a real X
// server, and the driver inside it works the window as a person would. What
// comes back is checked on the host's side: the result code, the planes
// written, and what the driver saw.

#include "RPC/RpcProtocol.h"
#include "tools/HostEmulator.h"
#include "support/Waits.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using namespace Zelto::HostEmu;
using namespace Zelto::RPC;

namespace {

struct StartRun {
    bool replied = false;   // Start answered
    int16_t result = 1;     // Start's result code
    int outputWrites = 0;   // planes sent back to the host
    int exitStatus = -1;
    HostDocument output;
    QJsonObject report;     // what the driver saw
};

class WindowEndToEnd : public ::testing::Test {
protected:
    // One program run with Start over the document; the script and its
    // argument go to the driver, the answers to the dialogs it meets.
    StartRun runStart(const HostDocument& document, const std::string& script, const std::string& arg = {},
                      const std::string& answers = {}, const std::string& title = "photo.tif",
                      bool unattended = false)
    {
        StartRun run;
        Options o;
        // The semaphores are named after the exchange file, so the name must
        // differ between test processes that run at the same time.
        o.exchangePath = dir_.filePath(QStringLiteral("exchange-%1").arg(QCoreApplication::applicationPid())).toStdString();
        o.answerTimeoutMs = Zelto::Test::kHangLimitMs; // the whole run: start, the driver's script, render, Apply
        o.stderrPath = dir_.filePath("stderr.txt").toStdString();
        HostEmulator host(o);
        host.document = document;
        host.title = title;
        std::string error;
        if (!host.create(&error)) {
            ADD_FAILURE() << error;
            return run;
        }
        const QString report = dir_.filePath("report.json");
        QFile::remove(report);
        std::vector<std::string> env = {
            "HOME=" + home_.path().toStdString(),
            "XDG_CONFIG_HOME=" + home_.filePath(".config").toStdString(),
            "ZELTO_RPC_LOG=0",
            "ZELTO_DRIVE=" + script,
            "ZELTO_DRIVE_ARG=" + arg,
            "ZELTO_DRIVE_ANSWERS=" + answers,
            "ZELTO_DRIVE_REPORT=" + report.toStdString(),
        };
        ::unsetenv("ZELTO_UI_AUTOPILOT");
        if (unattended)
            env.push_back("ZELTO_UI_AUTOPILOT=apply");
        const std::string logs = dir_.path().toStdString();
        host.start(ZELTO_DRIVEN_PATH, {o.exchangePath, logs + "/bridge.log", logs + "/app.log"}, env);
        if (const std::optional<int16_t> result = host.startFilter()) {
            run.replied = true;
            run.result = *result;
        }
        host.finish();
        run.exitStatus = host.waitExit(Zelto::Test::kHangLimitMs);
        for (const Event& e : host.transcript)
            if (e.fromSlave && e.code == S2M_SetRectData)
                ++run.outputWrites;
        run.output = host.output;
        QFile f(report);
        if (f.open(QIODevice::ReadOnly))
            run.report = QJsonDocument::fromJson(f.readAll()).object();
        return run;
    }

    // What the program logged, for a failure's message.
    std::string logs() const
    {
        std::string text;
        for (const char* name : {"stderr.txt", "app.log"}) {
            QFile f(dir_.filePath(name));
            if (f.open(QIODevice::ReadOnly))
                text += "--- " + std::string(name) + "\n" + f.readAll().right(4000).toStdString();
        }
        return text;
    }

    QTemporaryDir dir_;
    QTemporaryDir home_; // the program's settings live here across the runs of one test
};

} // namespace

TEST_F(WindowEndToEnd, ApplyWithoutChangeWritesTheSamePixelsInEveryMode)
{
    // Sizes that end inside a 64 x 64 block on both axes.
    struct Case {
        const char* name;
        int16_t mode;
    } cases[] = {{"RGB 8-bit", 3},  {"RGB 16-bit", 11}, {"grey 8-bit", 1},
                 {"CMYK 8-bit", 4}, {"grey 16-bit", 10}, {"CMYK 16-bit", 13}};
    // Every effect of the list is built, and each either draws something
    // of its own or declines with nothing to work on. The clouds decline
    // without a message, and an unattended Apply then hands the picture
    // back as it came: the window's path for a picture nobody changed.
    ASSERT_TRUE(QDir().mkpath(home_.filePath(".config/ZELTO")));
    QFile settings(home_.filePath(".config/ZELTO/Verdaline.conf"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[General]\nEffect=4\n");
    settings.close();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HostDocument doc = HostDocument::patterned(c.mode, 150, 70);
        ASSERT_FALSE(doc.empty());
        const StartRun run = runStart(doc, "apply", {}, {}, "photo.tif", true);
        ASSERT_TRUE(run.replied) << logs();
        EXPECT_TRUE(run.report.value("done").toBool()) << logs();
        EXPECT_EQ(run.result, 0) << logs();
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_FALSE(run.report.value("visibleAfterApply").toBool()) << "apply closes the window";
        EXPECT_TRUE(run.report.value("dialogs").toArray().isEmpty()) << "nothing changed: no question";
        ASSERT_EQ(run.output.data.size(), doc.data.size());
        EXPECT_GT(run.outputWrites, 0);
        // Nothing was edited: the host's own pixels, bit for bit, at every
        // depth and also for grey and CMYK (no trip through the RGB
        // document; 16-bit samples go to the window's 0..65535 and back
        // rounded to nearest).
        EXPECT_TRUE(run.output.data == doc.data);
    }
}

TEST_F(WindowEndToEnd, CancelWritesNothingAndReportsUserCancelled)
{
    const HostDocument doc = HostDocument::patterned(3, 96, 64);
    const StartRun run = runStart(doc, "close");
    ASSERT_TRUE(run.replied) << logs();
    EXPECT_TRUE(run.report.value("done").toBool()) << logs();
    EXPECT_EQ(run.result, -128);
    EXPECT_EQ(run.outputWrites, 0);
    EXPECT_FALSE(run.report.value("visibleAfterClose").toBool());
    EXPECT_TRUE(run.report.value("dialogs").toArray().isEmpty()) << "nothing changed: no question";
    EXPECT_EQ(run.exitStatus, 0);
}

TEST_F(WindowEndToEnd, TitleNamesTheDocument)
{
    const StartRun run = runStart(HostDocument::patterned(11, 120, 80), "close", {}, {}, "/pictures/photo.jpg");
    ASSERT_TRUE(run.replied) << logs();
    EXPECT_EQ(run.report.value("title").toString().toStdString(), "ZELTO Verdaline v.12.6 - photo.jpg (RGB/16, 120x80)");
}

TEST_F(WindowEndToEnd, SettingsWrittenOnCloseAreReadOnTheNextStart)
{
    const HostDocument doc = HostDocument::patterned(3, 64, 64);
    const StartRun first = runStart(doc, "resize-close", "1237x951");
    ASSERT_TRUE(first.replied) << logs();
    EXPECT_EQ(first.report.value("width").toInt(), 1237);
    EXPECT_EQ(first.report.value("height").toInt(), 951);
    const StartRun second = runStart(doc, "close");
    ASSERT_TRUE(second.replied) << logs();
    EXPECT_TRUE(first.report.value("navigatorExpanded").isBool());
    EXPECT_FALSE(first.report.value("navigatorExpanded").toBool()) << "folded by the person";
    EXPECT_EQ(second.report.value("width").toInt(), 1237) << "the saved geometry came back";
    EXPECT_EQ(second.report.value("height").toInt(), 951);
    EXPECT_FALSE(second.report.value("navigatorExpanded").toBool()) << "the navigator stays folded";
    EXPECT_TRUE(second.report.value("done").toBool());
}

TEST_F(WindowEndToEnd, ScreenshotOnTheSampleImage)
{
    HostDocument doc;
    QString error;
    ASSERT_TRUE(HostDocument::load(QStringLiteral(ZELTO_SAMPLE_IMAGE), doc, &error)) << error.toStdString();
    QDir().mkpath(QStringLiteral(ZELTO_ARTIFACT_DIR));
    const QString path = QStringLiteral(ZELTO_ARTIFACT_DIR "/effect-window-sample.png");
    QFile::remove(path);
    const StartRun run = runStart(doc, "screenshot", path.toStdString(), {}, "landscape.png");
    ASSERT_TRUE(run.replied) << logs();
    EXPECT_EQ(run.report.value("screenshot").toString(), path) << logs();
    const QImage shot(path);
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), QSize(run.report.value("width").toInt(), run.report.value("height").toInt()));
    // The Before tab is open: the view draws the unfiltered picture.
    EXPECT_EQ(run.report.value("viewImageWidth").toInt(), doc.width);
    EXPECT_EQ(run.report.value("viewImageHeight").toInt(), doc.height);
    EXPECT_EQ(run.result, -128);
}

TEST_F(WindowEndToEnd, ThePalettesZoomAndHandToolsZoomAndPanTheSampleImage)
{
    HostDocument doc;
    QString error;
    ASSERT_TRUE(HostDocument::load(QStringLiteral(ZELTO_SAMPLE_IMAGE), doc, &error)) << error.toStdString();
    QDir().mkpath(QStringLiteral(ZELTO_ARTIFACT_DIR));
    for (const char* name : {"/view-tools-zoomed.png", "/view-tools-panned.png"})
        QFile::remove(QStringLiteral(ZELTO_ARTIFACT_DIR) + QLatin1String(name));
    // The aurora: an effect drawn with direction lines, whose press on the
    // view would otherwise start a line.
    const StartRun run = runStart(doc, "view-tools", "effect=9;" ZELTO_ARTIFACT_DIR, {}, "landscape.png");
    ASSERT_TRUE(run.replied) << logs();
    ASSERT_TRUE(run.report.value("done").toBool()) << logs();
    EXPECT_TRUE(run.report.value("zoomToolChosen").toBool());
    EXPECT_TRUE(run.report.value("handToolChosen").toBool());
    EXPECT_GT(run.report.value("zoomAfter").toDouble(), run.report.value("zoomBefore").toDouble());
    // Dragging to the left brings the image's right part into view.
    EXPECT_GT(run.report.value("pivotAfter").toDouble(), run.report.value("pivotBefore").toDouble());
    EXPECT_TRUE(run.report.value("linesDrawn").toArray().isEmpty());
    EXPECT_FALSE(QImage(QStringLiteral(ZELTO_ARTIFACT_DIR "/view-tools-zoomed.png")).isNull());
    EXPECT_FALSE(QImage(QStringLiteral(ZELTO_ARTIFACT_DIR "/view-tools-panned.png")).isNull());
    EXPECT_EQ(run.result, -128); // closed without Apply: user cancelled
}

namespace {

// Pixels that differ between two 8-bit RGB documents inside a rectangle.
int changedPixels(const HostDocument& a, const HostDocument& b, const QRect& r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const size_t at = (size_t(y) * size_t(a.width) + size_t(x)) * 3;
            n += std::memcmp(&a.data[at], &b.data[at], 3) != 0 ? 1 : 0;
        }
    return n;
}

// Where two documents differ: white on black, to look at beside them.
QImage differenceMask(const HostDocument& a, const HostDocument& b)
{
    QImage mask(a.width, a.height, QImage::Format_Grayscale8);
    mask.fill(0);
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (changedPixels(a, b, QRect(x, y, 1, 1)))
                mask.setPixel(x, y, qRgb(255, 255, 255));
    return mask;
}

} // namespace

TEST_F(WindowEndToEnd, EffectChosenRunAndAppliedDrawsOnlyWhereItsLinesAre)
{
    // A person chooses the effect, gives it lines (a built-in line set, or
    // a line drawn with the direction tool), runs it and applies. The host
    // gets back its image changed where the effect draws and untouched far
    // from it.
    struct Case {
        const char* name;
        const char* script;            // the driver's argument
        QRect drawn;                   // nearly all of it changes
        std::vector<QRect> untouched;  // nothing in these changes
        int percentDrawn = 90;         // how much of drawn changes at least
    } cases[] = {
        // Built-in line set 3 strikes across the middle; its glow reaches
        // far, all but the top left corner.
        {"lightning", "effect=3;lineset=03.xml", QRect(140, 80, 60, 40), {QRect(0, 0, 40, 30)}},
        // One line across the lower part: the curtains rise over it, the
        // strips left and right of it and the top stay as they were.
        {"aurora", "effect=9;line=60,170,260,170", QRect(80, 60, 160, 100),
         {QRect(0, 0, 35, 240), QRect(290, 0, 30, 240), QRect(0, 0, 320, 20)}},
        // The selection brush paints a broad band across the middle: the
        // clouds form inside it; the top and bottom strips stay as they were.
        {"cumulus", "effect=4;tool=1;line=70,110,250,110;line=70,130,250,130", QRect(110, 100, 100, 40),
         {QRect(0, 0, 320, 25), QRect(0, 215, 320, 25)}},
        // The selection brush paints a band low in the picture: the flames
        // burn over it and rise above it; the bottom strip and the far left
        // and right stay as they were.
        {"fire", "effect=6;tool=1;line=120,170,200,170;line=120,180,200,180", QRect(135, 168, 50, 12),
         {QRect(0, 220, 320, 20), QRect(0, 0, 30, 240), QRect(290, 0, 30, 240)}},
        // A short stroke in the middle for the frost: ice grows over it and
        // some fifty pixels past its edge; the border strips stay as they
        // were.
        {"frost", "effect=5;tool=1;line=130,120,190,120", QRect(140, 112, 40, 16),
         {QRect(0, 0, 320, 20), QRect(0, 220, 320, 20), QRect(0, 0, 25, 240), QRect(295, 0, 25, 240)}},
        // The placing tool drags the default bow's middle point up: the bow
        // arches over the middle; inside it, the corners and the bottom
        // strip stay as they were.
        {"rainbow", "effect=8;tool=1;line=160,97.5,160,60", QRect(150, 52, 20, 16),
         {QRect(140, 135, 40, 30), QRect(0, 0, 40, 30), QRect(0, 215, 320, 25)}},
        // The Move tool grows the sun from its rim (centre 30,30, radius 6
        // on this picture) to radius 66, then drags it from its centre to
        // the middle: the white disc is there; its glow reaches the whole
        // picture at the settings' Power.
        {"sun", "effect=1;tool=1;line=36,30,96,30;line=30,30,160,110", QRect(130, 80, 60, 60), {}},
        // The same band frozen: the ice covers it; the top and bottom strips
        // stay as they were.
        {"ice", "effect=7;tool=1;line=70,110,250,110;line=70,130,250,130", QRect(110, 100, 100, 40),
         {QRect(0, 0, 320, 25), QRect(0, 215, 320, 25)}},
        // The Star Zone tool paints a band across the upper middle and the
        // Nebula Zone tool a short stroke inside it: the nebula clouds the
        // stroke. Its puffs and warp reach across most of so small a
        // picture; with the fixed seeds they leave two patches below the
        // band untouched.
        {"nightsky", "effect=10;tool=1;line=60,70,260,70;line=60,90,260,90;tool=4;line=130,80,190,80",
         QRect(145, 75, 30, 10), {QRect(5, 105, 50, 80), QRect(40, 180, 65, 60)}},
        // The same band gets rain: streaks fall through it, with narrow
        // gaps between them; the top and bottom strips stay as they were.
        {"rain", "effect=0;tool=1;line=70,110,250,110;line=70,130,250,130", QRect(130, 110, 60, 20),
         {QRect(0, 0, 320, 25), QRect(0, 215, 320, 25)}, 80},
        // The Shield Marker paints a broad band across the middle, then the
        // snow covers the picture: the haze at the top changes it; the
        // middle of the band keeps the input.
        {"snow", "effect=11;tool=7;line=90,120,230,120", QRect(0, 0, 320, 30), {QRect(110, 112, 100, 16)}},
        // The horizon tool drags the horizon up to row 100: below it the
        // picture becomes water, above it stays as it was.
        {"water", "effect=2;tool=1;line=160,150,160,100", QRect(0, 110, 320, 130), {QRect(0, 0, 320, 100)}},
    };
    const HostDocument doc = HostDocument::synthetic(320, 240, 3, false, 8);
    QDir().mkpath(QStringLiteral(ZELTO_ARTIFACT_DIR));
    QString error;
    ASSERT_TRUE(doc.save(QStringLiteral(ZELTO_ARTIFACT_DIR "/end-to-end-input.png"), &error)) << error.toStdString();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StartRun run = runStart(doc, "run-apply", c.script);
        ASSERT_TRUE(run.replied) << logs();
        EXPECT_TRUE(run.report.value("done").toBool()) << logs();
        EXPECT_TRUE(run.report.value("effectChosen").toBool()) << logs();
        if (run.report.contains("lineSetChosen")) {
            EXPECT_TRUE(run.report.value("lineSetChosen").toBool());
        }
        if (QString(c.script).contains(QStringLiteral("tool="))) {
            EXPECT_TRUE(run.report.value("toolChosen").toBool()) << "the brush was picked from the palette";
        }
        EXPECT_EQ(run.report.value("linesDrawn").toArray().size(), QString(c.script).count(QStringLiteral("line=")));
        EXPECT_TRUE(run.report.value("runEnded").toBool());
        EXPECT_TRUE(run.report.value("applyFound").toBool());
        EXPECT_TRUE(run.report.value("dialogs").toArray().isEmpty())
            << QJsonDocument(run.report).toJson().toStdString();
        EXPECT_EQ(run.result, 0) << logs();
        EXPECT_EQ(run.exitStatus, 0);
        ASSERT_EQ(run.output.data.size(), doc.data.size()) << logs();
        const QString base = QStringLiteral(ZELTO_ARTIFACT_DIR "/end-to-end-") + QLatin1String(c.name);
        EXPECT_TRUE(run.output.save(base + QStringLiteral(".png"), &error)) << error.toStdString();
        differenceMask(doc, run.output).save(base + QStringLiteral("-changed.png"));
        const int area = c.drawn.width() * c.drawn.height();
        EXPECT_GT(changedPixels(doc, run.output, c.drawn), area * c.percentDrawn / 100)
            << "the effect drew near its lines";
        for (const QRect& far : c.untouched)
            EXPECT_EQ(changedPixels(doc, run.output, far), 0) << "nothing changed far from them";
    }
}
