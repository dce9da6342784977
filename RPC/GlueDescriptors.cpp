// Descriptor parameters: what the host passes and what the plug-in records
// travel as one INFO text each way; here they live as a property tree.

#include "RPC/GlueAPI.h"

#include "RPC/BridgeLog.h"
#include "RPC/RpcSlaveBroker.h"

#include <boost/property_tree/info_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <sstream>

namespace Zelto::Glue {

using namespace Zelto::RPC;
namespace pt = boost::property_tree;

namespace {
std::unique_ptr<pt::ptree> r_parameters;
std::unique_ptr<pt::ptree::iterator> r_parameters_iterator;
std::unique_ptr<pt::ptree> w_parameters;
std::unique_ptr<std::string> cur_text;

PIReadDescriptor readToken() { return fromValue<PIReadDescriptor>(SPD_Token); }
PIWriteDescriptor writeToken() { return fromValue<PIWriteDescriptor>(SPD_Token); }
#define PIReadDescriptor(v) fromValue<PIReadDescriptor>(v)
#define PIWriteDescriptor(v) fromValue<PIWriteDescriptor>(v)
#define PIDescriptorHandle(v) fromValue<PIDescriptorHandle>(v)

const pt::ptree& currentParameter(PIReadDescriptor d)
{
    RPC_ASSERT(d == PIReadDescriptor( SPD_Token ));
    RPC_ASSERT(r_parameters);
    RPC_ASSERT(r_parameters_iterator);
    return (*r_parameters_iterator)->second;
}

void assertWrite(PIWriteDescriptor d)
{
    RPC_ASSERT(d == PIWriteDescriptor( SPD_Token ));
    RPC_ASSERT(w_parameters);
}

void glue_add_prm(uint32_t key, uint32_t type, pt::ptree value)
{
    RPC_ASSERT(w_parameters);
    value.put("n", code_to_string(key));
    value.put("t", code_to_string(type));
    value.put("f", 0);
    w_parameters->push_back(std::make_pair("z", value));
}

void glue_add_text_prm(uint32_t key, const std::string& text)
{
    pt::ptree v;
    v.put("v", text);
    glue_add_prm(key, fourCC('T', 'E', 'X', 'T'), v);
}

#define RPC_DESCRIPTOR_NOT_IMPLEMENTED(name)                                                                       \
    static OSErr name(...) { RPC_ASSERT(false); }
} // namespace

std::string& currentText()
{
    if (!cur_text)
        cur_text = std::make_unique<std::string>();
    return *cur_text;
}
bool currentTextExists() { return cur_text != nullptr; }

bool infoTextIsSafe(const std::string& text)
{
    // The INFO reader follows "#include" lines to other files; text from the
    // host may name any file, so no directive line is accepted.
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        size_t i = pos;
        while (i < end && std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
        if (i < end && text[i] == '#')
            return false;
        pos = end + 1;
    }
    return true;
}

static bool parseInto(const std::string& text, pt::ptree& tree, std::string* error)
{
    if (!infoTextIsSafe(text)) {
        *error = "directive line refused";
        return false;
    }
    try {
        std::istringstream in(text);
        pt::read_info(in, tree);
        return true;
    } catch (const pt::ptree_error& e) {
        *error = e.what();
        return false;
    }
}

bool parseParameterText(const std::string& text, size_t* count)
{
    pt::ptree tree;
    std::string error;
    if (!parseInto(text, tree, &error))
        return false;
    if (count)
        *count = tree.size();
    return true;
}

bool read_parameters_from_host()
{
    pt::ptree& tree = *r_parameters;
    RpcSlaveBroker::send_message(S2M_GetParameters, nullptr, 0);
    Wire r(8);
    loadRecord(r);
    const uint32_t length = r.get<uint32_t>(4);
    if (length > RpcMsgPad::MaxDataStreamSize)
        throw std::runtime_error("RpcSlaveBroker: data size > RpcMsgPad::MaxDataStreamSize");
    RpcSlaveBroker::send_message(S2M_NextBlock, nullptr, 0);
    std::string text;
    if (length != 0) {
        text.assign(length, '\0');
        receive_data_block(&text[0], length);
    }
    if (!loadParametersText(text))
        return false;
    bridgeLog("read_parameters_from_host : serialized as %d bytes, %d parameters parsed\n", int(length), int(tree.size()));
    return true;
}

bool loadParametersText(const std::string& text)
{
    if (!r_parameters)
        r_parameters = std::make_unique<pt::ptree>();
    r_parameters_iterator.reset();
    r_parameters->clear();
    if (text.empty())
        return true;
    pt::ptree parsed;
    std::string error;
    if (!parseInto(text, parsed, &error)) {
        bridgeLog("read_parameters_from_host : ptree_error caught, %s\n", error.c_str());
        return false;
    }
    r_parameters->swap(parsed);
    return true;
}

bool write_parameters_to_host()
{
    std::string text;
    try {
        std::ostringstream out;
        pt::write_info(out, *w_parameters, pt::info_writer_make_settings(' ', 4));
        text = out.str();
    } catch (const pt::ptree_error& e) {
        bridgeLog("write_parameters_to_host : ptree_error caught, %s\n", e.what());
        return false;
    }
    bridgeLog("write_parameters_to_host : %d parameters serialized into %d bytes\n", int(w_parameters->size()),
              int(text.size()));
    Wire rq(8);
    rq.put<uint32_t>(4, uint32_t(text.size()));
    sendRecord(S2M_PutParameters, rq);
    if (text.empty())
        send_data_block("", 1); // the module expects one zero byte for an empty text
    else
        send_data_block(text.data(), text.size());
    Wire r(16);
    loadRecord(r);
    if (filterRecord && filterRecord->descriptorParameters) {
        hostDescriptor = r.get<uint64_t>(8);
        filterRecord->descriptorParameters->descriptor = fromValue(SPD_Written);
    }
    return true;
}

bool hasWrittenParameters() { return w_parameters != nullptr; }

void releaseParameters()
{
    r_parameters_iterator.reset();
    r_parameters.reset();
    w_parameters.reset();
    cur_text.reset();
}

// --- read procedures -----------------------------------------------------------

static PIReadDescriptor glueOpenReadDescriptor(PIDescriptorHandle d, uint32_t*)
{
    RPC_ASSERT(d == PIDescriptorHandle( SPD_ReadedList ));
    if (!r_parameters)
        r_parameters = std::make_unique<pt::ptree>();
    if (r_parameters->empty())
        read_parameters_from_host();
    r_parameters_iterator.reset();
    return readToken();
}

static OSErr glueCloseReadDescriptor(PIReadDescriptor d)
{
    RPC_ASSERT(d == PIReadDescriptor( SPD_Token ));
    r_parameters_iterator.reset();
    return 0;
}

static Boolean glueGetKey(PIReadDescriptor d, uint32_t* key, uint32_t* type, int32_t* flags)
{
    RPC_ASSERT(d == PIReadDescriptor( SPD_Token ));
    RPC_ASSERT(r_parameters);
    if (!r_parameters_iterator)
        r_parameters_iterator = std::make_unique<pt::ptree::iterator>(r_parameters->begin());
    else if (*r_parameters_iterator != r_parameters->end())
        ++*r_parameters_iterator;
    if (*r_parameters_iterator == r_parameters->end())
        return false;
    const pt::ptree& p = (*r_parameters_iterator)->second;
    const uint32_t k = code_from_string(p.get<std::string>("n"));
    const uint32_t t = code_from_string(p.get<std::string>("t"));
    const int32_t f = p.get<int32_t>("f");
    if (key)
        *key = k;
    if (type)
        *type = t;
    if (flags)
        *flags = f;
    bridgeLog("glueGetKey( %p ) -> %s, %s, %d\n", static_cast<void*>(d), code_to_quoted(k).c_str(),
              code_to_quoted(t).c_str(), f);
    return true;
}

static OSErr glueGetInteger(PIReadDescriptor d, int32_t* value)
{
    const pt::ptree& p = currentParameter(d);
    if (value)
        *value = p.get<int32_t>("v");
    return 0;
}

static OSErr glueGetFloat(PIReadDescriptor d, double* value)
{
    const pt::ptree& p = currentParameter(d);
    if (value)
        *value = p.get<double>("v");
    return 0;
}

static OSErr glueGetBoolean(PIReadDescriptor d, Boolean* value)
{
    const pt::ptree& p = currentParameter(d);
    if (value)
        *value = Boolean(p.get<int64_t>("v") & 0xFF);
    return 0;
}

static OSErr glueGetText(PIReadDescriptor d, Handle* handle)
{
    const pt::ptree& p = currentParameter(d);
    if (handle)
        *handle = fromValue(SPD_TextHandle);
    currentText() = p.get<std::string>("v");
    return 0;
}

static OSErr glueGetEnumerated(PIReadDescriptor d, uint32_t* value)
{
    const pt::ptree& p = currentParameter(d);
    if (value)
        *value = uint32_t(p.get<int64_t>("v"));
    return 0;
}

static OSErr glueGetString(PIReadDescriptor d, uint8_t* str255)
{
    const pt::ptree& p = currentParameter(d);
    if (!str255)
        return 0;
    const std::string v = p.get<std::string>("v");
    const size_t n = std::min<size_t>(v.size(), 255);
    str255[0] = uint8_t(n);
    std::memcpy(str255 + 1, v.data(), n);
    return 0;
}

static OSErr glueGetPinnedInteger(PIReadDescriptor d, int32_t min, int32_t max, int32_t* value)
{
    const pt::ptree& p = currentParameter(d);
    if (!value)
        return 0;
    const int32_t raw = p.get<int32_t>("v");
    const int32_t v = std::min(std::max(raw, min), max);
    *value = v;
    bridgeLog("glueGetPinnedInteger( %p, %d, %d ) -> [%d] %d\n", static_cast<void*>(d), min, max, raw, v);
    return 0;
}

static OSErr glueGetPinnedFloat(PIReadDescriptor d, const double* min, const double* max, double* value)
{
    const pt::ptree& p = currentParameter(d);
    if (!value)
        return 0;
    const double raw = p.get<double>("v");
    double v = raw;
    if (min && *min > v)
        v = *min;
    if (max && *max < v)
        v = *max;
    *value = v;
    bridgeLog("glueGetPinnedFloat( %p, %f, %f ) -> [%d] %f\n", static_cast<void*>(d), min ? *min : 0.0,
              max ? *max : 0.0, int(v != raw), v);
    return 0;
}

RPC_DESCRIPTOR_NOT_IMPLEMENTED(glueGetUnitFloat)
RPC_DESCRIPTOR_NOT_IMPLEMENTED(glueGetAlias)
RPC_DESCRIPTOR_NOT_IMPLEMENTED(glueGetClass)
RPC_DESCRIPTOR_NOT_IMPLEMENTED(glueGetSimpleReference)
RPC_DESCRIPTOR_NOT_IMPLEMENTED(glueGetObject)
RPC_DESCRIPTOR_NOT_IMPLEMENTED(glueGetCount)
RPC_DESCRIPTOR_NOT_IMPLEMENTED(glueGetPinnedUnitFloat)

ReadDescriptorProcs gReadDescriptorProcs = {
    0, 18, &glueOpenReadDescriptor, &glueCloseReadDescriptor, &glueGetKey, &glueGetInteger, &glueGetFloat,
    any(&glueGetUnitFloat), &glueGetBoolean, &glueGetText, any(&glueGetAlias), &glueGetEnumerated,
    any(&glueGetClass), any(&glueGetSimpleReference), any(&glueGetObject), any(&glueGetCount), &glueGetString,
    &glueGetPinnedInteger, &glueGetPinnedFloat, any(&glueGetPinnedUnitFloat)};

// --- write procedures ------------------------------------------------------------

static PIWriteDescriptor glueOpenWriteDescriptor()
{
    w_parameters = std::make_unique<pt::ptree>();
    return writeToken();
}

static OSErr glueCloseWriteDescriptor(PIWriteDescriptor d, PIDescriptorHandle* descriptor)
{
    assertWrite(d);
    if (descriptor)
        *descriptor = fromValue(SPD_Written);
    return 0;
}

static OSErr gluePutInteger(PIWriteDescriptor d, uint32_t key, int32_t value)
{
    assertWrite(d);
    pt::ptree v;
    v.put("v", value);
    glue_add_prm(key, fourCC('l', 'o', 'n', 'g'), v);
    return 0;
}

static OSErr gluePutFloat(PIWriteDescriptor d, uint32_t key, const double* value)
{
    assertWrite(d);
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", value ? *value : 0.0);
    pt::ptree v;
    v.put("v", std::string(text));
    glue_add_prm(key, fourCC('d', 'o', 'u', 'b'), v);
    return 0;
}

static OSErr gluePutBoolean(PIWriteDescriptor d, uint32_t key, Boolean value)
{
    assertWrite(d);
    pt::ptree v;
    v.put("v", int(value));
    glue_add_prm(key, fourCC('b', 'o', 'o', 'l'), v);
    return 0;
}

static OSErr gluePutText(PIWriteDescriptor d, uint32_t key, Handle text)
{
    assertWrite(d);
    // The text is what the locked copy holds, whatever size the host states.
    const char* bytes = gHandleProcs.lockProc(text, 0);
    const int32_t size = bytes ? lockedHandleSize(text) : 0;
    glue_add_text_prm(key, size > 0 ? std::string(bytes, size_t(size)) : std::string());
    if (bytes)
        gHandleProcs.unlockProc(text);
    return 0;
}

static OSErr gluePutEnumerated(PIWriteDescriptor d, uint32_t key, uint32_t type, uint32_t value)
{
    assertWrite(d);
    pt::ptree v;
    v.put("v", value);
    v.put("e", int32_t(type));
    glue_add_prm(key, fourCC('e', 'n', 'u', 'm'), v);
    return 0;
}

static OSErr gluePutString(PIWriteDescriptor d, uint32_t key, const uint8_t* str255)
{
    assertWrite(d);
    glue_add_text_prm(key, str255 ? std::string(reinterpret_cast<const char*>(str255 + 1), str255[0]) : std::string());
    return 0;
}

RPC_DESCRIPTOR_NOT_IMPLEMENTED(gluePutUnitFloat)
RPC_DESCRIPTOR_NOT_IMPLEMENTED(gluePutAlias)
RPC_DESCRIPTOR_NOT_IMPLEMENTED(gluePutClass)
RPC_DESCRIPTOR_NOT_IMPLEMENTED(gluePutSimpleReference)
RPC_DESCRIPTOR_NOT_IMPLEMENTED(gluePutObject)
RPC_DESCRIPTOR_NOT_IMPLEMENTED(gluePutCount)
RPC_DESCRIPTOR_NOT_IMPLEMENTED(gluePutScopedClass)
RPC_DESCRIPTOR_NOT_IMPLEMENTED(gluePutScopedObject)

WriteDescriptorProcs gWriteDescriptorProcs = {
    0, 16, &glueOpenWriteDescriptor, &glueCloseWriteDescriptor, &gluePutInteger, &gluePutFloat,
    any(&gluePutUnitFloat), &gluePutBoolean, &gluePutText, any(&gluePutAlias), &gluePutEnumerated,
    any(&gluePutClass), any(&gluePutSimpleReference), any(&gluePutObject), any(&gluePutCount), &gluePutString,
    any(&gluePutScopedClass), any(&gluePutScopedObject)};

} // namespace Zelto::Glue
