// zelto-host driving the real executable: a whole run over an image file
// writes the untouched image back, and its faults end with their status.

#include "support/Waits.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct CliRun {
    int exitCode;
    QString output;
};

CliRun runHost(const QStringList& args, const char* pilot = "apply")
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ZELTO_RPC_LOG", "0");
    env.insert("ZELTO_UI_AUTOPILOT", pilot); // Start's window applies or closes at once
    static QTemporaryDir home;
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.path() + "/.config");
    p.setProcessEnvironment(env);
    p.start(ZELTO_HOST_PATH, QStringList{"--exe", ZELTO_VERDALINE_PATH} + args);
    p.waitForFinished(Zelto::Test::kHangLimitMs);
    return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardOutput())};
}

class HostCli : public ::testing::TestWithParam<bool> {
protected:
    QStringList mode() const { return GetParam() ? QStringList{"--counter"} : QStringList{}; }
};

} // namespace

TEST_P(HostCli, WholeRunWritesTheImageBack)
{
    QTemporaryDir dir;
    QImage img(70, 50, QImage::Format_RGBA8888);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 70; ++x)
            img.setPixel(x, y, qRgba(x * 3, y * 5, x + y, 255 - x));
    const QString in = dir.filePath("in.png"), out = dir.filePath("out.png");
    ASSERT_TRUE(img.save(in));
    const CliRun run = runHost(mode() + QStringList{"--image", in, "--output", out, "--log-dir", dir.path(),
                                                   "--commands", "Parameters,Prepare,Start,Continue,Finish"});
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains("exit status 0"));
    EXPECT_TRUE(run.output.contains("S> 287")) << "the output went back";
    const QImage back(out);
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGBA8888), img);
}

// The run says what Start answered: an apply writes the image and ends with
// 0; a window closed without applying ends Start with the user's cancel,
// after which a host sends no Continue or Finish, and nothing is written.
TEST_P(HostCli, StartsResultDecidesWhatFollows)
{
    QTemporaryDir dir;
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(qRgb(10, 200, 30));
    const QString in = dir.filePath("holiday.png");
    ASSERT_TRUE(img.save(in));
    const struct {
        const char* pilot;
        int exitCode;
        const char* startLine;
        bool written;
    } cases[] = {{"apply", 0, "start result 0\n", true}, {"cancel", 4, "start result -128 (cancelled)\n", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pilot);
        const QString out = dir.filePath(QStringLiteral("out-%1.png").arg(c.pilot));
        const QString record = dir.filePath(c.pilot);
        ASSERT_TRUE(QDir().mkpath(record));
        const CliRun run = runHost(mode() + QStringList{"--image", in, "--output", out, "--log-dir", dir.path(),
                                                       "--record", record},
                                   c.pilot);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output.toStdString();
        EXPECT_TRUE(run.output.contains(c.startLine)) << run.output.toStdString();
        EXPECT_TRUE(run.output.contains("exit status 0")) << "the program itself ended well";
        EXPECT_EQ(QFile::exists(out), c.written);
        EXPECT_EQ(run.output.contains("no output written"), !c.written);
        // Continue and Finish follow only a successful Start.
        EXPECT_EQ(run.output.contains("M> 9 ["), c.written) << run.output.toStdString();
        EXPECT_EQ(run.output.contains("M> 10 ["), c.written);

        // The document title the host hands over is the image's file name.
        QByteArray sent;
        for (const QString& name : QDir(record).entryList(QDir::Files)) {
            QFile f(QDir(record).filePath(name));
            if (f.open(QIODevice::ReadOnly))
                sent += f.readAll();
        }
        EXPECT_TRUE(sent.contains("holiday.png"));
        EXPECT_FALSE(sent.contains("Untitled-1"));
    }
}

TEST_P(HostCli, FaultsEndWithTheirStatus)
{
    QTemporaryDir dir;
    const struct {
        const char* fault;
        int status;
    } cases[] = {{"version", 15}, {"code", 15}, {"size", 15}, {"die", 1}, {"fatal", 15}};
    for (const auto& c : cases) {
        const CliRun run = runHost(mode() + QStringList{"--synthetic", "32x16x3x8", "--log-dir", dir.path(), "--fault",
                                                       c.fault, "--commands", "Parameters,Finish"});
        EXPECT_EQ(run.exitCode, c.status) << c.fault << "\n" << run.output.toStdString();
    }
}

// --stated-size makes the records state another document than the picture
// sent: one the program cannot hold ends Start with the user's cancel, and
// nothing is written back. --help names the option.
TEST_P(HostCli, AStatedSizeGoesIntoTheRecords)
{
    QTemporaryDir dir;
    const CliRun run = runHost(mode() + QStringList{"--synthetic", "64x48x3x8", "--log-dir", dir.path(),
                                                   "--stated-size", "3x2147483647"});
    EXPECT_EQ(run.exitCode, 4) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains("start result -128 (cancelled)\n")) << run.output.toStdString();
    EXPECT_FALSE(run.output.contains("S> 286 ")) << "no plane asked for";
    EXPECT_TRUE(run.output.contains("no output written"));

    EXPECT_EQ(runHost({"--stated-size", "3x"}).exitCode, 2) << "a size needs both sides";
    QProcess help;
    help.start(ZELTO_HOST_PATH, {"--help"});
    ASSERT_TRUE(help.waitForFinished(Zelto::Test::kHangLimitMs));
    EXPECT_EQ(help.exitCode(), 0);
    EXPECT_TRUE(help.readAllStandardOutput().contains("--stated-size WxH"));
}

INSTANTIATE_TEST_SUITE_P(Modes, HostCli, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return std::string(i.param ? "Counter" : "Semaphore");
                         });
