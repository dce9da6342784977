// zelto-host driving the real executable: a whole run over an image file
// writes the untouched image back, and its faults end with their status.

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct CliRun {
    int exitCode;
    QString output;
};

CliRun runHost(const QStringList& args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ZELTO_RPC_LOG", "0");
    env.insert("ZELTO_UI_AUTOPILOT", "apply"); // Start's window applies at once
    static QTemporaryDir home;
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.path() + "/.config");
    p.setProcessEnvironment(env);
    p.start(ZELTO_HOST_PATH, QStringList{"--exe", ZELTO_VERDALINE_PATH} + args);
    p.waitForFinished(120000);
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

INSTANTIATE_TEST_SUITE_P(Modes, HostCli, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return std::string(i.param ? "Counter" : "Semaphore");
                         });
