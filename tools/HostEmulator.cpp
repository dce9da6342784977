#include "tools/HostEmulator.h"

#include "RPC/RectData.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/interprocess/sync/named_semaphore.hpp>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/resource.h>
#include <unistd.h>

namespace Zelto::HostEmu {

using namespace Zelto::RPC;
namespace bip = boost::interprocess;

namespace {
std::string baseName(const std::string& path)
{
    std::string b = path;
    const auto slash = b.rfind('/');
    if (slash != std::string::npos)
        b.erase(0, slash + 1);
    return b;
}

struct RectArgs {
    int32_t left, top, right, bottom;
    int lo, hi, kind;
};

RectArgs rectArgs(const Wire& w)
{
    return {w.get<int32_t>(8), w.get<int32_t>(12), w.get<int32_t>(20), w.get<int32_t>(16),
            w.get<uint8_t>(24), w.get<uint8_t>(25), w.get<uint8_t>(26)};
}
} // namespace

Wire Message::record(uint32_t expectedSize) const
{
    Wire w(expectedSize);
    w.putBytes(0, payload.data(), std::min<size_t>(payload.size(), expectedSize));
    return w;
}

HostEmulator::HostEmulator(Options options) : options_(std::move(options)) {}

HostEmulator::~HostEmulator()
{
    if (pid_ > 0 && !exited_) {
        ::kill(pid_, SIGKILL);
        int st = 0;
        ::waitpid(pid_, &st, 0);
    }
    if (standIn_ > 0) {
        ::kill(standIn_, SIGKILL);
        ::waitpid(standIn_, nullptr, 0);
    }
    master_.reset();
    slave_.reset();
    if (!semBase_.empty()) {
        bip::named_semaphore::remove((semBase_ + "_m").c_str());
        bip::named_semaphore::remove((semBase_ + "_s").c_str());
    }
    if (map_)
        ::munmap(map_, mapLength_);
    if (fd_ >= 0)
        ::close(fd_);
    if (!options_.exchangePath.empty())
        ::unlink(options_.exchangePath.c_str());
}

bool HostEmulator::create(std::string* error)
{
    auto failed = [error](const std::string& text) {
        if (error)
            *error = text;
        return false;
    };
    ::unlink(options_.exchangePath.c_str());
    fd_ = ::open(options_.exchangePath.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0600);
    if (fd_ < 0)
        return failed("cannot create " + options_.exchangePath);
    const size_t full = Pad::HeaderSize + size_t(options_.capacity);
    if (::ftruncate(fd_, off_t(full)) != 0)
        return failed("cannot size the exchange file");
    void* addr = ::mmap(nullptr, full, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, 0);
    if (addr == MAP_FAILED)
        return failed("cannot map the exchange file");
    map_ = static_cast<uint8_t*>(addr);
    mapLength_ = full;
    auto put32 = [this](size_t off, uint32_t v) { std::memcpy(map_ + off, &v, 4); };
    put32(Pad::Version, options_.version);
    put32(Pad::MaxDataSize, options_.capacity);
    put32(Pad::MasterPid, uint32_t(::getpid()));
    put32(Pad::ByteOrder, options_.byteOrder);
    map_[Pad::BrokenSystem] = options_.counterMode ? 1 : 0;
    if (options_.standInHost) {
        const pid_t p = ::fork();
        if (p == 0) {
            for (;;)
                ::pause();
        }
        standIn_ = p;
        put32(Pad::MasterPid, uint32_t(p));
    }
    if (!options_.counterMode) {
        semBase_ = baseName(options_.exchangePath);
        bip::named_semaphore::remove((semBase_ + "_m").c_str());
        bip::named_semaphore::remove((semBase_ + "_s").c_str());
        master_ = std::make_unique<bip::named_semaphore>(bip::create_only, (semBase_ + "_m").c_str(), 0);
        slave_ = std::make_unique<bip::named_semaphore>(bip::create_only, (semBase_ + "_s").c_str(), 0);
    }
    if (options_.fileLength >= 0 && size_t(options_.fileLength) < full) {
        ::munmap(map_, mapLength_);
        map_ = nullptr;
        mapLength_ = 0;
        if (::ftruncate(fd_, off_t(options_.fileLength)) != 0)
            return failed("cannot shorten the exchange file");
        if (options_.fileLength > 0) {
            addr = ::mmap(nullptr, size_t(options_.fileLength), PROT_READ | PROT_WRITE, MAP_SHARED, fd_, 0);
            if (addr != MAP_FAILED) {
                map_ = static_cast<uint8_t*>(addr);
                mapLength_ = size_t(options_.fileLength);
            }
        }
    }
    return true;
}

bool HostEmulator::start(const std::string& executable, const std::vector<std::string>& args,
                         const std::vector<std::string>& env)
{
    const pid_t p = ::fork();
    if (p < 0)
        return false;
    if (p == 0) {
        for (const std::string& e : env) {
            const auto eq = e.find('=');
            if (eq != std::string::npos)
                ::setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
        }
        if (!options_.stderrPath.empty()) {
            const int err = ::open(options_.stderrPath.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
            if (err >= 0) {
                ::dup2(err, 2);
                ::close(err);
            }
        }
        if (options_.fileSizeLimit >= 0) {
            ::signal(SIGXFSZ, SIG_DFL);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = rlim_t(options_.fileSizeLimit);
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                std::_Exit(126);
        }
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(executable.c_str()));
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(executable.c_str(), argv.data());
        std::_Exit(127);
    }
    pid_ = p;
    exited_ = false;
    return true;
}

bool HostEmulator::childExited()
{
    if (pid_ <= 0)
        return false; // no slave process: it plays in this process
    if (exited_)
        return true;
    int st = 0;
    if (::waitpid(pid_, &st, WNOHANG) == pid_) {
        exited_ = true;
        exitStatus_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
        return true;
    }
    return false;
}

int HostEmulator::waitExit(int timeoutMs)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!childExited()) {
        if (std::chrono::steady_clock::now() > until)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return exitStatus_;
}

int HostEmulator::pendingMasterSignals()
{
    int n = 0;
    if (options_.counterMode) {
        int32_t v;
        std::memcpy(&v, map_ + Pad::FlagMaster, 4);
        return v;
    }
    while (master_ && master_->try_wait())
        ++n;
    return n;
}

void HostEmulator::send(uint32_t code, const void* payload, uint32_t size, uint32_t block)
{
    const uint32_t room = uint32_t(mapLength_ > Pad::HeaderSize ? mapLength_ - Pad::HeaderSize : 0);
    const uint32_t n = std::min(size, room);
    if (n && payload)
        std::memcpy(map_ + Pad::HeaderSize, payload, n);
    __atomic_store_n(reinterpret_cast<uint32_t*>(map_ + Pad::PayloadSize), size, __ATOMIC_SEQ_CST);
    __atomic_store_n(reinterpret_cast<uint32_t*>(map_ + Pad::BlockNumber), block, __ATOMIC_SEQ_CST);
    __atomic_store_n(reinterpret_cast<uint32_t*>(map_ + Pad::MessageCode), code, __ATOMIC_SEQ_CST);
    transcript.push_back({false, code, size, block});
    if (!recordDir.empty()) {
        // A recorded session: the header and at most 64 KiB of payload.
        const std::string name = recordDir + "/msg-" + std::to_string(transcript.size()) + "-" + std::to_string(code);
        if (FILE* f = std::fopen(name.c_str(), "wb")) {
            std::fwrite(map_, 1, Pad::HeaderSize + std::min<size_t>(n, 65536), f);
            std::fclose(f);
        }
    }
    if (options_.counterMode)
        __atomic_add_fetch(reinterpret_cast<int32_t*>(map_ + Pad::FlagSlave), 1, __ATOMIC_SEQ_CST);
    else
        slave_->post();
}

Message HostEmulator::receive(int timeoutMs, bool copyPayload)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    auto takeSignal = [this]() {
        if (options_.counterMode) {
            int32_t* c = reinterpret_cast<int32_t*>(map_ + Pad::FlagMaster);
            int32_t cur = __atomic_load_n(c, __ATOMIC_SEQ_CST);
            while (cur > 0)
                if (__atomic_compare_exchange_n(c, &cur, cur - 1, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST))
                    return true;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            return false;
        }
        const auto t = boost::posix_time::microsec_clock::universal_time() + boost::posix_time::milliseconds(10);
        return master_->timed_wait(t);
    };
    for (;;) {
        const bool ended = childExited();
        if (map_ && mapLength_ >= Pad::HeaderSize && takeSignal()) {
            Message m;
            m.code = __atomic_load_n(reinterpret_cast<uint32_t*>(map_ + Pad::MessageCode), __ATOMIC_SEQ_CST);
            m.size = __atomic_load_n(reinterpret_cast<uint32_t*>(map_ + Pad::PayloadSize), __ATOMIC_SEQ_CST);
            m.block = __atomic_load_n(reinterpret_cast<uint32_t*>(map_ + Pad::BlockNumber), __ATOMIC_SEQ_CST);
            const size_t n = std::min<size_t>(m.size, mapLength_ - Pad::HeaderSize);
            if (copyPayload)
                m.payload.assign(map_ + Pad::HeaderSize, map_ + Pad::HeaderSize + n);
            transcript.push_back({true, m.code, m.size, m.block});
            return m;
        }
        if (ended || std::chrono::steady_clock::now() > until) {
            Message m;
            m.signalled = false;
            return m;
        }
    }
}

std::optional<int16_t> HostEmulator::startFilter()
{
    const Message inited = handshake(0);
    if (!inited.signalled || inited.code != S2M_Inited)
        return std::nullopt;
    for (uint32_t code : {M2S_Parameters, M2S_Prepare, M2S_Start}) {
        const Message reply = command(code, selectorRecord(selectorSetup()));
        if (!reply.signalled || reply.code != S2M_Return)
            return std::nullopt;
        // The returned record holds the result code at offset 16.
        if (code == M2S_Start && reply.payload.size() >= 18) {
            int16_t result;
            std::memcpy(&result, reply.payload.data() + 16, 2);
            return result;
        }
    }
    return std::nullopt;
}

HostEmulator::FilterRun HostEmulator::runFilter(const std::string& executable, const std::string& logDir,
                                                const std::vector<std::string>& env)
{
    FilterRun run;
    const auto begin = std::chrono::steady_clock::now();
    if (start(executable, {options_.exchangePath, logDir + "/bridge.log", logDir + "/app.log"}, env))
        run.result = startFilter();
    run.ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin).count();
    return run;
}

Message HostEmulator::handshake(int32_t entryPoint)
{
    Wire init(RecordSize::Init);
    init.put<int32_t>(4, entryPoint);
    return command(M2S_Init, init);
}

Message HostEmulator::command(uint32_t code, const Wire& record) { return command(code, record.data(), record.size()); }

Message HostEmulator::command(uint32_t code, const void* payload, uint32_t size)
{
    if (code >= M2S_Parameters && code <= M2S_Finish && payload && size >= 162)
        std::memcpy(&imageMode_, static_cast<const uint8_t*>(payload) + 160, 2);
    send(code, payload, size);
    return serveUntilReply();
}

Message HostEmulator::serveUntilReply()
{
    for (;;) {
        Message m = receive(options_.answerTimeoutMs);
        if (!m.signalled || !isSlaveCode(m.code) || m.code == S2M_Return || m.code == S2M_AutomationReturn ||
            m.code == S2M_Inited || !answerCallbacks)
            return m;
        serve(m);
    }
}

void HostEmulator::finish() { send(M2S_Stop, nullptr, 0); }

void HostEmulator::killHost()
{
    if (standIn_ > 0) {
        ::kill(standIn_, SIGKILL);
        ::waitpid(standIn_, nullptr, 0);
        standIn_ = -1;
    }
}

void HostEmulator::setHostFatal(bool on)
{
    __atomic_store_n(reinterpret_cast<uint32_t*>(map_ + Pad::HostFatal), on ? 1u : 0u, __ATOMIC_SEQ_CST);
}

uint64_t HostEmulator::newHandle(std::vector<uint8_t> bytes)
{
    const uint64_t h = nextHandle_;
    nextHandle_ += 0x10;
    handles[h] = std::move(bytes);
    return h;
}

void HostEmulator::setProfile(std::vector<uint8_t> bytes, std::optional<int32_t> statedSize)
{
    clearProfile();
    profileSize_ = statedSize ? *statedSize : int32_t(bytes.size());
    profileHandle_ = newHandle(std::move(bytes));
}

void HostEmulator::stateDocumentSize(int32_t width, int32_t height) { statedSize_.emplace(width, height); }

void HostEmulator::clearProfile()
{
    if (profileHandle_)
        handles.erase(profileHandle_);
    profileHandle_ = 0;
    profileSize_ = 0;
}

void HostEmulator::sendStream(const std::vector<uint8_t>& bytes)
{
    sendStream(bytes.size(), [&bytes](uint64_t offset, uint8_t* dst, size_t n) {
        std::memcpy(dst, bytes.data() + offset, n);
    });
}

void HostEmulator::sendStream(uint64_t total, const std::function<void(uint64_t, uint8_t*, size_t)>& fill)
{
    streamSizes.push_back(total);
    if (total == 0) {
        send(M2S_DataStream, nullptr, 0, 0);
        return;
    }
    const size_t room = mapLength_ > Pad::HeaderSize ? mapLength_ - Pad::HeaderSize : 0;
    const size_t blockSize = std::min<size_t>(options_.capacity, RpcMsgPad::MaxDataSize);
    uint64_t offset = 0;
    for (uint32_t block = 0;; ++block) {
        const size_t n = size_t(std::min<uint64_t>(blockSize, total - offset));
        // Each block is written once, straight into the exchange file (as
        // much of it as a short file holds).
        fill(offset, map_ + Pad::HeaderSize, std::min(n, room));
        send(M2S_DataStream, nullptr, uint32_t(n), misnumberBlocks ? block + 1 : block);
        offset += n;
        if (offset >= total)
            return; // the slave's next request answers the last block
        Message next = receive(options_.answerTimeoutMs);
        if (!next.signalled || next.code != S2M_NextBlock)
            return;
    }
}

std::vector<uint8_t> HostEmulator::receiveStream(uint64_t total)
{
    std::vector<uint8_t> out;
    // Room for the whole stream up front, so that appending the blocks
    // never moves what came before (capped: the size is the slave's word).
    out.reserve(size_t(std::min<uint64_t>(total, uint64_t(1) << 30)));
    receiveStream(total, [&out](uint64_t, const uint8_t* src, size_t n) { out.insert(out.end(), src, src + n); });
    return out;
}

uint64_t HostEmulator::receiveStream(uint64_t total, const std::function<void(uint64_t, const uint8_t*, size_t)>& take)
{
    streamSizes.push_back(total);
    uint64_t received = 0;
    while (received < total) {
        // The block is read where the slave wrote it, not copied first.
        Message m = receive(options_.answerTimeoutMs, false);
        if (!m.signalled || m.code != S2M_DataBlock)
            break;
        const size_t n = std::min<size_t>(m.size, mapLength_ - Pad::HeaderSize);
        take(received, map_ + Pad::HeaderSize, n);
        received += n;
        if (received < total)
            send(M2S_ClearToSend, nullptr, 0);
    }
    return received;
}

void HostEmulator::serve(const Message& m)
{
    auto sendRecord = [this](uint32_t code, const Wire& w) { send(code, w.data(), w.size()); };
    auto int32Reply = [&](int32_t v) {
        Wire r(8);
        r.put<int32_t>(4, v);
        sendRecord(M2S_Int32, r);
    };
    auto errReply = [&](uint32_t code) {
        Wire r(8);
        sendRecord(code, r);
    };
    auto objectReply = [&](uint32_t code, uint64_t object) {
        Wire r(24);
        r.put<uint64_t>(8, object);
        sendRecord(code, r);
    };
    const Wire rq = m.record(std::max<uint32_t>(m.size, 8));
    switch (m.code) {
    case S2M_Progress:
    case S2M_DeletePIResource:
        send(M2S_Void, nullptr, 0);
        break;
    case S2M_TestAbort: {
        Wire r(8);
        sendRecord(M2S_Boolean, r);
        break;
    }
    case S2M_NewHandle: {
        const int32_t size = rq.get<int32_t>(4);
        Wire r(16);
        r.put<uint64_t>(8, newHandle(std::vector<uint8_t>(size_t(std::max(size, 0)), 0)));
        sendRecord(M2S_Handle, r);
        break;
    }
    case S2M_DisposeHandle:
    case S2M_DisposeRegularHandle:
        handles.erase(rq.get<uint64_t>(8));
        send(M2S_Void, nullptr, 0);
        break;
    case S2M_GetHandleSize: {
        const auto it = handles.find(rq.get<uint64_t>(8));
        int32Reply(it == handles.end() ? 0 : int32_t(it->second.size()));
        break;
    }
    case S2M_SetHandleSize:
        handles[rq.get<uint64_t>(8)].resize(size_t(std::max(rq.get<int32_t>(16), 0)));
        int32Reply(0);
        break;
    case S2M_LoadHandleMemory:
        sendStream(handles[rq.get<uint64_t>(8)]);
        break;
    case S2M_StoreHandleMemory: {
        std::vector<uint8_t>& bytes = handles[rq.get<uint64_t>(8)];
        if (!bytes.empty()) {
            send(M2S_ClearToSend, nullptr, 0);
            bytes = receiveStream(bytes.size());
        }
        send(M2S_Void, nullptr, 0);
        break;
    }
    case S2M_ColorServices: {
        Wire r(296);
        r.putBytes(8, rq.data() + 8, 288);
        r.put<int16_t>(8, 0);
        r.put<uint8_t>(16, 1);
        r.put<uint8_t>(17, 1);
        sendRecord(M2S_ColorServicesReply, r);
        break;
    }
    case S2M_CountPIResources:
    case S2M_AddPIResource:
    case S2M_SetProperty:
        int32Reply(0);
        break;
    case S2M_GetPIResource: {
        Wire r(16);
        sendRecord(M2S_Handle, r);
        break;
    }
    case S2M_GetProperty: {
        Wire r(40);
        if (rq.get<uint32_t>(8) == fourCC('8', 'B', 'I', 'M') && rq.get<uint32_t>(12) == fourCC('t', 'i', 't', 'l'))
            r.put<uint64_t>(24, newHandle(std::vector<uint8_t>(title.begin(), title.end())));
        else
            r.put<int16_t>(32, -1);
        sendRecord(M2S_PropertyReply, r);
        break;
    }
    case S2M_GetRectData: {
        if (output.empty())
            output = document;
        const RectArgs a = rectArgs(rq);
        if (imageMode_ >= 0 && Zelto::Glue::bytesPerChannel(imageMode_) == 0) {
            sendStream({}); // a mode without samples
            break;
        }
        if (a.kind == 2) {
            sendStream(document.readSelection(a.left, a.top, a.right, a.bottom));
            break;
        }
        // Rows go from the document straight into the exchange file.
        const HostDocument& from = a.kind == 1 ? output : document;
        // The slave asks for each block, so even a huge rectangle streams
        // only as far as it reads.
        const uint64_t total = from.rectBytes(a.left, a.top, a.right, a.bottom, a.lo, a.hi);
        const uint64_t inside = from.rectBytes(std::max(a.left, 0), std::max(a.top, 0), std::min(a.right, from.width),
                                               std::min(a.bottom, from.height), a.lo,
                                               std::min(a.hi, from.planes() - 1));
        bytesAskedPastPicture += total - std::min(inside, total);
        sendStream(total, [&](uint64_t offset, uint8_t* dst, size_t n) {
            from.readRectPart(a.left, a.top, a.right, a.bottom, a.lo, a.hi, offset, dst, n);
        });
        break;
    }
    case S2M_SetRectData: {
        if (output.empty())
            output = document;
        const RectArgs a = rectArgs(rq);
        const uint64_t total = uint64_t(std::max(0, a.right - a.left)) * uint64_t(std::max(0, a.bottom - a.top)) *
                               uint64_t(std::max(0, a.hi - a.lo + 1)) * output.sampleSize();
        send(M2S_ClearToSend, nullptr, 0);
        // Blocks go straight into the output's rows. Only whole samples are
        // written: a sample split between blocks waits for its other bytes,
        // and a short stream leaves its last partial sample unwritten.
        const size_t s = output.sampleSize();
        uint8_t carry[4];
        size_t carried = 0;
        receiveStream(total, [&](uint64_t offset, const uint8_t* src, size_t n) {
            if (carried) {
                const size_t fill = std::min(s - carried, n);
                std::memcpy(carry + carried, src, fill);
                carried += fill;
                src += fill;
                n -= fill;
                offset += fill;
                if (carried < s)
                    return;
                output.writeRectPart(a.left, a.top, a.right, a.bottom, a.lo, a.hi, offset - s, carry, s);
                carried = 0;
            }
            const size_t whole = n - n % s;
            output.writeRectPart(a.left, a.top, a.right, a.bottom, a.lo, a.hi, offset, src, whole);
            carried = n - whole;
            std::memcpy(carry, src + whole, carried);
        });
        send(M2S_Void, nullptr, 0);
        break;
    }
    case S2M_AcquireOrReleaseSuite:
        errReply(M2S_AcquireOrReleaseSuiteReply);
        break;
    case S2M_ActionDescriptorProcs_Make: {
        const uint64_t d = nextHandle_;
        nextHandle_ += 0x10;
        descriptors_[d];
        objectReply(M2S_ActionDescriptorProcs_MakeReply, d);
        break;
    }
    case S2M_ActionDescriptorProcs_Free:
        descriptors_.erase(rq.get<uint64_t>(8));
        errReply(M2S_ActionDescriptorProcs_FreeReply);
        break;
    case S2M_ActionDescriptorProcs_HasKey: {
        Wire r(24);
        r.put<uint8_t>(8, descriptors_[rq.get<uint64_t>(8)].count(rq.get<uint32_t>(16)) ? 1 : 0);
        sendRecord(M2S_ActionDescriptorProcs_HasKeyReply, r);
        break;
    }
    case S2M_ActionDescriptorProcs_PutInteger:
    case S2M_ActionDescriptorProcs_PutBoolean: {
        std::vector<uint8_t> v(4);
        rq.getBytes(20, v.data(), 4);
        descriptors_[rq.get<uint64_t>(8)][rq.get<uint32_t>(16)] = v;
        errReply(m.code == S2M_ActionDescriptorProcs_PutInteger ? M2S_ActionDescriptorProcs_PutIntegerReply
                                                                : M2S_ActionDescriptorProcs_PutBooleanReply);
        break;
    }
    case S2M_ActionDescriptorProcs_PutDouble:
    case S2M_ActionDescriptorProcs_PutUnitDouble: {
        std::vector<uint8_t> v(8);
        rq.getBytes(24, v.data(), 8);
        descriptors_[rq.get<uint64_t>(8)][rq.get<uint32_t>(16)] = v;
        errReply(m.code == S2M_ActionDescriptorProcs_PutDouble ? M2S_ActionDescriptorProcs_PutDoubleReply
                                                               : M2S_ActionDescriptorProcs_PutUnitDoubleReply);
        break;
    }
    case S2M_ActionDescriptorProcs_PutEnumerated: {
        std::vector<uint8_t> v(8);
        rq.getBytes(36, v.data(), 8);
        descriptors_[rq.get<uint64_t>(8)][rq.get<uint32_t>(32)] = v;
        errReply(M2S_ActionDescriptorProcs_PutEnumeratedReply);
        break;
    }
    case S2M_ActionDescriptorProcs_PutString: {
        const uint32_t n = rq.get<uint32_t>(36);
        std::vector<uint8_t> text;
        if (n) {
            send(M2S_ClearToSend, nullptr, 0);
            text = receiveStream(n);
        }
        descriptors_[rq.get<uint64_t>(8)][rq.get<uint32_t>(32)] = text;
        errReply(M2S_ActionDescriptorProcs_PutStringReply);
        break;
    }
    case S2M_ActionDescriptorProcs_GetInteger:
    case S2M_ActionDescriptorProcs_GetDouble:
    case S2M_ActionDescriptorProcs_GetStringLength:
    case S2M_ActionDescriptorProcs_GetEnumerated: {
        const auto& d = descriptors_[rq.get<uint64_t>(8)];
        const auto it = d.find(rq.get<uint32_t>(16));
        Wire r(48);
        if (it == d.end()) {
            r.put<int16_t>(40, -1);
        } else if (m.code == S2M_ActionDescriptorProcs_GetDouble) {
            r.putBytes(24, it->second.data(), std::min<size_t>(8, it->second.size()));
        } else if (m.code == S2M_ActionDescriptorProcs_GetStringLength) {
            r.put<uint32_t>(20, uint32_t(it->second.size()));
        } else if (m.code == S2M_ActionDescriptorProcs_GetEnumerated) {
            r.putBytes(20, it->second.data(), std::min<size_t>(4, it->second.size()));
            if (it->second.size() >= 8)
                r.putBytes(36, it->second.data() + 4, 4);
        } else {
            r.putBytes(20, it->second.data(), std::min<size_t>(4, it->second.size()));
        }
        const uint32_t replyCode = m.code == S2M_ActionDescriptorProcs_GetInteger ? M2S_ActionDescriptorProcs_GetIntegerReply
                                   : m.code == S2M_ActionDescriptorProcs_GetDouble ? M2S_ActionDescriptorProcs_GetDoubleReply
                                   : m.code == S2M_ActionDescriptorProcs_GetStringLength
                                       ? M2S_ActionDescriptorProcs_GetStringLengthReply
                                       : M2S_ActionDescriptorProcs_GetEnumeratedReply;
        sendRecord(replyCode, r);
        break;
    }
    case S2M_ActionDescriptorProcs_GetString: {
        const auto& d = descriptors_[rq.get<uint64_t>(8)];
        const auto it = d.find(rq.get<uint32_t>(16));
        const uint32_t maxLength = rq.get<uint32_t>(20);
        std::vector<uint8_t> text = it == d.end() ? std::vector<uint8_t>() : it->second;
        if (overlongStrings)
            text.resize(text.size() + 64, 'X');
        else if (text.size() > maxLength)
            text.resize(maxLength);
        Wire r(24);
        r.put<uint16_t>(8, it == d.end() ? uint16_t(-1) : 0);
        r.put<uint32_t>(16, uint32_t(text.size()));
        sendRecord(M2S_ActionDescriptorProcs_GetStringReply, r);
        const Message go = receive(options_.answerTimeoutMs);
        if (!go.signalled)
            break;
        if (it != d.end() && !text.empty())
            sendStream(text);
        else
            send(M2S_Void, nullptr, 0);
        break;
    }
    case S2M_ActionDescriptorProcs_GetZString:
        objectReply(M2S_ActionDescriptorProcs_GetZStringReply, 0x5A5A);
        break;
    case S2M_UIHooksSuite_GetPluginName:
        objectReply(M2S_UIHooksSuite_GetPluginNameReply, 0x4E41);
        break;
    case S2M_ASZStringSuite_Release:
        errReply(M2S_ASZStringSuite_ReleaseReply);
        break;
    case S2M_ActionReferenceProcs_Make:
        objectReply(M2S_ActionReferenceProcs_MakeReply, nextHandle_ += 0x10);
        break;
    case S2M_ActionReferenceProcs_Free:
        errReply(M2S_ActionReferenceProcs_FreeReply);
        break;
    case S2M_ActionReferenceProcs_PutIndex:
        errReply(M2S_ActionReferenceProcs_PutIndexReply);
        break;
    case S2M_ActionReferenceProcs_PutProperty:
        errReply(M2S_ActionReferenceProcs_PutPropertyReply);
        break;
    case S2M_ActionReferenceProcs_PutEnumerated:
        errReply(M2S_ActionReferenceProcs_PutEnumeratedReply);
        break;
    case S2M_ActionControlProcs_Play:
        objectReply(M2S_ActionControlProcs_PlayReply, rq.get<uint64_t>(8));
        break;
    case S2M_ActionControlProcs_Get:
        objectReply(M2S_ActionControlProcs_GetReply, nextHandle_ += 0x10);
        break;
    case S2M_ActionControlProcs_StringIDToTypeID: {
        send(M2S_Void, nullptr, 0);
        const std::vector<uint8_t> text = receiveStream(rq.get<uint32_t>(4));
        uint32_t type = 0;
        for (size_t i = 0; i < 4 && i < text.size() && text[i]; ++i)
            type = (type << 8) | text[i];
        Wire r(24);
        r.put<uint32_t>(8, type);
        sendRecord(M2S_ActionControlProcs_StringIDToTypeIDReply, r);
        break;
    }
    case S2M_ActionControlProcs_SuspendHistory:
        send(M2S_ActionControlProcs_SuspendHistoryCallback, nullptr, 0);
        break;
    case S2M_ActionControlProcs_SuspendHistoryResult:
        errReply(M2S_ActionControlProcs_SuspendHistoryReply);
        break;
    case S2M_GetParameters: {
        Wire r(8);
        r.put<uint32_t>(4, uint32_t(parametersText.size()));
        sendRecord(M2S_Int32, r);
        const Message next = receive(options_.answerTimeoutMs);
        if (!next.signalled || next.code != S2M_NextBlock)
            break;
        if (parametersText.empty())
            send(M2S_Void, nullptr, 0);
        else
            sendStream(std::vector<uint8_t>(parametersText.begin(), parametersText.end()));
        break;
    }
    case S2M_PutParameters: {
        const uint32_t n = rq.get<uint32_t>(4);
        send(M2S_ClearToSend, nullptr, 0);
        const std::vector<uint8_t> text = receiveStream(std::max<uint32_t>(n, 1));
        recordedParameters.emplace_back(text.begin(), text.begin() + std::min<size_t>(n, text.size()));
        Wire r(16);
        r.put<uint64_t>(8, newHandle(text));
        sendRecord(M2S_Handle, r);
        break;
    }
    default:
        send(M2S_Void, nullptr, 0);
        break;
    }
}

SelectorSetup HostEmulator::selectorSetup() const
{
    SelectorSetup s;
    const HostDocument& d = document;
    s.width = d.width;
    s.height = d.height;
    s.planes = d.planes();
    s.filterRect[0] = 0, s.filterRect[1] = 0, s.filterRect[2] = d.height, s.filterRect[3] = d.width;
    s.inHi = s.outHi = int16_t(d.planes() - 1);
    s.imageMode = d.imageMode();
    s.wholeSize[0] = d.width, s.wholeSize[1] = d.height;
    s.haveMask = d.selection.empty() ? 0 : 1;
    s.planeCounts[0] = int16_t(d.colorPlanes);              // inLayerPlanes
    s.planeCounts[1] = d.hasAlpha ? 1 : 0;                   // inTransparencyMask
    s.planeCounts[2] = d.hasLayerMask ? 1 : 0;               // inLayerMasks
    s.planeCounts[5] = int16_t(d.colorPlanes);              // outLayerPlanes
    s.planeCounts[6] = d.hasAlpha ? 1 : 0;
    s.planeCounts[7] = d.hasLayerMask ? 1 : 0;
    s.depth = d.depth;
    s.iccProfile = profileHandle_;
    s.iccProfileSize = profileSize_;
    if (statedSize_) {
        const auto [w, h] = *statedSize_;
        s.width = s.wholeSize[0] = s.filterRect[3] = w;
        s.height = s.wholeSize[1] = s.filterRect[2] = h;
    }
    return s;
}

Wire HostEmulator::selectorRecord(const SelectorSetup& s) const
{
    Wire w(RecordSize::Selector);
    auto rect = [&w](size_t off, const int32_t r[4]) {
        for (int i = 0; i < 4; ++i)
            w.put<int32_t>(off + 4 * size_t(i), r[i]);
    };
    w.put<uint64_t>(8, s.data);
    w.put<int16_t>(16, s.result);
    w.putBytes(24, s.present, 9);
    w.put<uint64_t>(40, s.parameters);
    w.put<int32_t>(48, s.width);
    w.put<int32_t>(52, s.height);
    w.put<int32_t>(56, s.planes);
    rect(60, s.filterRect);
    rect(88, s.inRect);
    w.put<int16_t>(104, s.inLo);
    w.put<int16_t>(106, s.inHi);
    rect(108, s.outRect);
    w.put<int16_t>(124, s.outLo);
    w.put<int16_t>(126, s.outHi);
    w.put<uint8_t>(129, s.haveMask);
    rect(132, s.maskRect);
    w.put<uint32_t>(156, fourCC('8', 'B', 'I', 'M'));
    w.put<int16_t>(160, s.imageMode);
    w.put<int32_t>(164, 72 << 16);
    w.put<int32_t>(168, 72 << 16);
    w.put<int32_t>(172, s.floatCoord[0]);
    w.put<int32_t>(176, s.floatCoord[1]);
    w.put<int32_t>(180, s.wholeSize[0]);
    w.put<int32_t>(184, s.wholeSize[1]);
    w.put<int32_t>(248, 1 << 16);
    w.put<int32_t>(252, 1 << 16);
    for (int i = 0; i < 19; ++i)
        w.put<int16_t>(256 + 2 * size_t(i), s.planeCounts[i]);
    w.put<int16_t>(296, s.descriptorVersion);
    w.put<int16_t>(298, s.playInfo);
    w.put<int16_t>(300, s.recordInfo);
    w.put<uint64_t>(304, s.hostDescriptor);
    w.put<uint64_t>(568, s.plugInRef);
    w.put<int32_t>(576, s.depth);
    w.put<uint64_t>(584, s.iccProfile);
    w.put<int32_t>(592, s.iccProfileSize);
    w.put<uint8_t>(596, s.canUseICCProfiles);
    return w;
}

Wire HostEmulator::aboutRecord(uint64_t data, int16_t result, uint64_t plugInRef) const
{
    Wire w(RecordSize::About);
    w.put<uint64_t>(8, data);
    w.put<int16_t>(16, result);
    w.put<uint64_t>(24, plugInRef);
    return w;
}

Wire HostEmulator::automationRecord(const std::string& caller, const std::string& selector, bool withParameters) const
{
    Wire w(RecordSize::Automation);
    w.putBytes(8, caller.data(), std::min<size_t>(caller.size(), 63));
    w.putBytes(72, selector.data(), std::min<size_t>(selector.size(), 63));
    w.put<uint64_t>(136, 0x5E1F);
    w.put<uint64_t>(144, 0x6106);
    w.put<int32_t>(152, 2);
    w.put<int32_t>(156, 3);
    w.put<uint64_t>(160, 0xDE5C);
    w.put<uint8_t>(168, withParameters ? 1 : 0);
    return w;
}

} // namespace Zelto::HostEmu
