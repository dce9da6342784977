#pragma once

// Slave side of the exchange-file transport: maps the file the host's
// plug-in module created, opens its two named semaphores (or uses the
// counters in the file) and moves messages and data streams.

#include "RPC/RpcProtocol.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace Zelto::RPC {

class RpcSlaveBroker {
public:
    // Opens everything; true (also when open already). Failures throw.
    static bool initBroker(const char* path);
    // Closes everything; safe when nothing is open.
    static void doneBroker();
    static bool isOpen();
    // Works on a caller's memory instead of a mapped file (decoding tests);
    // doneBroker forgets it without unmapping.
    static void attachMemoryForTesting(uint8_t* memory, size_t length);
    // Sends one slave message and returns when the master's next message is
    // in the file. Failures throw or end the process.
    static bool send_message(uint32_t id, const void* buff, uint32_t buff_len, bool ignore_timeout = false);
    // How long send_message waits for the master's answer: AnswerTimeoutSec
    // unless a test injects a shorter wait; without an argument it goes back
    // to the default. The program itself never changes it.
    static void setAnswerTimeout(std::chrono::milliseconds timeout = std::chrono::seconds(AnswerTimeoutSec));
    static std::chrono::milliseconds answerTimeout();
};

// Header words of the mapped file.
uint32_t message_code();
uint32_t message_size();
uint32_t get_max_data_size();
uint32_t block_number();
uint32_t pad_version();
int32_t master_pid();
uint32_t host_fatal();
uint8_t broken_system();
int32_t flag_master();
int32_t flag_slave();
bool isSwapped();
// Usable payload bytes: the header's capacity, bounded by the message limit
// and by what the mapping really holds.
uint32_t payload_capacity();
const uint8_t* payload();

// Semaphore names formed from the exchange-file path ("_m" and "_s").
std::string semaphoreBaseName(const std::string& path);

void disconnectFromMaster();
bool sendRecord(uint32_t id, const Wire& record, bool ignore_timeout = false);
// `SimpleMsgBase::load`: copies the payload into a record whose size word
// holds the size the caller expects; size mismatches throw.
void loadRecord(Wire& record);

// Data streams (blocks of up to 4 MiB, at most 1 GiB in all).
bool receive_data_block(void* buff, uint64_t size);
// Receives a stream of `size` bytes and hands each block to `sink`.
bool receive_data_stream(uint64_t size, const std::function<void(const uint8_t*, size_t)>& sink);
bool send_data_block(const void* buff, uint64_t size);
bool slave_wait(int milliseconds);

void post_flag_master();
void post_flag_slave();
bool try_flag_slave();
bool timed_flag_slave(int milliseconds);

} // namespace Zelto::RPC
