#include "RPC/GlueEntryPoint2.h"

#include "RPC/BridgeLog.h"
#include "RPC/GlueAPI.h"
#include "RPC/GlueMain.h"
#include "RPC/RectData.h"
#include "RPC/RpcSlaveBroker.h"

#include <boost/mpl/list.hpp>
#include <boost/statechart/custom_reaction.hpp>
#include <boost/statechart/event.hpp>
#include <boost/statechart/simple_state.hpp>
#include <boost/statechart/state_machine.hpp>
#include <boost/statechart/termination.hpp>
#include <boost/statechart/transition.hpp>

#include <cxxabi.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Zelto::Glue {

using namespace Zelto::RPC;
namespace sc = boost::statechart;
namespace mpl = boost::mpl;

EntryPointProc active_entrypoint = nullptr;

namespace {
std::string g_startPath;

void reservedEntryPoint(int16_t, void*, uint64_t*, int16_t*)
{
    bridgeLog("Error at this point: %s, %d", __FILE__, __LINE__);
}
} // namespace

struct Ev_About : sc::event<Ev_About> {};
struct Ev_Parameters : sc::event<Ev_Parameters> {};
struct Ev_Prepare : sc::event<Ev_Prepare> {};
struct Ev_Start : sc::event<Ev_Start> {};
struct Ev_Continue : sc::event<Ev_Continue> {};
struct Ev_Finish : sc::event<Ev_Finish> {};
struct Ev_AlienCall : sc::event<Ev_AlienCall> {};
struct Ev_Return : sc::event<Ev_Return> {};

struct State_Active;
struct State_Idle;
struct State_Entrypoint;
struct State_About;
struct State_Parameters;
struct State_Prepare;
struct State_Start;
struct State_Continue;
struct State_Finish;
struct State_AlienCall;

struct GlueMachine : sc::state_machine<GlueMachine, State_Active> {
    void unconsumed_event(const sc::event_base&) { throw std::runtime_error("Unconsumed event"); }
};

struct State_Active : sc::simple_state<State_Active, GlueMachine, State_Idle> {
    State_Active()
    {
        bridgeLog("Slave: State_Active - 1\n");
        RpcSlaveBroker::initBroker(g_startPath.c_str());
        if (!connectToMaster())
            throw std::runtime_error("Error connecting to master");
        bridgeLog("Slave: State_Active - 2\n");
    }
    ~State_Active() override
    {
        bridgeLog("Slave: ~State_Active - 1\n");
        disconnectFromMaster();
        bridgeLog("Slave: ~State_Active - 2\n");
        RpcSlaveBroker::doneBroker();
    }
};

struct State_Idle : sc::simple_state<State_Idle, State_Active> {
    using reactions = mpl::list<sc::transition<Ev_About, State_About>, sc::transition<Ev_Parameters, State_Parameters>,
                                sc::transition<Ev_Prepare, State_Prepare>, sc::transition<Ev_Start, State_Start>,
                                sc::transition<Ev_Continue, State_Continue>, sc::transition<Ev_Finish, State_Finish>,
                                sc::transition<Ev_AlienCall, State_AlienCall>>;
};

struct State_Entrypoint : sc::simple_state<State_Entrypoint, State_Active, State_Start> {};

// Commands after which the process serves the next command.
template <class S> struct Returning : sc::simple_state<S, State_Entrypoint> {
    using reactions = sc::transition<Ev_Return, State_Idle>;
};
// Commands after which the machine ends.
template <class S> struct Terminating : sc::simple_state<S, State_Entrypoint> {
    using reactions = sc::termination<Ev_Return>;
};

struct State_About : Terminating<State_About> {};
struct State_Parameters : Returning<State_Parameters> {};
struct State_Prepare : Returning<State_Prepare> {};
struct State_Start : Returning<State_Start> {};
struct State_Continue : Returning<State_Continue> {};
struct State_Finish : Terminating<State_Finish> {};
struct State_AlienCall : Terminating<State_AlienCall> {};

namespace {
std::unique_ptr<GlueMachine> g_machine;

template <class E> void post(const char* name)
{
    bridgeLog("Slave: %s\n", name);
    g_machine->process_event(E());
}
#define RPC_POST(E) post<E>(#E)
} // namespace

bool initFSM(const char* path)
{
    g_startPath = path ? path : "";
    g_machine = std::make_unique<GlueMachine>();
    g_machine->initiate();
    g_startPath.clear();
    return true;
}

void terminateFSM()
{
    if (g_machine)
        g_machine->terminate();
    g_machine.reset();
}

bool isTerminated() { return !g_machine || g_machine->terminated(); }

bool connectToMaster()
{
    bridgeLog("connectToMaster()... broken_system: %d flag_master: %d flag_slave: %d\n", int(broken_system()),
              flag_master(), flag_slave());
    if (!slave_wait(FirstMessageWaitMs)) {
        bridgeLog("connectToMaster()... slave_wait() failed, broken_system: %d flag_master: %d flag_slave: %d\n",
                  int(broken_system()), flag_master(), flag_slave());
        return false;
    }
    bridgeLog("slave_wait() passed\n");
    if (message_code() != M2S_Init) {
        bridgeLog("message_code() == %d, expected %d [M2S_Init]\n", int(message_code()), int(M2S_Init));
        return false;
    }
    bridgeLog("received M2S_Init [%d], %d bytes\n", int(message_code()), int(message_size()));
    Wire init(RecordSize::Init);
    loadRecord(init);
    const int32_t index = init.get<int32_t>(4);
    switch (index) {
    case 0:
        active_entrypoint = pluginEntryPoint();
        break;
    case 1:
        active_entrypoint = &reservedEntryPoint;
        break;
    default:
        // No entry exists for it: the handshake fails and nothing is served.
        bridgeLog("selected EP # %d does not exist\n", index);
        return false;
    }
    bridgeLog("selected EP # %d\n", index);
    Wire inited(RecordSize::Inited);
    inited.put<uint64_t>(8, 0);
    inited.put<int32_t>(16, int32_t(::getpid()));
    sendRecord(S2M_Inited, inited);
    bridgeLog("'S2M_Inited' message sent\n");
    bridgeLog("connectToMaster() : OK\n");
    return true;
}

void glueProcessAbout()
{
    AboutRecord about;
    initAboutRecord(about);
    Wire rq(RecordSize::About);
    loadRecord(rq);
    about.plugInRef = fromValue<void*>(rq.get<uint64_t>(24));
    uint64_t data = rq.get<uint64_t>(8);
    int16_t result = rq.get<int16_t>(16);
    active_entrypoint(SelectorAbout, &about, &data, &result);
    Wire reply(RecordSize::AboutReturn);
    reply.put<uint64_t>(8, data);
    reply.put<int16_t>(16, result);
    sendRecord(S2M_Return, reply);
}

void glueProcessSelector(int16_t selector)
{
    bridgeLog("glueProcessSelector( %d )\n", selector);
    Wire rq(RecordSize::Selector);
    loadRecord(rq);
    initFilterRecord(rq);
    dropHeldInput();
    if (selector == SelectorContinue) {
        bridgeLog("... sync (load) data\n");
        fixPointers();
    }
    bridgeLog("calling active_entrypoint ...\n");
    active_entrypoint(selector, filterRecord, &commandData, &commandResult);
    bridgeLog("... return from active_entrypoint\n");
    if (selector == SelectorStart || selector == SelectorContinue) {
        bridgeLog("... sync (save) data\n");
        if (!saveOutRectData(true))
            reportRpcError("syncRectSave failed");
    }
    if (selector == SelectorStart) {
        if (hasWrittenParameters())
            write_parameters_to_host();
        releaseParameters();
    }
    Wire reply(RecordSize::SelectorReturn);
    reply.put<uint64_t>(8, commandData);
    reply.put<int16_t>(16, commandResult);
    collectFilterRecordChanges(reply);
    bridgeLog("glueProcessSelector(%d), reply.result = %d reply.data = %d\n", selector, commandResult,
              int(uint32_t(commandData)));
    sendRecord(S2M_Return, reply);
}

void glueProcessAutomation()
{
    bridgeLog("glueProcessAutmation\n");
    Wire rq(RecordSize::Automation);
    loadRecord(rq);
    char caller[65] = {}, sel[65] = {};
    rq.getBytes(8, caller, 64);
    rq.getBytes(72, sel, 64);
    const bool hasParameters = rq.get<uint8_t>(168) != 0;
    ActionParameters params{};
    if (hasParameters) {
        params.playInfo = rq.get<int32_t>(152);
        params.recordInfo = rq.get<int32_t>(156);
        params.descriptor = rq.get<uint64_t>(160);
    }
    AutomationMessage message{fourCC('S', 'P', 'C', 'k'), rq.get<uint64_t>(136), rq.get<uint64_t>(144), &gSPBasic,
                              hasParameters ? &params : nullptr};
    bridgeLog("glueProcessAutomation:\n\t self:    %p (0x%lX)\n\t gloabls: %p (0x%lX)\n", fromValue<void*>(message.self),
              (unsigned long)message.self, fromValue<void*>(message.globals), (unsigned long)message.globals);
    const int32_t result = automationEntry(caller, sel, &message);
    Wire reply(RecordSize::AutomationReturn);
    reply.put<uint64_t>(8, hasParameters ? params.descriptor : 0);
    reply.put<uint32_t>(16, hasParameters ? 1 : 0);
    reply.put<int32_t>(20, hasParameters ? params.recordInfo : 0);
    reply.put<int32_t>(40, result);
    sendRecord(S2M_AutomationReturn, reply);
}

void slave_exception_handler()
{
    try {
        throw;
    } catch (const std::exception& e) {
        const char* raw = typeid(e).name();
        int status = 0;
        char* readable = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
        reportRpcError("std::exception %s: %s\n", status == 0 && readable ? readable : raw, e.what());
        std::free(readable);
    } catch (const char* text) {
        reportRpcError("exception: %s", text);
    } catch (...) {
        reportRpcError("Unknown Exception raised");
    }
    bridgeLog("[HostEmu] slave_exception_handler\n");
    disconnectFromMaster();
    RpcSlaveBroker::doneBroker();
    // The machine's exit action must not signal the master a second time
    // while the process ends.
    (void)g_machine.release();
    std::exit(15);
}

int work_as_slave(const char* path)
{
    bridgeLog("work_as_slave, parent pid = %d\n", int(host_id));
    try {
        initFSM(path);
        for (;;) {
            const bool terminated = isTerminated();
            const bool hostAlive = terminated || hostIsAlive();
            if (terminated || !hostAlive) {
                if (!hostAlive)
                    bridgeLog("work_as_slave: host is not running (dead?)\n");
                if (terminated)
                    bridgeLog("work_as_slave: machine terminated\n");
                break;
            }
            const uint32_t code = message_code();
            bridgeLog("message_code() = %d\n", int(code));
            switch (code) {
            case M2S_Stop:
                terminateFSM();
                break;
            case M2S_About:
                RPC_POST(Ev_About);
                glueProcessAbout();
                RPC_POST(Ev_Return);
                break;
            case M2S_Parameters:
                RPC_POST(Ev_Parameters);
                glueProcessSelector(SelectorParameters);
                RPC_POST(Ev_Return);
                break;
            case M2S_Prepare:
                RPC_POST(Ev_Prepare);
                glueProcessSelector(SelectorPrepare);
                RPC_POST(Ev_Return);
                break;
            case M2S_Start:
                RPC_POST(Ev_Start);
                glueProcessSelector(SelectorStart);
                RPC_POST(Ev_Return);
                break;
            case M2S_Continue:
                RPC_POST(Ev_Continue);
                glueProcessSelector(SelectorContinue);
                RPC_POST(Ev_Return);
                break;
            case M2S_Finish:
                RPC_POST(Ev_Finish);
                glueProcessSelector(SelectorFinish);
                RPC_POST(Ev_Return);
                break;
            case M2S_Automation:
                RPC_POST(Ev_Start);
                glueProcessAutomation();
                RPC_POST(Ev_Return);
                break;
            case M2S_AlienCall:
                RPC_POST(Ev_AlienCall);
                RPC_POST(Ev_Return);
                break;
            default: {
                char text[64];
                std::snprintf(text, sizeof text, "Unexpected message id = %d", int(code));
                throw std::runtime_error(text);
            }
            }
        }
    } catch (...) {
        slave_exception_handler();
    }
    terminateFSM();
    return 0;
}

} // namespace Zelto::Glue
