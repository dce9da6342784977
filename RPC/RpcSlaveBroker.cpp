#include "RPC/RpcSlaveBroker.h"

#include "RPC/BridgeLog.h"
#include "RPC/GlueMain.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/interprocess/sync/named_semaphore.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Zelto::RPC {

namespace bip = boost::interprocess;

namespace {

struct MappedFileImpl {
    int fd = -1;
    size_t length = 0;
    uint8_t* address = nullptr;
    bool mapped = false;
};

MappedFileImpl g_file;
std::unique_ptr<bip::named_semaphore> g_master;
std::unique_ptr<bip::named_semaphore> g_slave;

uint32_t* word(size_t off) { return reinterpret_cast<uint32_t*>(g_file.address + off); }
int32_t* iword(size_t off) { return reinterpret_cast<int32_t*>(g_file.address + off); }
uint32_t loadWord(size_t off) { return __atomic_load_n(word(off), __ATOMIC_SEQ_CST); }
void storeWord(size_t off, uint32_t v) { (void)__atomic_exchange_n(word(off), v, __ATOMIC_SEQ_CST); }

[[noreturn]] void fail(const std::string& text) { throw std::runtime_error(text); }

// The header as the size checks see it: its capacity is bounded by what the
// mapping really holds.
struct PadView {
    uint32_t get_max_data_size() const { return payload_capacity(); }
};
const PadView* pad()
{
    static const PadView view;
    return &view;
}

[[noreturn]] void hostGone()
{
    bridgeLog("### Slave: host is not running anymore\n");
    Zelto::Glue::reportRpcError("Slave: host is not running anymore");
    std::fflush(nullptr);
    std::_Exit(1);
}

// After an assertion line the exchange must not go on: wake the master once
// so it notices at once, close and end the process.
void fatalAfterAssertion()
{
    disconnectFromMaster();
    RpcSlaveBroker::doneBroker();
    std::fflush(nullptr);
    std::_Exit(15);
}

bool takeFlag(int32_t* counter)
{
    int32_t cur = __atomic_load_n(counter, __ATOMIC_SEQ_CST);
    while (cur > 0) {
        if (__atomic_compare_exchange_n(counter, &cur, cur - 1, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST))
            return true;
    }
    return false;
}

void checkStreamSize(uint64_t size)
{
    if (size > RpcMsgPad::MaxDataStreamSize)
        fail("RpcSlaveBroker: data size > RpcMsgPad::MaxDataStreamSize");
}

} // namespace

std::string semaphoreBaseName(const std::string& path)
{
    std::string base = path;
    auto slash = base.rfind('/');
    if (slash != std::string::npos)
        base.erase(0, slash + 1);
    auto backslash = base.rfind('\\');
    if (backslash != std::string::npos)
        base.erase(0, backslash + 1);
    return base;
}

bool RpcSlaveBroker::isOpen() { return g_file.address != nullptr; }

void RpcSlaveBroker::attachMemoryForTesting(uint8_t* memory, size_t length)
{
    doneBroker();
    if (length < Pad::HeaderSize)
        return;
    g_file.address = memory;
    g_file.length = length;
    g_file.mapped = false;
}

bool RpcSlaveBroker::initBroker(const char* path)
{
    bridgeLog("RpcSlaveBroker::initBroker(), byte order = %d\n", int(RpcByteOrderMark));
    if (isOpen())
        return true;
    RPC_ASSERT(path);
    setFatalHandler(&fatalAfterAssertion);

    bridgeLog("[MappedFileImpl] name=%s\n", path);
    const int fd = ::open(path, O_RDWR | O_CLOEXEC);
    if (fd < 0)
        fail("slave open failed");
    g_file.fd = fd;
    // The file carries the host's commands: it must be ours and not open to
    // other users' writes.
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & S_IWOTH))
        fail("Exchange file is not a regular file of this user or is writable by others");
    const off_t end = ::lseek(fd, 0, SEEK_END);
    if (end < off_t(Pad::HeaderSize))
        fail("Exchange file too short: " + std::to_string(end < 0 ? 0 : end) + " bytes");
    bridgeLog("[MappedFileImpl] before mmap\n");
    void* addr = ::mmap(nullptr, size_t(end), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (addr == MAP_FAILED)
        fail("slave mmap failed");
    g_file.address = static_cast<uint8_t*>(addr);
    g_file.length = size_t(end);
    g_file.mapped = true;
    bridgeLog("[MappedFileImpl] slave file created\n");
    bridgeLog("RpcSlaveBroker::initBroker(), file mapped\n");

    const uint64_t needed = uint64_t(Pad::HeaderSize) + uint64_t(get_max_data_size());
    if (uint64_t(g_file.length) < needed)
        fail("Exchange file too short: " + std::to_string(g_file.length) + " bytes, expected at least " +
             std::to_string(needed));

    if (broken_system() == 0) {
        const std::string base = semaphoreBaseName(path);
        g_master = std::make_unique<bip::named_semaphore>(bip::open_only, (base + "_m").c_str());
        g_slave = std::make_unique<bip::named_semaphore>(bip::open_only, (base + "_s").c_str());
    }
    bridgeLog("RpcSlaveBroker::initBroker(), semaphores ready, master [%p], slave [%p], broken_system = %d\n",
              static_cast<void*>(g_master.get()), static_cast<void*>(g_slave.get()), int(broken_system()));
    bridgeLog("RpcSlaveBroker::InitBroker: master pid = %d\n", master_pid());
    if (Zelto::Glue::host_id == 0) {
        Zelto::Glue::host_id = uint64_t(uint32_t(master_pid()));
        bridgeLog("RpcSlaveBroker::InitBroker: set host_id to pid = %d\n", master_pid());
    }
    if (pad_version() != RpcDataVersion) {
        char text[128];
        std::snprintf(text, sizeof text, "Incompatible RpcDataVersion %d [expected:%d]", int(pad_version()),
                      int(RpcDataVersion));
        fail(text);
    }
    return true;
}

void RpcSlaveBroker::doneBroker()
{
    bridgeLog("RpcSlaveBroker::doneBroker\n");
    g_master.reset();
    g_slave.reset();
    if (g_file.address && g_file.mapped)
        ::munmap(g_file.address, g_file.length);
    if (g_file.fd >= 0)
        ::close(g_file.fd);
    g_file = MappedFileImpl{};
}

uint32_t message_code() { return loadWord(Pad::MessageCode); }
uint32_t message_size() { return loadWord(Pad::PayloadSize); }
uint32_t get_max_data_size() { return loadWord(Pad::MaxDataSize); }
uint32_t block_number() { return loadWord(Pad::BlockNumber); }
uint32_t pad_version() { return loadWord(Pad::Version); }
int32_t master_pid() { return int32_t(loadWord(Pad::MasterPid)); }
uint32_t host_fatal() { return loadWord(Pad::HostFatal); }
uint8_t broken_system() { return __atomic_load_n(g_file.address + Pad::BrokenSystem, __ATOMIC_SEQ_CST); }
int32_t flag_master() { return __atomic_load_n(iword(Pad::FlagMaster), __ATOMIC_SEQ_CST); }
int32_t flag_slave() { return __atomic_load_n(iword(Pad::FlagSlave), __ATOMIC_SEQ_CST); }
bool isSwapped() { return loadWord(Pad::ByteOrder) != RpcByteOrderMark; }
const uint8_t* payload() { return g_file.address + Pad::HeaderSize; }

uint32_t payload_capacity()
{
    if (!g_file.address)
        return 0;
    const uint64_t mapped = g_file.length - Pad::HeaderSize;
    return uint32_t(std::min<uint64_t>({get_max_data_size(), RpcMsgPad::MaxDataSize, mapped}));
}

void disconnectFromMaster()
{
    bridgeLog("Glue: disconnectFromMaster()\n");
    if (g_file.address && !broken_system() && g_master)
        g_master->post();
}

void post_flag_master()
{
    const int32_t v = __atomic_add_fetch(iword(Pad::FlagMaster), 1, __ATOMIC_SEQ_CST);
    bridgeLog("post_flag_master(), %d\n", v);
}

void post_flag_slave()
{
    const int32_t v = __atomic_add_fetch(iword(Pad::FlagSlave), 1, __ATOMIC_SEQ_CST);
    bridgeLog("post_flag_slave(), %d\n", v);
}

bool try_flag_slave()
{
    const bool ok = takeFlag(iword(Pad::FlagSlave));
    bridgeLog(ok ? "try_flag_slave() : ok\n" : "try_flag_slave() : false\n");
    return ok;
}

bool timed_flag_slave(int ms)
{
    bool ok = takeFlag(iword(Pad::FlagSlave));
    if (!ok) {
        const auto start = std::chrono::steady_clock::now();
        for (;;) {
            if (takeFlag(iword(Pad::FlagSlave))) {
                ok = true;
                break;
            }
            if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(ms))
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    bridgeLog(ok ? "timed_flag_slave() : ok\n" : "timed_flag_slave() : false\n");
    return ok;
}

bool slave_wait(int ms)
{
    if (broken_system())
        return timed_flag_slave(ms);
    if (!g_slave)
        return false;
    const auto until = boost::posix_time::microsec_clock::universal_time() + boost::posix_time::milliseconds(ms);
    return g_slave->timed_wait(until);
}

namespace {
std::atomic<int64_t> g_answerTimeoutMs{int64_t(AnswerTimeoutSec) * 1000};
}

void RpcSlaveBroker::setAnswerTimeout(std::chrono::milliseconds timeout)
{
    g_answerTimeoutMs.store(timeout.count(), std::memory_order_relaxed);
}

std::chrono::milliseconds RpcSlaveBroker::answerTimeout()
{
    return std::chrono::milliseconds(g_answerTimeoutMs.load(std::memory_order_relaxed));
}

bool RpcSlaveBroker::send_message(uint32_t id, const void* buff, uint32_t buff_len, bool ignore_timeout)
{
    if (message_code() == M2S_Stop)
        fail("send_message: M2S_Stop encountered");
    RPC_ASSERT(S2M_First < id && id < S2M_Last);
    storeWord(Pad::MessageCode, id);
    if (buff_len != 0) {
        bridgeLog("RpcSlaveBroker::send_message( %d [%p size:%d] )\n", int(id), buff, int(buff_len));
        RPC_ASSERT(buff);
        RPC_ASSERT(buff_len <= RpcMsgPad::MaxDataSize);
        RPC_ASSERT(buff_len <= pad()->get_max_data_size());
        std::memcpy(g_file.address + Pad::HeaderSize, buff, buff_len);
    } else {
        bridgeLog("RpcSlaveBroker::send_message( %d )\n", int(id));
    }
    storeWord(Pad::PayloadSize, buff_len);

    if (broken_system())
        post_flag_master();
    else
        g_master->post();

    const auto start = std::chrono::steady_clock::now();
    if (!Zelto::Glue::hostIsAlive())
        hostGone();
    for (;;) {
        if (slave_wait(WaitSliceMs))
            break;
        if (host_fatal() != 0)
            fail("Fatal error in host process\nCan't continue");
        if (std::chrono::steady_clock::now() - start >= answerTimeout()) {
            if (!ignore_timeout)
                fail("RpcSlaveBroker: Timeout");
            bridgeLog("... ignoring timeout ...\n");
        }
        if (!Zelto::Glue::hostIsAlive())
            hostGone();
    }

    uint32_t code = message_code();
    if (isSlaveCode(code)) {
        bridgeLog("___ slave sync: yield ___\n");
        sched_yield();
        if (broken_system()) {
            if (try_flag_slave())
                post_flag_slave();
        } else if (g_slave->try_wait()) {
            g_slave->post();
        }
        code = message_code();
    }
    bridgeLog("master msg %d [%d]\n", int(code), int(message_size()));
    if (isMasterCode(code))
        return true;
    bridgeLog("M2S_First:%d M2S_Last:%d\n", int(M2S_First), int(M2S_Last));
    bridgeLogAlways("master msg %d [%d]\n", int(code), int(message_size()));
    fail("RpcSlaveBroker: Synchronization error");
}

bool sendRecord(uint32_t id, const Wire& record, bool ignore_timeout)
{
    return RpcSlaveBroker::send_message(id, record.data(), record.sizeWord(), ignore_timeout);
}

void loadRecord(Wire& record)
{
    const uint32_t expected = record.sizeWord();
    const uint32_t total = message_size();
    if (total > payload_capacity())
        fail("SimpleMsgBase::load failed -- payload larger than the exchange area");
    uint32_t found = 0;
    if (payload_capacity() >= 4)
        std::memcpy(&found, payload(), 4);
    if (found != total || found != expected)
        bridgeLog("SimpleMsgBase::load()  : expected %08X, size in buffer %08X, total %d\n", expected, found, int(total));
    if (found > total)
        fail("SimpleMsgBase::load failed -- small buffer");
    if (found != expected)
        fail("SimpleMsgBase::load failed -- invalid size");
    record.putBytes(0, payload(), found);
}

bool receive_data_stream(uint64_t total, const std::function<void(const uint8_t*, size_t)>& sink)
{
    if (total == 0)
        return false;
    checkStreamSize(total);
    bridgeLog("receiving data stream (size:%llu)\n", (unsigned long long)total);
    uint32_t bnum = 0;
    uint64_t remaining = total;
    for (;;) {
        const uint32_t block_size = message_size();
        const uint32_t block_number = Zelto::RPC::block_number();
        const uint64_t size = remaining;
        bridgeLog("data stream, block # %d, block size %d\n", int(block_number), int(block_size));
        RPC_ASSERT(message_code() == M2S_DataStream);
        RPC_ASSERT(block_size > 0);
        RPC_ASSERT(block_size <= RpcMsgPad::MaxDataSize);
        RPC_ASSERT(block_size <= pad()->get_max_data_size());
        RPC_ASSERT(block_size <= size);
        RPC_ASSERT(bnum == block_number);
        sink(payload(), block_size);
        if (block_size == remaining)
            return true;
        remaining -= block_size;
        ++bnum;
        RpcSlaveBroker::send_message(S2M_NextBlock, nullptr, 0);
    }
}

bool receive_data_block(void* buff, uint64_t size)
{
    if (!buff || size == 0)
        return false;
    checkStreamSize(size);
    uint8_t* dst = static_cast<uint8_t*>(buff);
    return receive_data_stream(size, [&dst](const uint8_t* block, size_t n) {
        std::memcpy(dst, block, n);
        dst += n;
    });
}

bool send_data_block(const void* buff, uint64_t size)
{
    if (!buff)
        return false;
    checkStreamSize(size);
    bridgeLog("sending data stream (size:%llu)\n", (unsigned long long)size);
    if (size == 0)
        return true;
    const uint8_t* src = static_cast<const uint8_t*>(buff);
    uint64_t remaining = size;
    uint32_t bnum = 0;
    bool first_pass = true;
    while (remaining > 0) {
        RPC_ASSERT(first_pass || message_code() == M2S_ClearToSend);
        const uint32_t n = uint32_t(std::min<uint64_t>({remaining, RpcMsgPad::MaxDataSize, payload_capacity()}));
        RPC_ASSERT(n > 0);
        storeWord(Pad::BlockNumber, bnum++);
        RpcSlaveBroker::send_message(S2M_DataBlock, src, n);
        src += n;
        remaining -= n;
        first_pass = false;
    }
    return true;
}

} // namespace Zelto::RPC
