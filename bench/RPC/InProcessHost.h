#pragma once
// The RPC benchmarks' frame: the host emulator serves a document on a
// thread of its own while this thread plays the program.

#include "RPC/BridgeLog.h"
#include "RPC/EntryPoint.h"
#include "RPC/FilterRecord.h"
#include "RPC/RpcSlaveBroker.h"
#include "tools/HostEmulator.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <thread>

// Runs the benchmarks given on the command line against a host serving doc;
// ready(host, hostThread) runs once the exchange is up.
template <class Ready>
int runBesideInProcessHost(int argc, char** argv, Zelto::HostEmu::HostDocument doc, const char* name, Ready ready)
{
    using namespace Zelto::HostEmu;
    using namespace Zelto::RPC;
    benchmark::Initialize(&argc, argv);
    Options o;
    o.exchangePath = std::string("/tmp/") + name + "-" + std::to_string(::getpid());
    HostEmulator host(o);
    host.document = std::move(doc);
    std::string error;
    if (!host.create(&error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    forceBridgeLogEnabled(false);
    RpcSlaveBroker::initBroker(o.exchangePath.c_str());
    std::thread master([&host] {
        const Message end = host.serveUntilReply();
        if (end.signalled)
            host.send(M2S_Void, nullptr, 0);
    });
    Zelto::Glue::initFilterRecord(host.selectorRecord(host.selectorSetup()));
    Zelto::Glue::currentFilterRecord = Zelto::Glue::filterRecord;
    ready(host, master);
    benchmark::RunSpecifiedBenchmarks();
    Zelto::Glue::currentFilterRecord = nullptr;
    RpcSlaveBroker::send_message(S2M_Return, nullptr, 0);
    master.join();
    RpcSlaveBroker::doneBroker();
    return 0;
}
