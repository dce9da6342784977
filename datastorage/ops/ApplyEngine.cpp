#include "datastorage/ops/ApplyEngine.h"

#include "datastorage/ElementConvert.h"
#include "datastorage/ops/TileFetch.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>

namespace Zelto {
namespace DataStorage {

namespace Ops {

void splitAtSourceTiles(const Rect& p, const Rect& bounds, const int* offsetX, const int* offsetY,
                        int inputs, std::vector<Rect>& out)
{
    Rect piece = p;
    for (int j = 0; j < inputs && !piece.isEmpty(); ++j)
    {
        // The input cell holding the piece's top-left corner, in result coordinates.
        const int cx = ((piece.left + offsetX[j]) & ~(kTileSide - 1)) - offsetX[j];
        const int cy = ((piece.top + offsetY[j]) & ~(kTileSide - 1)) - offsetY[j];
        piece = piece.intersected(Rect(cx, cy, cx + kTileSide, cy + kTileSide)).intersected(bounds);
    }
    if (piece.isEmpty())
        return;
    out.push_back(piece);
    // The piece holds p's top-left corner: what is left is the band to its
    // right and the band below, split again in that order.
    Rect rest[4];
    const int n = rectSubtract(p, piece, rest);
    for (int i = 0; i < n; ++i)
        splitAtSourceTiles(rest[i], bounds, offsetX, offsetY, inputs, out);
}

} // namespace Ops

namespace {

constexpr int kMaxInputs = 5;
// Whole tiles computed back to back before their write accesses end.
constexpr int kBatch = 8;
static_assert(kMaxInputs <= TileFetch::kMaxInputs, "every input fits the fetch plan");
} // namespace

__thread TileFetch tTileFetch = {};

namespace {

[[noreturn]] void typeMismatch(int operand, int channelType, int operatorType)
{
    qFatal("Different type of argument%d ( DataChannel: %d, Function: %d )\n", operand, channelType,
           operatorType);
}

int32_t classifyK(BaseDataProcessing* op, int k, const void* const* u)
{
    switch (k)
    {
    case 1: return op->classifyTile(u[0]);
    case 2: return op->classifyTile(u[0], u[1]);
    case 3: return op->classifyTile(u[0], u[1], u[2]);
    case 4: return op->classifyTile(u[0], u[1], u[2], u[3]);
    default: return op->classifyTile(u[0], u[1], u[2], u[3], u[4]);
    }
}

void processK(BaseDataProcessing* op, int k, void* dst, const void* const* s, const BlockSize* size,
              uint32_t tileIndex)
{
    switch (k)
    {
    case 1: op->processTile(dst, s[0], size, tileIndex); break;
    case 2: op->processTile(dst, s[0], s[1], size, tileIndex); break;
    case 3: op->processTile(dst, s[0], s[1], s[2], size, tileIndex); break;
    case 4: op->processTile(dst, s[0], s[1], s[2], s[3], size, tileIndex); break;
    default: op->processTile(dst, s[0], s[1], s[2], s[3], s[4], size, tileIndex); break;
    }
}

// An input tile of a visit. Inputs other than the result channel are read
// through held blocks of slots, which costs no lock or pin a tile; an input
// that is the result channel is read live, so that it sees what the visit
// wrote.
class InputTile
{
public:
    void reset(const DataChannel* channel, bool live)
    {
        m_live = live;
        m_liveAcc.reset(live ? channel : nullptr);
        m_held.reset(live ? nullptr : channel);
    }
    void switchTo(int t)
    {
        if (m_live)
            m_liveAcc.switchTo(t);
        else
            m_held.switchTo(t);
    }
    int tileNum() const { return m_live ? m_liveAcc.tileNum() : m_held.tileNum(); }
    bool isUniform() const { return m_live ? m_liveAcc.isUniform() : m_held.isUniform(); }
    const void* data() const { return m_live ? m_liveAcc.data() : m_held.data(); }

private:
    bool m_live = true;
    DataChannel::TileReadOnly m_liveAcc;
    DataChannel::BlockReader m_held;
};

// State of one apply: the operands, the work region and the input accessors
// of the current tile visit.
class Apply
{
public:
    Apply(BaseDataProcessing* op, const DataTarget& target, const DataSource* const* src, int k,
          ProgressData* progress)
        : m_op(op), m_target(target), m_res(target.channel), m_src(src), m_k(k), m_progress(progress)
    {
    }

    void run();

private:
    bool clipRegion();
    void countSteps();
    void visitTile(const Rect& rect, int tx, int ty);
    void doPiece(const Rect& piece, uint32_t tileIndex);
    void putValue(const Rect& piece, uint32_t tileIndex, bool full, const void* value);
    uint8_t* resultAt(DataChannel::TileReadWrite& w, const Rect& piece) const
    {
        return static_cast<uint8_t*>(w.data()) +
               size_t((piece.left & 63) + (piece.top & 63) * kTileSide) * m_res->elemSize();
    }
    void fillOutside();
    struct Operands;
    void finish(int32_t code, const Rect& piece, uint32_t tileIndex, const Operands& in, const void* uniformValue);
    void queue(uint32_t tileIndex, const Operands& in, int kind);
    void runBatch();
    void planNextFetch(const Operands* next, const void* nextResult, bool currentFetched);

    BaseDataProcessing* m_op;
    const DataTarget& m_target;
    DataChannel* m_res;
    const DataSource* const* m_src;
    int m_k;
    ProgressData* m_progress;

    RectSet m_q;
    Rect m_qBounds;
    bool m_clipped = false;
    bool m_aligned = true;
    bool m_needs = false;
    int m_ox[kMaxInputs] = {};
    int m_oy[kMaxInputs] = {};
    // The input accessors of the current visit: a set of its own for every
    // queued tile, so the tiles a queued job reads stay pinned until it has
    // run, and one more for the visit at hand.
    InputTile m_accSets[kBatch + 1][kMaxInputs];
    int m_set = 0;
    InputTile* m_acc = m_accSets[0];
    bool m_uniform[kMaxInputs] = {};
    std::vector<Rect> m_pieces;
    alignas(16) uint8_t m_scratch[16] = {};

    // The inputs of one piece: element pointers at its origin, uniform
    // pointers for the classifier, tile numbers and uniform flags.
    struct Operands
    {
        const void* ptr[kMaxInputs] = {};
        const void* uni[kMaxInputs] = {};
        int inTile[kMaxInputs] = {};
        bool uniform[kMaxInputs] = {};
    };
    struct Job
    {
        enum Kind { Compute, ClassifyInBatch };
        DataChannel::TileReadWrite out;
        uint32_t tileIndex = 0;
        Operands in;
        int kind = Compute;
        int32_t code = ClassifyProcess;
        int set = 0;
        alignas(16) uint8_t value[16] = {};
    };
    // A kernel's streaming stores reach memory well after it returns, and
    // the first locked instruction after it (every tile access takes one)
    // waits for them. Whole tiles that only need computing are therefore
    // queued with their accesses open and run back to back, so each tile's
    // stores drain while the next one is computed; the accesses end after
    // the batch. Only when no input reads the result channel (m_defer).
    // A queued tile whose classifier then asks for a shortcut takes it after
    // its access ended.
    bool m_defer = true;
    Job m_jobs[kBatch];
    int m_jobCount = 0;
};

void Apply::run()
{
    if (m_progress && m_progress->isCanceled())
        return;
    if (m_op->argumentType(0) != m_res->type())
        typeMismatch(0, m_res->type(), m_op->argumentType(0));
    if (m_target.region.isEmpty())
        return;
    m_q = rectsCopy(m_target.region);
    for (int j = 0; j < m_k; ++j)
        if (m_op->argumentType(uint32_t(j + 1)) != m_src[j]->channel->type())
            typeMismatch(j + 1, m_src[j]->channel->type(), m_op->argumentType(uint32_t(j + 1)));
    if (!clipRegion())
        return;

    for (int j = 0; j < m_k; ++j)
    {
        m_ox[j] = -m_src[j]->dx;
        m_oy[j] = -m_src[j]->dy;
        m_aligned = m_aligned && (m_src[j]->dx % kTileSide) == 0 && (m_src[j]->dy % kTileSide) == 0;
        m_defer = m_defer && m_src[j]->channel != m_res;
    }
    for (int j = 0; j < m_k; ++j)
        for (auto& set : m_accSets)
            set[j].reset(m_src[j]->channel, m_src[j]->channel == m_res);
    if (m_progress)
        countSteps();
    m_needs = m_op->needsClassify();
    m_pieces.reserve(size_t((m_k + 1) * (m_k + 1)));

    for (const Rect& rect : m_q.rects)
        for (int ty = rect.top >> 6; ty < (rect.bottom + 63) >> 6; ++ty)
            for (int tx = rect.left >> 6; tx < (rect.right + 63) >> 6; ++tx)
            {
                visitTile(rect, tx, ty);
                if (m_progress)
                {
                    m_progress->step();
                    if (m_progress->isCanceled())
                    {
                        runBatch();
                        return;
                    }
                }
            }
    runBatch();
    fillOutside();
}

// Clips the work region to what the result and every input cover; false
// when nothing is left.
bool Apply::clipRegion()
{
    const Rect b = rectsBoundingRect(m_q);
    Rect c(std::max(b.left, 0), std::max(b.top, 0), std::min(b.right, m_res->width()),
           std::min(b.bottom, m_res->height()));
    for (int j = 0; j < m_k; ++j)
    {
        const DataSource& s = *m_src[j];
        c = c.intersected(Rect(s.dx, s.dy, s.dx + s.channel->width(), s.dy + s.channel->height()));
    }
    if (c.isEmpty())
        return false;
    if (!(b == c))
    {
        m_clipped = true;
        std::vector<Rect> kept;
        for (const Rect& r : m_q.rects)
        {
            const Rect cut = r.intersected(c);
            if (!cut.isEmpty())
                kept.push_back(cut);
        }
        m_q.rects.swap(kept);
        m_q.boundsDirty = true;
    }
    m_qBounds = rectsBoundingRect(m_q);
    return !m_qBounds.isEmpty();
}

void Apply::countSteps()
{
    int64_t total = 0;
    for (const Rect& r : m_q.rects)
        total += int64_t((r.right + 63) / 64 - r.left / 64) * ((r.bottom + 63) / 64 - r.top / 64);
    m_progress->setStepCount(int32_t(std::min<int64_t>(std::max<int64_t>(total, 1), INT32_MAX)));
}

void Apply::visitTile(const Rect& rect, int tx, int ty)
{
    const uint32_t tileIndex = uint32_t(ty) * m_res->tilesX() + uint32_t(tx);
    // A set that no queued job holds.
    for (m_set = 0; m_set <= kBatch; ++m_set)
    {
        bool held = false;
        for (int i = 0; i < m_jobCount; ++i)
            held = held || m_jobs[i].set == m_set;
        if (!held)
            break;
    }
    m_acc = m_accSets[m_set];
    for (int j = 0; j < m_k; ++j)
    {
        m_acc[j].switchTo(-1);
        m_uniform[j] = false;
    }
    const Rect p = m_qBounds.intersected(
        Rect(tx * kTileSide, ty * kTileSide, tx * kTileSide + kTileSide, ty * kTileSide + kTileSide));
    m_pieces.clear();
    if (m_aligned)
        m_pieces.push_back(p);
    else
        Ops::splitAtSourceTiles(p, m_qBounds, m_ox, m_oy, m_k, m_pieces);
    for (const Rect& piece : m_pieces)
    {
        const Rect cut = piece.intersected(rect);
        if (!cut.isEmpty())
            doPiece(cut, tileIndex);
    }
}

void Apply::doPiece(const Rect& piece, uint32_t tileIndex)
{
    Operands in;
    bool anyUniform = false;
    for (int j = 0; j < m_k; ++j)
    {
        const DataChannel* ch = m_src[j]->channel;
        const int ix = piece.left + m_ox[j], iy = piece.top + m_oy[j];
        const int t = (iy >> 6) * int(ch->tilesX()) + (ix >> 6);
        if (m_acc[j].tileNum() == t)
            // An earlier piece of this visit may have written the result tile.
            m_uniform[j] = m_uniform[j] && ch != m_res;
        else
        {
            m_acc[j].switchTo(t);
            m_uniform[j] = m_acc[j].isUniform();
        }
        in.inTile[j] = t;
        in.uniform[j] = m_uniform[j];
        in.ptr[j] = static_cast<const uint8_t*>(m_acc[j].data()) +
                    size_t((ix & 63) + (iy & 63) * kTileSide) * ch->elemSize();
        in.uni[j] = m_uniform[j] ? in.ptr[j] : nullptr;
        anyUniform = anyUniform || m_uniform[j];
    }
    const bool full = piece.width() == kTileSide && piece.height() == kTileSide;
    const bool queueable = m_defer && full;
    if (queueable && !anyUniform)
    {
        // Without a uniform input the tile is nearly always computed; the
        // classifier, if the operator asks for it, runs when the batch does.
        queue(tileIndex, in, m_needs ? Job::ClassifyInBatch : Job::Compute);
        return;
    }
    const bool classified = anyUniform || m_needs;
    // A queued tile that is not classified again runs under the mode that
    // the last tile left: no classification may come before it.
    bool unclassifiedQueued = false;
    for (int i = 0; i < m_jobCount; ++i)
        unclassifiedQueued = unclassifiedQueued || m_jobs[i].kind == Job::Compute;
    if (classified && unclassifiedQueued)
        runBatch();
    int32_t code = classified ? classifyK(m_op, m_k, in.uni) : ClassifyProcess;
    if (queueable && code == ClassifyProcess)
    {
        // Classified again right before it runs: a classifier decides from
        // its arguments alone, and its mode lasts for one tile.
        queue(tileIndex, in, classified ? Job::ClassifyInBatch : Job::Compute);
        return;
    }
    if (m_jobCount > 0)
    {
        runBatch(); // the result channel is touched below
        if (classified)
            code = classifyK(m_op, m_k, in.uni);
    }
    finish(code, piece, tileIndex, in, nullptr);
}

// What a classification code asks for. uniformValue is the piece's value
// when the batch computed it already (code -1).
void Apply::finish(int32_t code, const Rect& piece, uint32_t tileIndex, const Operands& in,
                   const void* uniformValue)
{
    const int w = piece.width(), h = piece.height();
    const bool full = w == kTileSide && h == kTileSide;
    if (code == ClassifyLeave)
        return;
    if (code == ClassifyUniform)
    {
        if (!uniformValue)
        {
            const BlockSize one{1, 1};
            processK(m_op, m_k, m_scratch, in.ptr, &one, tileIndex);
            uniformValue = m_scratch;
        }
        putValue(piece, tileIndex, full, uniformValue);
        return;
    }
    if (code >= 1 && code <= m_k)
    {
        const int j = code - 1;
        const DataChannel* ch = m_src[j]->channel;
        if (ch == m_res && in.inTile[j] == int(tileIndex) && m_src[j]->dx == 0 && m_src[j]->dy == 0)
            return; // the piece already is input k
        if (in.uniform[j])
        {
            if (ch->type() == m_res->type())
                std::memcpy(m_scratch, in.ptr[j], ch->elemSize());
            else
                convertMemory(m_scratch, in.ptr[j], m_res->type(), ch->type(), 1);
            putValue(piece, tileIndex, full, m_scratch);
        }
        else if (full && ch->type() == m_res->type())
            m_res->shareTile(int(tileIndex), *ch, in.inTile[j]);
        else
        {
            DataChannel::TileReadWrite wr(m_res, int(tileIndex), 0);
            const int re = int(m_res->elemSize()), ce = int(ch->elemSize());
            convertMemoryStrided(resultAt(wr, piece), in.ptr[j], m_res->type(), ch->type(), w, h, re, ce,
                                 re * kTileSide, ce * kTileSide);
        }
        return;
    }
    // A full-width piece travels as one contiguous run.
    const BlockSize size = w == kTileSide ? BlockSize{kTileSide * h, 1} : BlockSize{w, h};
    DataChannel::TileReadWrite wr(m_res, int(tileIndex), 0);
    processK(m_op, m_k, resultAt(wr, piece), in.ptr, &size, tileIndex);
}

void Apply::queue(uint32_t tileIndex, const Operands& in, int kind)
{
    Job& job = m_jobs[m_jobCount++];
    job.out.reset(m_res);
    job.out.switchTo(int(tileIndex));
    job.tileIndex = tileIndex;
    job.in = in;
    job.kind = kind;
    job.set = m_set;
    if (m_jobCount == kBatch)
        runBatch();
}

void Apply::planNextFetch(const Operands* next, const void* nextResult, bool currentFetched)
{
    TileFetch& plan = tTileFetch;
    int n = 0;
    for (int j = 0; next && j < m_k; ++j)
    {
        // A uniform input is one shared value, already at hand.
        if (next->uni[j])
            continue;
        plan.base[n] = static_cast<const char*>(next->ptr[j]);
        plan.lines[n] = int32_t(m_src[j]->channel->elemSize()) * kTileSide * kTileSide / 64;
        ++n;
    }
    const int32_t resultLines = int32_t(m_res->elemSize()) * kTileSide * kTileSide / 64;
    plan.resultLines = resultLines;
    plan.resultShift = __builtin_ctz(uint32_t(resultLines));
    plan.count = n;
    plan.result = static_cast<const char*>(nextResult);
    plan.currentFetched = currentFetched;
    plan.taken = false;
}

void Apply::runBatch()
{
    if (m_jobCount == 0)
        return;
    const BlockSize run{kTileSide * kTileSide, 1};
    const BlockSize one{1, 1};
    // The bookkeeping of the tiles that the next batch opens along the row,
    // fetched while this batch computes: opening a tile waits for it, and no
    // locked instruction (which would wait for the fetches) comes before the
    // kernels below have run.
    const Job& last = m_jobs[m_jobCount - 1];
    for (int d = 1; d <= kBatch; ++d)
    {
        for (int j = 0; j < m_k; ++j)
        {
            const DataChannel* ch = m_src[j]->channel;
            const int t = last.in.inTile[j];
            if (t % int(ch->tilesX()) + d < int(ch->tilesX()))
                ch->prefetchSlot(t + d);
        }
        if (int(last.tileIndex % m_res->tilesX()) + d < int(m_res->tilesX()))
            m_res->prefetchSlot(int(last.tileIndex) + d);
    }
    bool fetched = false; // whether the current tile's inputs were fetched
    for (int i = 0; i < m_jobCount; ++i)
    {
        Job& job = m_jobs[i];
        job.code = job.kind == Job::ClassifyInBatch ? classifyK(m_op, m_k, job.in.uni) : ClassifyProcess;
        if (job.code == ClassifyProcess)
        {
            // The kernel fetches the next tile's inputs while it computes
            // (TileFetch.h); the first tile of a batch fetches its own.
            const bool more = i + 1 < m_jobCount;
            planNextFetch(more ? &m_jobs[i + 1].in : nullptr, more ? m_jobs[i + 1].out.data() : nullptr, fetched);
            processK(m_op, m_k, job.out.data(), job.in.ptr, &run, job.tileIndex);
            fetched = tTileFetch.count > 0 && tTileFetch.taken;
            tTileFetch.count = 0;
            tTileFetch.currentFetched = false;
        }
        else
        {
            fetched = false;
            if (job.code == ClassifyUniform)
                processK(m_op, m_k, job.value, job.in.ptr, &one, job.tileIndex);
        }
    }
    // Only now a locked instruction waits for the stores of the last tile.
    // Ending an access samples the tile's first and last line, which the
    // kernels' streaming stores left in memory only: fetch them all at once.
    const size_t lastLine = size_t(kTileSide) * kTileSide * m_res->elemSize() - 64;
    for (int i = 0; i < m_jobCount; ++i)
    {
        const uint8_t* data = static_cast<const uint8_t*>(m_jobs[i].out.data());
        __builtin_prefetch(data);
        __builtin_prefetch(data + lastLine);
    }
    for (int i = 0; i < m_jobCount; ++i)
    {
        Job& job = m_jobs[i];
        job.out.release();
        if (job.code != ClassifyProcess) // queued tiles are whole
            finish(job.code, m_res->tileRect(int(job.tileIndex)), job.tileIndex, job.in, job.value);
    }
    m_jobCount = 0;
}

void Apply::putValue(const Rect& piece, uint32_t tileIndex, bool full, const void* value)
{
    if (full)
    {
        m_res->resetTile(int(tileIndex), value);
        return;
    }
    DataChannel::TileReadWrite wr(m_res, int(tileIndex), 0);
    const uint32_t e = m_res->elemSize();
    fillRect(resultAt(wr, piece), value, e, piece.width(), piece.height(), size_t(e) * kTileSide);
}

void Apply::fillOutside()
{
    if (!m_clipped || !m_target.fillOutside)
        return;
    const uint8_t v8 = m_target.fillValue;
    alignas(16) uint8_t value[16] = {};
    if (m_res->type() == kTypeU8)
        value[0] = v8;
    else
        convertMemory(value, &v8, m_res->type(), kTypeU8, 1);
    RectSet rest = rectsCopy(m_target.region);
    rectsSubtract(rest, m_q);
    for (const Rect& r : rest.rects)
        m_res->fillRect(r, value);
}

void applyN(BaseDataProcessing* op, const DataTarget& target, std::initializer_list<const DataSource*> sources,
            ProgressData* progress)
{
    Apply(op, target, sources.begin(), int(sources.size()), progress).run();
}

} // namespace

void applyDataProcessing2(BaseDataProcessing* op, const DataTarget& target, const DataSource& s1,
                          ProgressData* progress)
{
    applyN(op, target, {&s1}, progress);
}

void applyDataProcessing3(BaseDataProcessing* op, const DataTarget& target, const DataSource& s1,
                          const DataSource& s2, ProgressData* progress)
{
    applyN(op, target, {&s1, &s2}, progress);
}

void applyDataProcessing4(BaseDataProcessing* op, const DataTarget& target, const DataSource& s1,
                          const DataSource& s2, const DataSource& s3, ProgressData* progress)
{
    applyN(op, target, {&s1, &s2, &s3}, progress);
}

void applyDataProcessing5(BaseDataProcessing* op, const DataTarget& target, const DataSource& s1,
                          const DataSource& s2, const DataSource& s3, const DataSource& s4,
                          ProgressData* progress)
{
    applyN(op, target, {&s1, &s2, &s3, &s4}, progress);
}

void applyDataProcessing6(BaseDataProcessing* op, const DataTarget& target, const DataSource& s1,
                          const DataSource& s2, const DataSource& s3, const DataSource& s4,
                          const DataSource& s5, ProgressData* progress)
{
    applyN(op, target, {&s1, &s2, &s3, &s4, &s5}, progress);
}

} // namespace DataStorage
} // namespace Zelto
