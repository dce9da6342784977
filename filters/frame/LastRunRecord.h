#pragma once
// An effect's last-run parameters and the work thread's copy of them.
//
// The GUI thread keeps the record: it compares the current parameters with
// it and sets it from the document. When it fills an image job (job mutex
// held) it also hands the parameters over; the work thread takes them as
// its own copy when it picks the job up (job mutex held) and renders from
// that copy alone. A cancelled render that is still running when the GUI
// thread fills the next job therefore never sees the new record, and the
// two threads never touch the same parameters without the mutex between
// them.

#include <atomic>

namespace Zelto::Document::Filters {

template <class Params>
class LastRunRecord
{
public:
    // GUI thread.
    const Params& value() const { return m_record; }
    // GUI thread: the record alone (read from the document); the next job
    // still takes what its own filling handed over.
    void set(const Params& params) { m_record = params; }
    // GUI thread while it fills an image job, job mutex held.
    void remember(const Params& params)
    {
        m_record = params;
        m_handed = params;
        m_unfinished.store(false, std::memory_order_release);
    }

    // Work thread as it picks the job up, job mutex held.
    void take()
    {
        m_job = m_handed;
        m_unfinished.store(false, std::memory_order_release);
    }
    // Work thread: what the render reads (and may clamp in place).
    Params& job() { return m_job; }
    const Params& job() const { return m_job; }
    // Work thread: the render stopped before its end, so the record no
    // longer describes the result.
    void markUnfinished() { m_unfinished.store(true, std::memory_order_release); }
    // Any thread.
    bool unfinished() const { return m_unfinished.load(std::memory_order_acquire); }

private:
    Params m_record;
    Params m_handed;
    Params m_job;
    std::atomic<bool> m_unfinished{false};
};

} // namespace Zelto::Document::Filters
