// zelto-host: plays the host's plug-in module for the slave executable.
//
//   zelto-host --exe PATH [--image FILE] [--output FILE] [--selection FILE]
//              [--layer-mask FILE] [--synthetic WxHxPLANESxDEPTH] [--mode N] [--counter]
//              [--commands About,Parameters,Prepare,Start,Continue,Finish,Automation,Alien,Stop]
//              [--title TEXT] [--log-dir DIR] [--record DIR]
//              [--profile FILE [--profile-size N]] [--stated-size WxH]
//              [--fault none|version|short|size|code|timeout|fatal|die]
//
// --mode N makes the synthetic document one of host image mode N (4 CMYK,
// 13 CMYK 16-bit, ...) with samples over the mode's whole range; its planes
// and depth then come from the mode.
//
// --profile FILE hands the program the file's bytes as the document's
// embedded profile; --profile-size N makes the record state N bytes for it
// whatever the handle holds (a host at odds with itself).
//
// --stated-size WxH makes the records state a document of W x H pixels
// (image, whole and filter sizes) while the picture sent stays as it is;
// whatever is read past the picture comes as zeros.
//
// Prints the message transcript and Start's result code, and ends with the
// slave's exit status; when that is 0 but Start did not succeed (the person
// closed the window without applying), with status 4. As a host does, it
// sends nothing after a failed Start but Stop, and writes no output then.

#include "RPC/RpcProtocol.h"
#include "tools/HostEmulator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>

#include <unistd.h>

using namespace Zelto::HostEmu;
using namespace Zelto::RPC;

namespace {
constexpr int kUserCancelled = -128;
constexpr int kStartFailedStatus = 4;

// The result code the slave wrote into Start's returned record; a reply too
// short to hold one counts as a failure.
int startResultOf(const Message& reply)
{
    constexpr uint32_t kResultOffset = 16;
    if (reply.payload.size() < kResultOffset + sizeof(int16_t))
        return -1;
    return reply.record(RecordSize::SelectorReturn).get<int16_t>(kResultOffset);
}

int usage(FILE* to = stderr, int status = 2)
{
    std::fprintf(to,
                 "usage: zelto-host --exe PATH [--image FILE] [--output FILE] [--selection FILE] [--layer-mask FILE]\n"
                 "       [--synthetic WxHxPLANESxDEPTH] [--mode N] [--counter] [--commands LIST] [--title TEXT]\n"
                 "       [--log-dir DIR] [--record DIR] [--profile FILE [--profile-size N]] [--stated-size WxH]\n"
                 "       [--fault none|version|short|size|code|timeout|fatal|die]\n"
                 "  --stated-size WxH  the records state a W x H document (image, whole and filter sizes)\n"
                 "                     while the picture sent stays as it is; reads past it get zeros\n");
    return status;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::map<std::string, std::string> opt;
    bool counter = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--counter") {
            counter = true;
        } else if (a == "--help") {
            return usage(stdout, 0);
        } else if (a.rfind("--", 0) == 0 && i + 1 < argc) {
            opt[a.substr(2)] = argv[++i];
        } else {
            return usage();
        }
    }
    if (!opt.count("exe"))
        return usage();
    const std::string fault = opt.count("fault") ? opt["fault"] : "none";
    const std::string logDir = opt.count("log-dir") ? opt["log-dir"] : QDir::tempPath().toStdString();

    Options o;
    o.exchangePath = QDir::tempPath().toStdString() + "/zelto-host-" + std::to_string(::getpid());
    o.counterMode = counter;
    // Start waits for the person at the window: no time limit on an answer
    // (a slave that ends is noticed at once all the same).
    o.answerTimeoutMs = 24 * 3600 * 1000;
    o.standInHost = fault == "die";
    if (fault == "version")
        o.version = 4;
    if (fault == "short")
        o.fileLength = int64_t(Pad::HeaderSize) + o.capacity - 1;
    HostEmulator host(o);

    QString error;
    if (opt.count("image")) {
        if (!HostDocument::load(QString::fromStdString(opt["image"]), host.document, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 2;
        }
    } else {
        int w = 256, h = 256, p = 3, d = 8;
        if (opt.count("synthetic"))
            std::sscanf(opt["synthetic"].c_str(), "%dx%dx%dx%d", &w, &h, &p, &d);
        if (opt.count("mode")) {
            host.document = HostDocument::patterned(int16_t(std::atoi(opt["mode"].c_str())), w, h);
            if (host.document.empty()) {
                std::fprintf(stderr, "no synthetic document for mode %s\n", opt["mode"].c_str());
                return 2;
            }
        } else {
            host.document = HostDocument::synthetic(w, h, p >= 3 ? 3 : 1, p == 2 || p == 4, d);
        }
    }
    if (opt.count("layer-mask") && !host.document.addLayerMask(QString::fromStdString(opt["layer-mask"]), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    if (opt.count("selection") && !host.document.setSelection(QString::fromStdString(opt["selection"]), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    // The host names its document after the file it opened.
    if (opt.count("image"))
        host.title = QFileInfo(QString::fromStdString(opt["image"])).fileName().toStdString();
    if (opt.count("title"))
        host.title = opt["title"];
    if (opt.count("record"))
        host.recordDir = opt["record"];
    if (opt.count("profile")) {
        QFile file(QString::fromStdString(opt["profile"]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", opt["profile"].c_str());
            return 2;
        }
        const QByteArray bytes = file.readAll();
        std::optional<int32_t> stated;
        if (opt.count("profile-size"))
            stated = int32_t(std::strtol(opt["profile-size"].c_str(), nullptr, 10));
        host.setProfile(std::vector<uint8_t>(bytes.begin(), bytes.end()), stated);
    }

    if (opt.count("stated-size")) {
        long long w = 0, h = 0;
        char tail = 0;
        if (std::sscanf(opt["stated-size"].c_str(), "%lldx%lld%c", &w, &h, &tail) != 2 || w < INT32_MIN ||
            w > INT32_MAX || h < INT32_MIN || h > INT32_MAX) {
            std::fprintf(stderr, "--stated-size wants WxH, each a 32-bit number\n");
            return 2;
        }
        host.stateDocumentSize(int32_t(w), int32_t(h));
    }

    std::string createError;
    if (!host.create(&createError)) {
        std::fprintf(stderr, "%s\n", createError.c_str());
        return 2;
    }
    host.start(opt["exe"], {o.exchangePath, logDir + "/zelto-bridge.log", logDir + "/zelto-app.log"});

    const Message inited = host.handshake(0);
    const QStringList commands =
        QString::fromStdString(opt.count("commands") ? opt["commands"] : "Parameters,Prepare,Start,Continue,Finish")
            .split(',', Qt::SkipEmptyParts);
    bool ended = !inited.signalled || inited.code != S2M_Inited;
    int startResult = 0;
    for (const QString& c : commands) {
        if (ended)
            break;
        SelectorSetup s = host.selectorSetup();
        const int32_t whole[4] = {0, 0, host.document.height, host.document.width};
        if (c == "Continue") {
            std::memcpy(s.inRect, whole, sizeof whole);
            std::memcpy(s.outRect, whole, sizeof whole);
        }
        Message r;
        if (fault == "code" && c == commands.front()) {
            r = host.command(11, nullptr, 0);
        } else if (fault == "size" && c == commands.front()) {
            Wire bad = host.selectorRecord(s);
            bad.put<uint32_t>(0, 601);
            r = host.command(M2S_Parameters, bad);
        } else if (c == "About") {
            r = host.command(M2S_About, host.aboutRecord(0, 0, 0x1234));
        } else if (c == "Parameters" || c == "Prepare" || c == "Start" || c == "Continue" || c == "Finish") {
            static const std::map<QString, uint32_t> codes = {{"Parameters", M2S_Parameters},
                                                              {"Prepare", M2S_Prepare},
                                                              {"Start", M2S_Start},
                                                              {"Continue", M2S_Continue},
                                                              {"Finish", M2S_Finish}};
            r = host.command(codes.at(c), host.selectorRecord(s));
        } else if (c == "Automation") {
            r = host.command(M2S_Automation, host.automationRecord("host", "run", true));
        } else if (c == "Alien") {
            r = host.command(M2S_AlienCall, nullptr, 0);
        } else if (c == "Stop") {
            host.send(M2S_Stop, nullptr, 0);
            break;
        } else {
            std::fprintf(stderr, "unknown command %s\n", qPrintable(c));
            break;
        }
        if (!r.signalled || r.code == M2S_AlienCall) {
            ended = true;
            break;
        }
        if (c == "Start") {
            startResult = startResultOf(r);
            std::printf("start result %d%s\n", startResult, startResult == kUserCancelled ? " (cancelled)" : "");
            // A host goes no further with a filter whose Start failed.
            if (startResult != 0)
                break;
        }
        if (c == "About" || c == "Finish") {
            host.finish();
            ended = true;
        }
        if (fault == "die") {
            host.killHost();
            ended = true;
        } else if (fault == "fatal") {
            host.setHostFatal(true);
            ended = true;
        } else if (fault == "timeout") {
            ended = true;
        }
    }
    if (!ended)
        host.send(M2S_Stop, nullptr, 0);
    // Waits for the program to end after Stop (or, with the "timeout" fault,
    // after its own 121 s wait for an answer that never comes). Minutes of
    // margin: a loaded machine is slow to end a program, and only a program
    // that hangs should run out of it.
    constexpr int kEndMarginMs = 5 * 60 * 1000;
    const int status = host.waitExit((fault == "timeout" ? 121000 : 0) + kEndMarginMs);
    for (const Event& e : host.transcript)
        std::printf("%s %u [%u] #%u\n", e.fromSlave ? "S>" : "M>", e.code, e.size, e.block);
    if (startResult != 0) {
        std::printf("no output written\n");
    } else if (opt.count("output") && !host.output.empty() &&
               !host.output.save(QString::fromStdString(opt["output"]), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
    }
    std::printf("exit status %d\n", status);
    if (status < 0)
        return 3;
    return status == 0 && startResult != 0 ? kStartFailedStatus : status;
}
