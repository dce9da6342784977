#pragma once
// Shared helpers of the effect-framework tests: message capture and small
// plane builders (those of the document tests) and the artifacts directory.
// The main of every test creates a QApplication on the offscreen platform.

#include "support/PlanesAndMessages.h"

#include "datastorage/ProgressData.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QImage>
#include <QString>

#include <atomic>
#include <cstdint>
#include <ctime>

#include <pthread.h>

namespace FiltersTest {

using ZeltoTest::MessageCapture;
using ZeltoTest::makePlane;
using ZeltoTest::pixelAt;

// Directory for pictures a person should look at (build/artifacts).
QString artifactsDir();

// The image saved as PNG.
QByteArray pngOf(const QImage& image);

// The processor time of the thread that started it, readable from any
// thread: the work a render did, whatever else the machine is running.
class ThreadWorkClock
{
public:
    void start()
    {
        pthread_getcpuclockid(pthread_self(), &m_id);
        m_start = now();
    }
    qint64 nsecsElapsed() const { return now() - m_start; }

private:
    qint64 now() const
    {
        timespec t{};
        clock_gettime(m_id, &t);
        return qint64(t.tv_sec) * 1000000000LL + qint64(t.tv_nsec);
    }
    clockid_t m_id = CLOCK_THREAD_CPUTIME_ID;
    qint64 m_start = 0;
};

// A small grey PNG whose header claims side x side pixels (the header's
// checksum fixed up), for readers that must refuse it by its header.
QByteArray pngClaimingSize(int side);

// Progress data that cancels once: at its n-th step, or at the first step
// after a given time on its clock (started by the caller), and notes when.
// Steps may come from several workers at once.
class CancelOnce : public Zelto::DataStorage::ProgressData
{
public:
    std::int64_t atStep = -1;
    qint64 afterNs = -1;
    std::atomic<std::int64_t> steps{0};
    ThreadWorkClock clock; // the work of the thread that starts it, not wall time
    std::atomic<qint64> cancelledNs{-1};
    void step(std::int32_t n) override
    {
        ProgressData::step(n);
        const std::int64_t done = steps.fetch_add(n) + n;
        const qint64 now = clock.nsecsElapsed();
        qint64 unset = -1;
        if (((atStep >= 0 && done >= atStep) || (afterNs >= 0 && now >= afterNs)) &&
            cancelledNs.compare_exchange_strong(unset, now))
            setCanceled(true);
    }
    void step() override { step(1); }
    // Nanoseconds from the cancel to now.
    qint64 sinceCancelNs() const { return clock.nsecsElapsed() - cancelledNs.load(); }
};

} // namespace FiltersTest
