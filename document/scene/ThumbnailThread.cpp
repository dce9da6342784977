#include "document/scene/ThumbnailThread.h"

#include "cmm/PlaneConversion.h"
#include "datastorage/region/QtImage.h"
#include "document/model/ThreadHandOver.h"

#include <QThread>

namespace Zelto {
namespace Document {

using DataStorage::PixelPlane;

namespace {

constexpr QRgb kOpaqueBlack = 0xFF000000;
constexpr QRgb kTransparentWhite = 0x00FFFFFF;

bool sameSubject(const ThumbnailJob& a, const ThumbnailJob& b)
{
    return a.kind == b.kind && b.document && a.document.data() == b.document.data() &&
           a.object.data() == b.object.data();
}

} // namespace

QImage renderThumbnail(const ThumbnailJob& job)
{
    QImage image;
    bool made = false;
    if (job.plane && job.plane->width() >= 1 && job.plane->height() >= 1) {
        PixelPlane::ptr_t plane = job.plane;
        if (!job.offset.isNull() && !job.documentSize.isEmpty()) {
            PixelPlane::ptr_t placed(new PixelPlane(plane->channelMask(DataStorage::kAllChannelsMask),
                                                    plane->commonType(), job.documentSize, plane->profile()));
            DataStorage::convertPlane(*placed, *plane, plane->rect(), job.offset);
            plane = placed;
        }
        made = DataStorage::RegionOps::planeThumbnail(image, *plane, ThumbnailThread::kPictureSize);
    }
    if (!made) {
        image = QImage(ThumbnailThread::kPictureSize, ThumbnailThread::kPictureSize, QImage::Format_ARGB32);
        image.fill(job.kind == 0 ? kTransparentWhite : kOpaqueBlack);
    }
    return image;
}

ThumbnailThread::~ThumbnailThread()
{
    stopThread();
}

void ThumbnailThread::acceptJob(const void* data)
{
    const auto& job = *static_cast<const ThumbnailJob*>(data);
    for (const std::unique_ptr<ThumbnailJob>& queued : m_jobs) {
        // The job being rendered is never changed under the worker; a newer
        // request for its subject queues a job of its own.
        if (queued.get() == m_current)
            continue;
        if (sameSubject(*queued, job)) {
            queued->plane = job.plane;
            return;
        }
    }
    auto copy = std::make_unique<ThumbnailJob>(job);
    if (DocumentData* d = job.document.data())
        copy->documentSize = d->size();
    m_jobs.push_back(std::move(copy));
    m_queued.store(m_jobs.size(), std::memory_order_relaxed);
}

bool ThumbnailThread::prepareJob()
{
    m_current = nullptr;
    for (int i = int(m_jobs.size()) - 1; i >= 0; --i) {
        ThumbnailJob& j = *m_jobs[std::size_t(i)];
        if (j.document && j.object) {
            m_current = &j;
            m_jobs.resize(std::size_t(i) + 1);
            m_queued.store(m_jobs.size(), std::memory_order_relaxed);
            return true;
        }
    }
    m_jobs.clear();
    m_queued.store(0, std::memory_order_relaxed);
    return false;
}

void ThumbnailThread::executeJob()
{
    ThumbnailJob* job = m_current;
    if (!job)
        return;
    job->image = renderThumbnail(*job);
    handOverRelease(job);
    emitToGUI(0, job);
    handOverAcquire(job);
    // Released references make the next prepareJob drop the job.
    job->document = nullptr;
    job->object = nullptr;
    if (m_queued.load(std::memory_order_relaxed) > 1)
        QThread::msleep(kPauseMs);
}

} // namespace Document
} // namespace Zelto
