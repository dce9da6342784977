// The program's unattended Apply, played through the host emulator: every
// effect, started on pictures of every host mode down to a single pixel, ends
// its Start with the picture written back, in good time; where an effect
// cannot draw or leaves pixels alone, the host gets its own samples back.

#include "RPC/RpcProtocol.h"
#include "tools/HostEmulator.h"
#include "support/UnattendedProgram.h"
#include "support/Waits.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <future>
#include <string>
#include <vector>

using namespace Zelto::HostEmu;
using namespace Zelto::RPC;

namespace {

// How much work one Start may take: the processor time the program has used
// from its start to Start's answer. Processor time rather than the clock, so
// a loaded machine does not fail the test while a run that works for minutes
// still does.
constexpr double kWorkLimitSec = 30.0;

struct Effect {
    int id; // in the window's list
    const char* name;
};
const Effect kEffects[] = {{0, "rain"}, {1, "sun"}, {2, "water"},   {3, "lightning"}, {4, "clouds"},     {5, "frost"},
                           {6, "fire"}, {7, "ice"}, {8, "rainbow"}, {9, "aurora"},    {10, "night sky"}, {11, "snow"}};
constexpr int kWater = 2, kRainbow = 8, kSnow = 11;

struct Mode {
    int16_t mode;
    const char* name;
};
const Mode kModes[] = {{3, "RGB8"}, {4, "CMYK8"}, {10, "Grey16"}};

struct Size {
    int width, height;
};

struct ApplyRun {
    bool replied = false; // Start answered
    int16_t result = 1;   // Start's result code
    int writes = 0;       // output blocks sent back
    int exitStatus = -1;
    qint64 ms = 0;       // from the program's start to Start's answer
    qint64 exitMs = -1;  // from Start's answer to the program's end
    double cpuSec = -1;  // processor time the program had used by then
    HostDocument output;
    std::string log; // the end of the program's log, for a failure's message
    QByteArray settingsAfter; // the settings file once the program ended
};

// User and system time a live process has used so far, in seconds; -1 when
// it cannot be read.
double processorSeconds(pid_t pid)
{
    if (pid <= 0)
        return -1;
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray stat = f.readAll();
    // The command name in parentheses may hold spaces: count from after it.
    const int close = stat.lastIndexOf(')');
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    if (close < 0 || fields.size() < 13)
        return -1;
    const double ticks = double(::sysconf(_SC_CLK_TCK));
    return (fields[11].toDouble() + fields[12].toDouble()) / ticks; // utime, stime
}

// What a run may add to the program's start: more settings text, a
// file-size limit (bytes) the program is started under.
struct RunSetup {
    QByteArray moreSettings;
    int64_t fileSizeLimit = -1;
    // The settings file's lock held by this process for the whole run, as
    // another program that never lets go would.
    bool settingsLockHeld = false;
};

// Starts the program for Parameters, Prepare and Start on the document with
// the effect chosen in its settings and Apply pressed by the autopilot as
// soon as the window shows.
ApplyRun applyUnattendedWith(const HostDocument& document, int effect, const RunSetup& setup)
{
    ApplyRun run;
    QTemporaryDir dir;
    const QByteArray settings =
        QStringLiteral("[General]\nEffect=%1\nNoInternet=true\n").arg(effect).toUtf8() + setup.moreSettings;
    const std::vector<std::string> env =
        Zelto::Test::unattendedEnvironment(dir.filePath(QStringLiteral("home")), settings);
    if (env.empty())
        return run;
    QLockFile settingsLock(dir.filePath(QStringLiteral("home/.config/ZELTO/Verdaline.conf.lock")));
    if (setup.settingsLockHeld && !settingsLock.tryLock(0)) {
        ADD_FAILURE() << "the settings file's lock could not be taken";
        return run;
    }

    Options o;
    // The semaphores are named after the exchange file's name: one name per
    // run, also across test processes and runs side by side.
    static std::atomic<int> serial{0};
    o.exchangePath =
        dir.filePath(QStringLiteral("exchange-%1-%2").arg(QCoreApplication::applicationPid()).arg(++serial))
            .toStdString();
    o.answerTimeoutMs = Zelto::Test::kHangLimitMs;
    o.stderrPath = dir.filePath(QStringLiteral("stderr.txt")).toStdString();
    o.fileSizeLimit = setup.fileSizeLimit;
    HostEmulator host(o);
    host.document = document;
    host.title = "picture.tif";
    std::string error;
    if (!host.create(&error)) {
        ADD_FAILURE() << error;
        return run;
    }
    const HostEmulator::FilterRun started = host.runFilter(ZELTO_VERDALINE_PATH, dir.path().toStdString(), env);
    run.replied = started.result.has_value();
    run.result = started.result.value_or(run.result);
    run.ms = started.ms;
    run.cpuSec = processorSeconds(host.slavePid());
    if (run.replied) {
        QElapsedTimer toExit;
        toExit.start();
        host.finish();
        run.exitStatus = host.waitExit(Zelto::Test::kHangLimitMs);
        run.exitMs = toExit.elapsed();
    }
    if (run.exitStatus < 0 && host.slavePid() > 0)
        ::kill(host.slavePid(), SIGKILL); // a Start that never ends
    for (const Event& e : host.transcript)
        if (e.fromSlave && e.code == S2M_SetRectData)
            ++run.writes;
    run.output = host.output;
    for (const char* name : {"stderr.txt", "app.log"}) {
        QFile f(dir.filePath(QLatin1String(name)));
        if (f.open(QIODevice::ReadOnly))
            run.log += "--- " + std::string(name) + "\n" + f.readAll().right(3000).toStdString();
    }
    QFile stored(dir.filePath(QStringLiteral("home/.config/ZELTO/Verdaline.conf")));
    if (stored.open(QIODevice::ReadOnly))
        run.settingsAfter = stored.readAll();
    return run;
}

ApplyRun applyUnattended(const HostDocument& document, int effect)
{
    return applyUnattendedWith(document, effect, RunSetup());
}

// Every Start ends within the limit, applies (result 0) and writes the whole
// picture back.
void expectApplied(const ApplyRun& run, const HostDocument& document)
{
    ASSERT_TRUE(run.replied) << "Start did not end within " << Zelto::Test::kHangLimitMs / 1000 << " s\n"
                             << run.log;
    EXPECT_GE(run.cpuSec, 0.0) << "the program's processor time could not be read";
    EXPECT_LT(run.cpuSec, kWorkLimitSec) << "Start took " << run.ms << " ms";
    EXPECT_EQ(run.result, 0) << run.log;
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_GT(run.writes, 0) << "written back";
    EXPECT_EQ(run.output.data.size(), document.data.size());
}

// The samples of rows [top, bottom) that differ between two documents.
size_t changedSamples(const HostDocument& a, const HostDocument& b, int top, int bottom)
{
    const size_t row = size_t(a.width) * size_t(a.planes()) * a.sampleSize();
    size_t n = 0;
    for (size_t i = size_t(top) * row; i < size_t(bottom) * row && i < a.data.size(); i += a.sampleSize())
        n += std::memcmp(&a.data[i], &b.data[i], a.sampleSize()) != 0 ? 1 : 0;
    return n;
}

// A test name's part: spaces become underscores.
std::string namePart(std::string name)
{
    for (char& c : name)
        if (c == ' ')
            c = '_';
    return name;
}

class UnattendedApply : public ::testing::TestWithParam<std::tuple<Effect, Mode>> {
protected:
    const Effect& effect() const { return std::get<0>(GetParam()); }
    const Mode& mode() const { return std::get<1>(GetParam()); }
};

std::string paramName(const ::testing::TestParamInfo<std::tuple<Effect, Mode>>& info)
{
    return namePart(std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name);
}

// Runs side by side: the programs wait on their hosts much of the time.
// Each has its own exchange file and settings.
std::vector<ApplyRun> applyAll(const std::vector<HostDocument>& docs, int effect)
{
    std::vector<std::future<ApplyRun>> pending;
    for (const HostDocument& doc : docs)
        pending.push_back(std::async(std::launch::async, applyUnattended, std::cref(doc), effect));
    std::vector<ApplyRun> runs;
    for (auto& p : pending)
        runs.push_back(p.get());
    return runs;
}

void printTime(const Effect& effect, const char* mode, const HostDocument& doc, const ApplyRun& run)
{
    std::printf("%-10s %-6s %5d x %-3d %6lld ms %6.2f s processor\n", effect.name, mode, doc.width, doc.height,
                static_cast<long long>(run.ms), run.cpuSec);
}

} // namespace

// Tiny pictures and a small one. On one, two or three pixels the rainbow has
// no bow to draw, and the water and the snow draw nothing either: the host
// gets its own picture back, also in CMYK and 16-bit grey, whose samples a
// trip through the RGB document would alter.
TEST_P(UnattendedApply, EndsOnSmallPictures)
{
    std::vector<Size> sizes = {{1, 1}, {3, 1}, {1, 3}, {64, 48}};
    if (effect().id == kRainbow)
        sizes.push_back({2, 2});
    std::vector<HostDocument> docs;
    for (const Size& s : sizes)
        docs.push_back(HostDocument::patterned(mode().mode, s.width, s.height));
    const std::vector<ApplyRun> runs = applyAll(docs, effect().id);
    for (size_t i = 0; i < docs.size(); ++i) {
        const HostDocument& doc = docs[i];
        const ApplyRun& run = runs[i];
        SCOPED_TRACE(std::to_string(doc.width) + " x " + std::to_string(doc.height));
        printTime(effect(), mode().name, doc, run);
        expectApplied(run, doc);
        const int pixels = doc.width * doc.height;
        const bool drawsNothing = (effect().id == kRainbow && pixels <= 4) ||
                                  (pixels <= 3 && (effect().id == kWater || effect().id == kSnow));
        if (drawsNothing) {
            EXPECT_TRUE(run.output.data == doc.data) << "the picture comes back as it went";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Matrix, UnattendedApply,
                         ::testing::Combine(::testing::ValuesIn(kEffects), ::testing::ValuesIn(kModes)), paramName);

// A picture 30001 pixels wide and 3 high, in the three modes: every effect
// ends in good time.
class UnattendedApplyWide : public ::testing::TestWithParam<Effect> {};

TEST_P(UnattendedApplyWide, EndsOnAVeryWidePicture)
{
    const Effect& effect = GetParam();
    std::vector<HostDocument> docs;
    for (const Mode& m : kModes)
        docs.push_back(HostDocument::patterned(m.mode, 30001, 3));
    const std::vector<ApplyRun> runs = applyAll(docs, effect.id);
    for (size_t i = 0; i < docs.size(); ++i) {
        SCOPED_TRACE(kModes[i].name);
        printTime(effect, kModes[i].name, docs[i], runs[i]);
        expectApplied(runs[i], docs[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Matrix, UnattendedApplyWide, ::testing::ValuesIn(kEffects),
                         [](const ::testing::TestParamInfo<Effect>& info) { return namePart(info.param.name); });

// The rainbow draws an arch across the middle rows of a tall picture and
// leaves the rows far above and below it alone: there every sample the host
// gets back is its own, in every mode and depth, while inside the band the
// bow shows.
TEST(UnattendedApplyBand, UntouchedRowsKeepTheHostsSamplesInEveryMode)
{
    // 40 x 120: the default bow spans 30 pixels, from (5, 67.5) over (20, 52.5)
    // to (35, 67.5), some 6 pixels wide; rows 0..29 and 90..119 lie far from it.
    const struct {
        int16_t mode;
        const char* name;
    } modes[] = {{3, "RGB 8-bit"},    {11, "RGB 16-bit"}, {1, "grey 8-bit"},
                 {10, "grey 16-bit"}, {4, "CMYK 8-bit"},  {13, "CMYK 16-bit"}};
    std::vector<HostDocument> docs;
    for (const auto& m : modes)
        docs.push_back(HostDocument::patterned(m.mode, 40, 120));
    const std::vector<ApplyRun> runs = applyAll(docs, kRainbow);
    for (size_t i = 0; i < docs.size(); ++i) {
        SCOPED_TRACE(modes[i].name);
        const HostDocument& doc = docs[i];
        const ApplyRun& run = runs[i];
        expectApplied(run, doc);
        if (run.output.data.size() != doc.data.size())
            continue;
        EXPECT_EQ(changedSamples(doc, run.output, 0, 30), 0u) << "above the bow";
        EXPECT_EQ(changedSamples(doc, run.output, 90, 120), 0u) << "below the bow";
        EXPECT_GT(changedSamples(doc, run.output, 45, 75), 40u * 2) << "the bow is there";
    }
}

// Started under a file-size limit below the size of its settings file (a
// host or shell may pass one on), the program still answers Start and ends
// normally: the settings it cannot write are logged as not saved, and the
// old file stays as it was.
TEST(UnattendedApplyLimits, AFileSizeLimitBelowTheSettingsFileFailsTheWriteNotTheProgram)
{
    RunSetup setup;
    setup.moreSettings = "\n[Padding]\nfill=" + QByteArray(20000, 'x') + "\n";
    setup.fileSizeLimit = 16 * 1024;
    const HostDocument doc = HostDocument::patterned(3, 64, 48);
    const ApplyRun run = applyUnattendedWith(doc, 1, setup);
    ASSERT_TRUE(run.replied) << "Start was not answered\n" << run.log;
    EXPECT_EQ(run.result, 0) << run.log;
    EXPECT_EQ(run.exitStatus, 0) << "153 is the limit's signal\n" << run.log;
    EXPECT_NE(run.log.find("Settings not saved"), std::string::npos) << run.log;
    EXPECT_TRUE(run.settingsAfter.endsWith(QByteArray(20000, 'x') + "\n")) << "the old settings file stays";
}

// A settings file far larger than any the program writes (hundreds of
// megabytes of one could not be held) is neither read nor written over: the
// program starts on its defaults, applies, answers Start and ends normally,
// the log says the settings were not read and not saved, and the file stays
// as it was.
TEST(UnattendedApplyLimits, ASettingsFileTooLargeToHoldIsLeftAsItIsAndStartIsAnswered)
{
    RunSetup setup;
    setup.moreSettings = "\n[Padding]\nfill=" + QByteArray(16 << 20, 'x') + "\n";
    const HostDocument doc = HostDocument::patterned(3, 64, 48);
    const ApplyRun run = applyUnattendedWith(doc, 1, setup);
    expectApplied(run, doc);
    EXPECT_NE(run.log.find("Settings not read:"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("more than the 16777216 a settings file may be"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("Settings not saved: Error writing"), std::string::npos) << run.log;
    EXPECT_TRUE(run.settingsAfter == "[General]\nEffect=1\nNoInternet=true\n" + setup.moreSettings)
        << "the settings file stays";
}

// Another program holds the settings file's lock and never lets it go: the
// program waits for it once, applies, answers Start within a few seconds of
// that wait and ends soon after, the failure logged once; the file stays.
TEST(UnattendedApplyLimits, ASettingsLockNeverLetGoCostsOneWaitAndOneLogLine)
{
    RunSetup setup;
    setup.settingsLockHeld = true;
    const HostDocument doc = HostDocument::patterned(3, 64, 48);
    const ApplyRun run = applyUnattendedWith(doc, 1, setup);
    expectApplied(run, doc);
    // The one wait is five seconds; the rest is the run itself.
    EXPECT_LT(run.ms, 5000 + 10000) << run.log;
    EXPECT_LT(run.exitMs, 5000) << "no further waits once Start is answered\n" << run.log;
    // The program's log file (the same lines also reach its error output).
    const size_t logFile = run.log.find("--- app.log");
    ASSERT_NE(logFile, std::string::npos) << run.log;
    size_t lines = 0;
    for (size_t at = run.log.find("Settings not saved", logFile); at != std::string::npos;
         at = run.log.find("Settings not saved", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << run.log;
    EXPECT_NE(run.log.find("held it for 5 s"), std::string::npos) << run.log;
    EXPECT_TRUE(run.settingsAfter == "[General]\nEffect=1\nNoInternet=true\n") << "the settings file stays";
}
