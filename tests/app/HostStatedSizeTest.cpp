// A host whose records state a bigger document than the picture it sends,
// played through the host emulator against the driven build of the program
// with the memory of a 23 GB machine: a size the program cannot hold is
// refused at once, before any plane is asked for, as any image that cannot
// be loaded (the load error, Start answered with the user's cancel) and with
// a critical log line naming the size and what it needs; very wide and very
// tall pictures it can hold still come back whole.

#include "RPC/RpcProtocol.h"
#include "tools/HostEmulator.h"
#include "support/UnattendedProgram.h"
#include "support/Waits.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace Zelto::HostEmu;
using namespace Zelto::RPC;

namespace {

// The machine the sizes were first tried on, whatever this one has.
constexpr const char* kMemoryBytes = "25270341632";

// How long a refusal may take from the program's start, on a loaded machine;
// without the check the worst of these sizes gave no answer in 900 s.
constexpr qint64 kRefusalLimitMs = 60 * 1000;

struct SizedRun {
    bool replied = false;
    int16_t result = 1;
    qint64 ms = 0; // from the program's start to Start's answer
    int exitStatus = -1;
    int rectRequests = 0; // GetRectData calls
    uint64_t bytesAskedPastPicture = 0;
    HostDocument output;
    QString stderrText, log;
};

// Start with the unattended Apply on the picture; the records state the
// given size instead of the picture's own when one is given.
SizedRun startWith(const HostDocument& picture, std::optional<std::pair<int32_t, int32_t>> stated, int answerMs)
{
    SizedRun run;
    QTemporaryDir dir;
    // The clouds decline on a picture without strokes: the unattended Apply
    // hands the host's own samples back.
    std::vector<std::string> env = Zelto::Test::unattendedEnvironment(dir.filePath(QStringLiteral("home")),
                                                                      "[General]\nEffect=4\nNoInternet=true\n");
    if (env.empty())
        return run;
    env.push_back("ZELTO_DRIVE=apply");
    env.push_back("ZELTO_DRIVE_REPORT=" + dir.filePath(QStringLiteral("report.json")).toStdString());
    env.push_back(std::string("ZELTO_DRIVE_MEMORY=") + kMemoryBytes);

    Options o;
    o.exchangePath = dir.filePath(QStringLiteral("exchange-%1").arg(QCoreApplication::applicationPid())).toStdString();
    o.answerTimeoutMs = answerMs;
    o.stderrPath = dir.filePath(QStringLiteral("stderr.txt")).toStdString();
    HostEmulator host(o);
    host.document = picture;
    if (stated)
        host.stateDocumentSize(stated->first, stated->second);
    std::string error;
    if (!host.create(&error)) {
        ADD_FAILURE() << error;
        return run;
    }
    const HostEmulator::FilterRun started = host.runFilter(ZELTO_DRIVEN_PATH, dir.path().toStdString(), env);
    run.replied = started.result.has_value();
    run.result = started.result.value_or(run.result);
    run.ms = started.ms;
    if (run.replied) {
        host.finish();
        run.exitStatus = host.waitExit(Zelto::Test::kHangLimitMs);
    }
    for (const Event& e : host.transcript)
        if (e.fromSlave && e.code == S2M_GetRectData)
            ++run.rectRequests;
    run.bytesAskedPastPicture = host.bytesAskedPastPicture;
    run.output = host.output;
    QFile err(dir.filePath(QStringLiteral("stderr.txt")));
    if (err.open(QIODevice::ReadOnly))
        run.stderrText = QString::fromUtf8(err.readAll());
    QFile log(dir.filePath(QStringLiteral("app.log")));
    if (log.open(QIODevice::ReadOnly))
        run.log = QString::fromUtf8(log.readAll());
    return run;
}

// The peak resident memory of the biggest child process ended so far.
long childPeakKiB()
{
    rusage usage{};
    return ::getrusage(RUSAGE_CHILDREN, &usage) == 0 ? usage.ru_maxrss : -1;
}

} // namespace

TEST(HostStatedSize, SizesTheProgramCannotHoldAreRefusedAtOnce)
{
    const struct {
        int32_t width, height;
        int16_t mode;
    } cases[] = {
        {3, 2147483647, 3},          // a side past what a channel addresses
        {2147483647, 48, 3},         //
        {2147483647, 96, 3},         //
        {2147483647, 2147483647, 3}, // and a need past 64 bits
        {30001, 30001, 13},          // CMYK 16-bit: more than the machine's memory
    };
    for (const auto& c : cases) {
        const QString size = QStringLiteral("%1 x %2").arg(c.width).arg(c.height);
        SCOPED_TRACE(size.toStdString() + " in mode " + std::to_string(c.mode));
        const HostDocument picture = HostDocument::patterned(c.mode, 64, 48);
        const SizedRun run = startWith(picture, std::make_pair(c.width, c.height), kRefusalLimitMs + 30000);
        if (!run.replied) {
            ADD_FAILURE() << "no answer within " << run.ms / 1000 << " s\n" << run.log.right(3000).toStdString();
            continue;
        }
        std::printf("%s in mode %d: refused in %lld ms\n", qPrintable(size), int(c.mode),
                    static_cast<long long>(run.ms));
        EXPECT_LT(run.ms, kRefusalLimitMs);
        EXPECT_EQ(run.result, -128);
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_EQ(run.rectRequests, 0) << "refused before any plane is asked for";
        EXPECT_EQ(run.bytesAskedPastPicture, 0u);
        EXPECT_TRUE(run.stderrText.contains(QStringLiteral("Error loading image data from host application")))
            << run.stderrText.toStdString();
        const QRegularExpression line(QStringLiteral("\\[crt\\][^\\n]* %1 pixels[^\\n]* needs (more than )?\\d+ bytes")
                                          .arg(QRegularExpression::escape(size)));
        EXPECT_TRUE(line.match(run.log).hasMatch()) << run.log.right(3000).toStdString();
    }
    // Nothing of the stated size was ever allocated: the programs stayed
    // small (before the check, some grew to 6.8 GB).
    const long peak = childPeakKiB();
    std::printf("peak resident memory of the refusing programs: %ld KiB\n", peak);
    EXPECT_GT(peak, 0);
    EXPECT_LT(peak, 1024L * 1024L);
}

TEST(HostStatedSize, VeryWideAndVeryTallPicturesComeBackWhole)
{
    for (const auto& [width, height] : {std::make_pair(30001, 3), std::make_pair(3, 30001)}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        const HostDocument picture = HostDocument::patterned(3, width, height);
        const SizedRun run = startWith(picture, std::nullopt, Zelto::Test::kHangLimitMs);
        ASSERT_TRUE(run.replied) << run.log.right(3000).toStdString();
        EXPECT_EQ(run.result, 0) << run.log.right(3000).toStdString();
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_GT(run.rectRequests, 0);
        EXPECT_EQ(run.bytesAskedPastPicture, 0u) << "nothing read past the picture";
        EXPECT_TRUE(run.output.data == picture.data) << "the host's own samples, every one";
    }
}
