// The thumbnail thread: merging of queued jobs, newest first, dropped jobs,
// placeholders, placement at an offset, and the job being rendered kept
// apart from newer requests.
#include "SceneTestSupport.h"

#include "document/model/ThreadHandOver.h"
#include "document/scene/ThumbnailThread.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace SceneTest;

namespace {

struct Delivery
{
    int kind;
    QObject* object;
    QImage image;
};

// Receives finished jobs on the GUI thread; `during` runs while the worker
// waits for the first delivery.
class Receiver : public QObject
{
    Q_OBJECT
public:
    std::vector<Delivery> got;
    std::function<void()> during;

public slots:
    void finished(int, const void* data)
    {
        const SlotHandOver handOver(data);
        const auto& job = *static_cast<const ThumbnailJob*>(data);
        got.push_back({job.kind, job.object.data(), job.image});
        if (during) {
            auto f = std::move(during);
            during = nullptr;
            f();
        }
    }
};

// A thumbnail thread whose finished jobs land in a list.
struct Thumbnails
{
    Thumbnails() { thread.startThread(&receiver, SLOT(finished(int, const void*)), false, QThread::LowPriority); }
    void queue(int kind, DocumentData* doc, QObject* subject, const PixelPlane::ptr_t& plane, QPoint offset = QPoint())
    {
        ThumbnailJob job;
        job.kind = kind;
        job.document = doc;
        job.object = subject;
        job.plane = plane;
        job.offset = offset;
        thread.startJob(&job);
    }
    bool waitFor(std::size_t n)
    {
        return pumpUntil([&] { return got.size() >= n && !thread.isBusy(); });
    }

    Receiver receiver;
    ThumbnailThread thread;
    std::vector<Delivery>& got = receiver.got;
    std::function<void()>& during = receiver.during;
};

QRgb centre(const QImage& image)
{
    return image.pixel(image.width() / 2, image.height() / 2);
}

PixelPlane::ptr_t solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    PixelPlane::ptr_t p(new PixelPlane(0x201Cu, DataStorage::ElemU8, QSize(w, h)));
    const std::uint8_t v[4] = {r, g, b, 255};
    for (std::uint32_t k = 0; k < 4; ++k)
        p->channelRW(k < 3 ? 2 + k : 13)->fillRect(p->rect(), &v[k]);
    return p;
}

} // namespace

TEST(ThumbnailThread, RepeatedRequestsForOneSubjectRenderTheLatestPixelsOnce)
{
    DocumentData::ptr_t doc = document(QSize(100, 100), {});
    Layer::ptr_t layer = raster(1, QRect(0, 0, 100, 100), Colour{0, 0, 0, 255});
    Thumbnails t;
    t.queue(0, doc.get(), layer.get(), solid(100, 100, 255, 0, 0));
    t.queue(0, doc.get(), layer.get(), solid(100, 100, 0, 0, 255));
    EXPECT_EQ(t.thread.queuedJobs(), 1u);
    t.thread.setActive(true);
    ASSERT_TRUE(t.waitFor(1));
    ASSERT_EQ(t.got.size(), 1u);
    EXPECT_EQ(qBlue(centre(t.got[0].image)), 255);
    EXPECT_EQ(qRed(centre(t.got[0].image)), 0);
}

TEST(ThumbnailThread, NewestFirstDeadJobsDroppedPauseBetweenJobs)
{
    DocumentData::ptr_t doc = document(QSize(100, 100), {});
    std::vector<Layer::ptr_t> layers;
    for (std::uint32_t id = 1; id <= 4; ++id)
        layers.push_back(raster(id, QRect(0, 0, 10, 10), Colour{0, 0, 0, 255}));
    Thumbnails t;
    for (const Layer::ptr_t& l : layers)
        t.queue(0, doc.get(), l.get(), solid(10, 10, 9, 9, 9));
    QObject* gone = layers[2].get();
    layers[2].reset(); // deleted before it is rendered
    QElapsedTimer clock;
    clock.start();
    t.thread.setActive(true);
    ASSERT_TRUE(t.waitFor(3));
    const qint64 elapsed = clock.elapsed();
    ASSERT_EQ(t.got.size(), 3u);
    EXPECT_EQ(t.got[0].object, layers[3].get());
    EXPECT_EQ(t.got[1].object, layers[1].get());
    EXPECT_EQ(t.got[2].object, layers[0].get());
    for (const Delivery& d : t.got)
        EXPECT_NE(d.object, gone);
    // Pauses after the first two of three.
    EXPECT_GE(elapsed, 200);

    Thumbnails single;
    single.queue(0, doc.get(), layers[0].get(), solid(10, 10, 9, 9, 9));
    clock.restart();
    single.thread.setActive(true);
    ASSERT_TRUE(single.waitFor(1));
    // A lone job waits for no pause; the bound leaves room for a loaded
    // machine while staying below the two pauses of the three jobs above.
    EXPECT_LT(clock.elapsed(), 2 * qint64(ThumbnailThread::kPauseMs));
}

TEST(ThumbnailThread, EmptyPlanesGivePlaceholders)
{
    DocumentData::ptr_t doc = document(QSize(100, 100), {});
    Layer::ptr_t layer = raster(1, QRect(0, 0, 10, 10), Colour{0, 0, 0, 255});
    struct Case
    {
        int kind;
        QRgb pixel;
    };
    for (const Case& c : {Case{1, 0xFF000000u}, Case{0, 0x00FFFFFFu}, Case{2, 0xFF000000u}}) {
        Thumbnails t;
        t.queue(c.kind, doc.get(), layer.get(), PixelPlane::ptr_t(new PixelPlane));
        t.thread.setActive(true);
        ASSERT_TRUE(t.waitFor(1));
        EXPECT_EQ(t.got[0].image.size(), QSize(256, 256));
        EXPECT_EQ(t.got[0].image.pixel(5, 5), c.pixel) << c.kind;
    }
}

TEST(ThumbnailThread, OffsetPlacesThePlaneInTheDocument)
{
    DocumentData::ptr_t doc = document(QSize(400, 200), {});
    Layer::ptr_t layer = raster(1, QRect(0, 0, 10, 10), Colour{0, 0, 0, 255});
    Thumbnails t;
    t.queue(0, doc.get(), layer.get(), solid(100, 100, 255, 0, 0), QPoint(0, 0));
    t.thread.setActive(true);
    ASSERT_TRUE(t.waitFor(1));
    EXPECT_EQ(t.got[0].image.width(), t.got[0].image.height());

    Thumbnails placed;
    placed.queue(0, doc.get(), layer.get(), solid(100, 100, 255, 0, 0), QPoint(300, 100));
    placed.thread.setActive(true);
    ASSERT_TRUE(placed.waitFor(1));
    const QImage& image = placed.got[0].image;
    ASSERT_EQ(image.size(), QSize(256, 128));
    EXPECT_EQ(qAlpha(image.pixel(10, 10)), 0);
    EXPECT_EQ(qRed(image.pixel(240, 100)), 255);
}

TEST(ThumbnailThread, ARequestWhileItsSubjectRendersIsQueuedAnew)
{
    DocumentData::ptr_t doc = document(QSize(100, 100), {});
    Layer::ptr_t layer = raster(1, QRect(0, 0, 10, 10), Colour{0, 0, 0, 255});
    Thumbnails t;
    t.during = [&] { t.queue(0, doc.get(), layer.get(), solid(50, 50, 0, 0, 255)); };
    t.queue(0, doc.get(), layer.get(), solid(50, 50, 255, 0, 0));
    t.thread.setActive(true);
    ASSERT_TRUE(t.waitFor(2));
    ASSERT_EQ(t.got.size(), 2u);
    EXPECT_EQ(qRed(centre(t.got[0].image)), 255);
    EXPECT_EQ(qBlue(centre(t.got[1].image)), 255);
}

#include "test_scene_thumbnails.moc"
