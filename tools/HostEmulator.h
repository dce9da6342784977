#pragma once

// A stand-in for the plug-in module inside the host: it creates the
// exchange file and the two semaphores (or uses the counters), starts the
// slave executable, performs the handshake, sends commands and answers every
// call-back from a host document of its own. Faults can be injected.

#include "RPC/RpcProtocol.h"
#include "tools/HostDocument.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace boost::interprocess {
class named_semaphore;
}

namespace Zelto::HostEmu {

using Zelto::RPC::Wire;

struct Options {
    std::string exchangePath;        // created; semaphores named after it
    bool counterMode = false;        // counters in the file instead of semaphores
    uint32_t capacity = Zelto::RPC::RpcMsgPad::MaxDataSize;
    uint32_t version = Zelto::RPC::RpcDataVersion;
    uint32_t byteOrder = Zelto::RPC::RpcByteOrderMark;
    int64_t fileLength = -1;         // when >= 0: the file's length (a short file)
    bool standInHost = false;        // the header names a stand-in process that can die
    // How long the emulator waits for the slave's next message before it
    // calls the slave hung: the program's own 121 s wait for the host, plus
    // minutes for a loaded machine.
    int answerTimeoutMs = 121000 + 5 * 60 * 1000;
    std::string stderrPath;          // when set: the slave's standard error goes there
    // When >= 0: the slave starts under this file-size limit in bytes, with
    // the limit's signal at its default action, as a shell would pass it.
    int64_t fileSizeLimit = -1;
};

struct Message {
    uint32_t code = 0;
    uint32_t size = 0;
    uint32_t block = 0;
    std::vector<uint8_t> payload;
    bool signalled = true; // false: the slave ended (or the wait ran out) without a message
    Wire record(uint32_t expectedSize) const;
};

struct Event {
    bool fromSlave;
    uint32_t code;
    uint32_t size;
    uint32_t block;
};

// A filter-selector request built from the document; every field can be
// changed before `selectorRecord`.
struct SelectorSetup {
    uint64_t data = 0;
    int16_t result = 0;
    uint8_t present[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1}; // request bytes 24..32
    uint64_t parameters = 0;
    int32_t width = 0, height = 0, planes = 0;
    int32_t filterRect[4] = {};          // top, left, bottom, right
    int32_t inRect[4] = {}, outRect[4] = {}, maskRect[4] = {};
    int16_t inLo = 0, inHi = 0, outLo = 0, outHi = 0;
    uint8_t haveMask = 0;
    int16_t imageMode = 3;
    int32_t floatCoord[2] = {};          // h, v
    int32_t wholeSize[2] = {};           // h, v
    int16_t planeCounts[19] = {};
    int16_t descriptorVersion = 1, playInfo = 0, recordInfo = 0;
    uint64_t hostDescriptor = 0;
    uint64_t plugInRef = 0x1234;
    int32_t depth = 8;
    uint8_t canUseICCProfiles = 0;
    uint64_t iccProfile = 0;     // handle of the embedded profile; 0: none
    int32_t iccProfileSize = 0;  // the size the record states for it
};

class HostEmulator {
public:
    explicit HostEmulator(Options options);
    ~HostEmulator();
    HostEmulator(const HostEmulator&) = delete;
    HostEmulator& operator=(const HostEmulator&) = delete;

    // Creates the exchange file and (semaphore mode) both semaphores.
    bool create(std::string* error = nullptr);
    // Starts the executable with the given arguments (argv[1..]) and
    // environment additions ("NAME=value").
    bool start(const std::string& executable, const std::vector<std::string>& args,
               const std::vector<std::string>& env = {});
    // Starts the executable with the exchange file and the logs bridge.log
    // and app.log in logDir, then plays Parameters, Prepare and Start as
    // startFilter does: Start's result code (none when the slave did not
    // answer) and the milliseconds from the start to the answer.
    struct FilterRun {
        std::optional<int16_t> result;
        int64_t ms = 0;
    };
    FilterRun runFilter(const std::string& executable, const std::string& logDir,
                        const std::vector<std::string>& env = {});
    // M2S_Init with the entry-point index; the S2M_Inited answer or none.
    Message handshake(int32_t entryPoint = 0);
    // As a host runs the filter on its document: the handshake, then
    // Parameters, Prepare and Start. Start's result code, or none when the
    // slave did not answer one of them.
    std::optional<int16_t> startFilter();
    // Sends a command and answers the slave's call-backs until its reply
    // (or until it ends); the returned message is the reply.
    Message command(uint32_t code, const Wire& record);
    Message command(uint32_t code, const void* payload, uint32_t size);
    // Answers call-backs until the slave sends a reply (or ends).
    Message serveUntilReply();
    // The answer to a reply after which the slave ends.
    void finish();
    // Waits for the slave to end; its exit status, or -1 when it did not.
    int waitExit(int timeoutMs);
    // Counts the master-semaphore posts left after the slave ended.
    int pendingMasterSignals();

    SelectorSetup selectorSetup() const; // from the document
    Wire selectorRecord(const SelectorSetup& s) const;
    Wire aboutRecord(uint64_t data, int16_t result, uint64_t plugInRef) const;
    Wire automationRecord(const std::string& caller, const std::string& selector, bool withParameters) const;

    // Hands the document an embedded profile: a handle holding the bytes,
    // and the record states statedSize for it (by default the handle's own
    // size; another value plays a host whose record disagrees with it).
    void setProfile(std::vector<uint8_t> bytes, std::optional<int32_t> statedSize = std::nullopt);
    void clearProfile();

    // Faults.
    void killHost();            // the stand-in host process dies
    void setHostFatal(bool on); // the host can no longer serve
    bool answerCallbacks = true; // false: a call-back gets no answer
    bool overlongStrings = false; // GetString replies claim and send more than asked
    bool misnumberBlocks = false; // data-stream blocks carry the wrong block number
    // The document size the selector records state (image, whole and filter
    // sizes; the slave reads them as 16-bit or 32-bit fields by their size)
    // instead of the picture's own: a host at odds with what it sends.
    // Reads past the picture get zeros.
    void stateDocumentSize(int32_t width, int32_t height);
    void clearStatedSize() { statedSize_.reset(); }

    // The host side.
    HostDocument document;
    HostDocument output;        // written by S2M_SetRectData
    std::string title = "Untitled-1";
    std::string parametersText;  // INFO text the host passes
    std::vector<std::string> recordedParameters; // INFO texts the slave recorded
    std::map<uint64_t, std::vector<uint8_t>> handles;
    std::vector<Event> transcript;
    std::vector<uint64_t> streamSizes; // bytes of every data stream, both ways
    uint64_t bytesAskedPastPicture = 0; // GetRectData bytes outside the picture (they come as zeros)
    std::string recordDir;     // when set: every master message is written there (header and payload)
    int32_t slavePid() const { return pid_; }
    uint8_t* header() { return map_; }
    const Options& options() const { return options_; }

    // Low-level: write one master message and signal; wait for the slave.
    void send(uint32_t code, const void* payload, uint32_t size, uint32_t block = 0);
    // copyPayload false leaves the payload in the exchange file (the
    // message's payload empty), for a reader that takes it from there.
    Message receive(int timeoutMs, bool copyPayload = true);

private:
    void serve(const Message& m);
    void sendStream(const std::vector<uint8_t>& bytes);
    // A stream of total bytes, each block filled in place by fill(offset,
    // block, length).
    void sendStream(uint64_t total, const std::function<void(uint64_t, uint8_t*, size_t)>& fill);
    std::vector<uint8_t> receiveStream(uint64_t total);
    // Hands each block to take(offset, bytes, length) where it lies; the
    // bytes received.
    uint64_t receiveStream(uint64_t total, const std::function<void(uint64_t, const uint8_t*, size_t)>& take);
    bool childExited();
    uint64_t newHandle(std::vector<uint8_t> bytes);

    Options options_;
    int fd_ = -1;
    uint8_t* map_ = nullptr;
    size_t mapLength_ = 0;
    std::unique_ptr<boost::interprocess::named_semaphore> master_, slave_;
    std::string semBase_;
    int32_t pid_ = -1;
    int exitStatus_ = -1;
    bool exited_ = false;
    int32_t standIn_ = -1;
    int16_t imageMode_ = -1; // of the last selector sent
    uint64_t nextHandle_ = 0x1000;
    uint64_t profileHandle_ = 0;
    int32_t profileSize_ = 0;
    std::optional<std::pair<int32_t, int32_t>> statedSize_; // width, height
    std::map<uint64_t, std::map<uint32_t, std::vector<uint8_t>>> descriptors_;
};

} // namespace Zelto::HostEmu
