#pragma once
// Renders thumbnails of layers, masks, extra channels and the document on a
// low-priority worker: newest job first, jobs whose document or subject went
// away are dropped, repeated requests for one subject collapse into one
// queued job, and each finished picture goes back to the GUI thread (tag 0).

#include "datastorage/PixelPlane.h"
#include "document/model/DocumentData.h"
#include "document/model/WorkJob.h"

#include <QImage>
#include <QPointer>
#include <QString>

#include <atomic>
#include <memory>
#include <vector>

namespace Zelto {
namespace Document {

// A thumbnail rendered for one object version, handed back to the GUI
// thread by the thumbnail renderer.
struct ThumbnailJob
{
    int kind = 0; // 0 content, 1 mask, 2 extra channel
    QPointer<DocumentData> document;
    QPointer<QObject> object; // the layer (root group for the document) or extra channel
    DataStorage::PixelPlane::ptr_t plane;
    QPoint offset;
    QString key;
    QImage image;
    // The document's size, taken on the GUI thread when the job is queued.
    QSize documentSize;
};

// The receiver of finished jobs (tag 0, the job) holds a SlotHandOver on the
// job while it reads it (ThreadHandOver.h).
class ThumbnailThread : public WorkJobContext
{
public:
    static constexpr int kPictureSize = 256;
    static constexpr unsigned long kPauseMs = 100;

    ~ThumbnailThread() override;

    // Queued jobs, oldest first (tests).
    std::size_t queuedJobs() const { return m_jobs.size(); }

protected:
    void acceptJob(const void* data) override;
    bool prepareJob() override;
    void executeJob() override;

private:
    // Guarded by the job mutex; jobs live on the heap, so the one being
    // rendered stays put while others are queued.
    std::vector<std::unique_ptr<ThumbnailJob>> m_jobs;
    // The job prepareJob chose; only the worker touches it until the next
    // prepareJob, and acceptJob never merges into it.
    ThumbnailJob* m_current = nullptr;
    std::atomic<std::size_t> m_queued{0};
};

// The picture of a job: the plane (placed into a document-sized plane at a
// non-zero offset) at most 256 on its longer side, or the placeholder (256 x
// 256: opaque black, transparent white for content).
QImage renderThumbnail(const ThumbnailJob& job);

} // namespace Document
} // namespace Zelto
