#pragma once

// The command loop: connects to the plug-in module, reads its commands from
// the exchange file, serves each through the command state machine and
// sends the replies.

#include "RPC/EntryPoint.h"

namespace Zelto::Glue {

// The entry point selected by the handshake.
extern EntryPointProc active_entrypoint;

int work_as_slave(const char* path);
bool initFSM(const char* path);
void terminateFSM();
bool isTerminated();
bool connectToMaster();
void glueProcessAbout();
void glueProcessSelector(int16_t selector);
void glueProcessAutomation();
[[noreturn]] void slave_exception_handler();

// The automation message block handed to the automation entry.
struct ActionParameters {
    int32_t playInfo;
    int32_t recordInfo;
    uint64_t descriptor;
};
struct AutomationMessage {
    uint32_t checkCode; // 'SPCk'
    uint64_t self;
    uint64_t globals;
    SPBasicSuite* basic;
    ActionParameters* actionParameters;
};

} // namespace Zelto::Glue
