// Capability detection, the requirement check and GL error reporting, driven
// through a scripted driver so every path is reachable without a GPU.

#include "gpu/GLDefs.h"
#include "gpu/GPUCaps.h"
#include "gpu/TextureFormat.h"

#include "gpu/GpuTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using namespace Zelto::GPU;
using Zelto::GPU::Test::MessageLog;

namespace {

struct ScriptedProbe : GLProbe
{
    OpenResult opens = OpenResult::Opened;
    bool hasExtensionString = true;
    std::string extensions;
    std::string version = "2.1 Mesa", vendor = "Maker", renderer = "Renderer";
    std::map<unsigned, int> integers = {{GL_MAX_TEXTURE_SIZE, 8192}, {GL_MAX_TEXTURE_UNITS, 4},
                                        {GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, 16}};
    std::set<unsigned> refusedInternal;  // internal formats the proxy refuses
    std::set<std::string> missingEntries;
    unsigned error = 0;
    int opened = 0;

    OpenResult Open(int) override { return ++opened, opens; }
    void Close() override {}
    const char* String(unsigned name) override
    {
        switch (name) {
        case GL_EXTENSIONS: return hasExtensionString ? extensions.c_str() : nullptr;
        case GL_VERSION: return version.c_str();
        case GL_VENDOR: return vendor.c_str();
        case GL_RENDERER: return renderer.c_str();
        }
        return nullptr;
    }
    int Integer(unsigned name) override { return integers[name]; }
    void Floats(unsigned name, float* v, int n) override
    {
        v[0] = name == GL_LINE_WIDTH_RANGE ? 1.0f : 0.125f;
        if (n > 1)
            v[1] = 10.0f;
    }
    int ProxyWidth(unsigned internalFormat, unsigned, unsigned) override
    {
        return refusedInternal.count(internalFormat) ? 0 : 16;
    }
    bool Resolve(const char* entry) override { return !missingEntries.count(entry); }
    unsigned Error() override { return error; }
};

const char* kGoodDriver =
    "GL_NV_blend_square GL_ARB_multitexture GL_ARB_texture_border_clamp GL_SGIS_generate_mipmap "
    "GL_ARB_texture_env_combine GL_EXT_texture_env_combine GL_APPLE_texture_range";

}  // namespace

TEST(HasExtension, MatchesWholeWordsOnly)
{
    struct Case
    {
        const char* name;
        const char* all;
        bool found;
    } cases[] = {
        {"GL_EXT_abgr", "GL_EXT_bgra GL_EXT_abgr", true},
        {"GL_EXT_bgra", "GL_EXT_bgra GL_EXT_abgr", true},
        {"GL_EXT_bg", "GL_EXT_bgra GL_EXT_abgr", false},
        {"GL_EXT_abgr", "GL_EXT_abgrx", false},
        {"GL_EXT_abgr", "", false},
        {"GL_EXT_abgr", "GL_EXT_bgra  GL_EXT_abgr ", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GPUCaps::HasExtension(c.name, c.all, true), c.found) << c.name << " in '" << c.all << "'";
    MessageLog log;
    GPUCaps::HasExtension("GL_X", "GL_Y", false);
    EXPECT_TRUE(log.contains("OGL extention 'GL_X' not found"));
}

TEST(Detect, ReadsLimitsFormatsAndWantedBits)
{
    ScriptedProbe probe;
    probe.extensions = kGoodDriver;
    probe.extensions += " GL_EXT_texture_filter_anisotropic";
    probe.refusedInternal = {GL_RGB5_A1};
    GPUCaps caps(0);
    ASSERT_TRUE(GPUCaps::Detect(&caps, Ext::WidgetWanted | Ext::EXT_texture_filter_anisotropic, &probe));
    EXPECT_EQ(caps.status, 1);
    EXPECT_EQ(caps.extensions, Ext::WidgetWanted | Ext::EXT_texture_filter_anisotropic);
    EXPECT_EQ(caps.maxTextureSize, 8192);
    EXPECT_EQ(caps.textureUnits, 4);
    EXPECT_EQ(caps.maxAnisotropy, 16);
    EXPECT_FLOAT_EQ(caps.rasterOffset, 0.375f);
    EXPECT_FLOAT_EQ(caps.lineWidthMax, 10.0f);
    EXPECT_EQ(caps.version, "2.1 Mesa");
    for (int f = 0; f < 8; ++f)
        EXPECT_EQ(caps.formatSupported[f], f != BGRA5551 && f != BGRX8888) << f;
}

TEST(Detect, MissingTextureRangeIsNoFailure)
{
    // Lacking the one platform's texture ranges is a note; another wanted
    // extension missing stays critical.
    ScriptedProbe probe;
    probe.extensions = "GL_NV_blend_square GL_ARB_multitexture GL_ARB_texture_border_clamp GL_SGIS_generate_mipmap "
                       "GL_ARB_texture_env_combine GL_EXT_texture_env_combine";
    GPUCaps caps(0);
    MessageLog log;
    ASSERT_TRUE(GPUCaps::Detect(&caps, Ext::WidgetWanted | Ext::EXT_texture_filter_anisotropic, &probe));
    EXPECT_EQ(caps.extensions & Ext::APPLE_texture_range, 0u);
    EXPECT_TRUE(log.contains("OGL extention 'GL_APPLE_texture_range' not found", QtInfoMsg));
    EXPECT_FALSE(log.contains("GL_APPLE_texture_range", QtCriticalMsg));
    EXPECT_TRUE(log.contains("OGL extention 'GL_EXT_texture_filter_anisotropic' not found", QtCriticalMsg));
}

TEST(Detect, UnwantedOrUnresolvedExtensionsStayClear)
{
    ScriptedProbe probe;
    probe.extensions = kGoodDriver;
    probe.missingEntries = {"glMultiTexCoord4fvARB"};
    GPUCaps caps(0);
    ASSERT_TRUE(GPUCaps::Detect(&caps, Ext::ARB_multitexture, &probe));
    // An entry point missing: not found, one texture unit; the size is read anyway.
    EXPECT_EQ(caps.extensions, 0u);
    EXPECT_EQ(caps.textureUnits, 1);
    EXPECT_EQ(caps.maxTextureSize, 8192);
    EXPECT_EQ(caps.maxAnisotropy, 1);

    GPUCaps none(0);
    ASSERT_TRUE(GPUCaps::Detect(&none, 0, &probe));
    EXPECT_EQ(none.extensions, 0u);
    EXPECT_EQ(none.maxTextureSize, 8192);
}

TEST(Detect, OnlyExtCombineLogsTheMissingArbButNotBoth)
{
    ScriptedProbe probe;
    probe.extensions = "GL_EXT_texture_env_combine";
    GPUCaps caps(0);
    MessageLog log;
    ASSERT_TRUE(GPUCaps::Detect(&caps, Ext::WidgetWanted, &probe));
    EXPECT_EQ(caps.extensions, Ext::EXT_texture_env_combine);
    EXPECT_TRUE(log.contains("'GL_ARB_texture_env_combine' not found"));
    EXPECT_FALSE(log.contains("XXX_texture_env_combine"));

    probe.extensions = "";
    MessageLog log2;
    ASSERT_TRUE(GPUCaps::Detect(&caps, Ext::WidgetWanted, &probe));
    EXPECT_TRUE(log2.contains("OGL extention XXX_texture_env_combine not found"));
}

TEST(Detect, GenericRendererDropsTheOneAndTwoByteFormats)
{
    ScriptedProbe probe;
    probe.extensions = kGoodDriver;
    probe.renderer = "gEnErIc";
    GPUCaps caps(0);
    ASSERT_TRUE(GPUCaps::Detect(&caps, Ext::WidgetWanted, &probe));
    EXPECT_FALSE(caps.formatSupported[A8]);
    EXPECT_FALSE(caps.formatSupported[L8]);
    EXPECT_FALSE(caps.formatSupported[LA8]);
    EXPECT_TRUE(caps.formatSupported[RGB565]);
    EXPECT_TRUE(caps.formatSupported[BGRA8888]);
}

TEST(Detect, FailuresLeaveStatusMinusOne)
{
    ScriptedProbe noString;
    noString.hasExtensionString = false;
    GPUCaps a(0);
    MessageLog log;
    EXPECT_FALSE(GPUCaps::Detect(&a, Ext::WidgetWanted, &noString));
    EXPECT_EQ(a.status, -1);
    EXPECT_TRUE(log.contains("Problems getting GL extension string using glGetString"));

    ScriptedProbe noContext;
    noContext.opens = GLProbe::OpenResult::NoContext;
    GPUCaps b(0);
    EXPECT_FALSE(GPUCaps::Detect(&b, Ext::WidgetWanted, &noContext));
    EXPECT_EQ(b.status, -1);
    EXPECT_TRUE(b.version.isEmpty());
}

TEST(Detect, TemporaryContextFailuresNameTheStepAndTheGLError)
{
    struct Case
    {
        GLProbe::OpenResult open;
        const char* message;
    } cases[] = {
        {GLProbe::OpenResult::NoPixelFormat, "ERROR: Can't OGL::TempContext->aglChoosePixelFormat[ 0x502 ]\n"},
        {GLProbe::OpenResult::NoContext, "ERROR: Can't OGL::TempContext->aglCreateContext[ 0x502 ]\n"},
    };
    for (const auto& c : cases) {
        ScriptedProbe probe;
        probe.opens = c.open;
        probe.error = 0x502;  // pending from the failed call: read, not skipped
        GPUCaps caps(0);
        MessageLog log;
        EXPECT_FALSE(GPUCaps::Detect(&caps, Ext::WidgetWanted, &probe));
        EXPECT_EQ(caps.status, -1);
        EXPECT_TRUE(log.contains(c.message, QtCriticalMsg)) << c.message;
    }
}

TEST(CheckRequiredCaps, PassesOnAGoodDriverOnceAndForAll)
{
    ScriptedProbe probe;
    probe.extensions = kGoodDriver;
    GPUCaps caps(0);
    CapsVerdict v;
    EXPECT_TRUE(CheckRequiredCaps(&caps, &probe, &v));
    EXPECT_TRUE(v.ok);
    EXPECT_EQ(caps.status, 1);
    EXPECT_TRUE(caps.lastError.isEmpty());
    EXPECT_TRUE(CheckRequiredCaps(&caps, &probe));
    EXPECT_EQ(probe.opened, 1);
}

TEST(CheckRequiredCaps, ListsEveryMissingRequirement)
{
    struct Case
    {
        const char* what;
        std::string extensions;
        int maxTexture, units;
        bool refuseBGRA;
        std::vector<const char*> lines;
        bool supportLine;
    } cases[] = {
        {"small card without multitexture", "GL_ARB_texture_env_combine", 64, 1, false,
         {"Videocard < Maker ( Renderer : 2.1 Mesa ) > not supported required caps:\n",
          " Too small texture size: 64x64\n", " Not enough blend stages: 1\n", " ARB_multitexture\n"},
         true},
        {"only the combiners missing", "GL_NV_blend_square GL_ARB_multitexture GL_ARB_texture_border_clamp "
                                       "GL_SGIS_generate_mipmap GL_APPLE_texture_range",
         8192, 4, false, {" XXX_texture_env_combine\n"}, true},
        {"no BGRA texture with every extension", kGoodDriver, 8192, 4, true,
         {" Not supported texture format: 32BGRA\n"}, false},
    };
    for (const auto& c : cases) {
        ScriptedProbe probe;
        probe.extensions = c.extensions;
        probe.integers[GL_MAX_TEXTURE_SIZE] = c.maxTexture;
        probe.integers[GL_MAX_TEXTURE_UNITS] = c.units;
        if (c.refuseBGRA)
            probe.refusedInternal = {GL_RGBA8};
        GPUCaps caps(0);
        CapsVerdict v;
        MessageLog log;
        EXPECT_FALSE(CheckRequiredCaps(&caps, &probe, &v)) << c.what;
        EXPECT_EQ(caps.status, -1) << c.what;
        for (const char* line : c.lines) {
            EXPECT_TRUE(v.logText.contains(QString::fromLatin1(line))) << c.what << ": " << line;
            EXPECT_TRUE(caps.lastError.contains(QString::fromLatin1(line))) << c.what << ": " << line;
        }
        EXPECT_FALSE(v.logText.contains(supportLine())) << c.what;
        EXPECT_EQ(caps.lastError.endsWith(supportLine()), c.supportLine) << c.what;
        EXPECT_TRUE(log.contains(v.logText)) << c.what;
        // A second widget on the same screen fails at once with the same text.
        EXPECT_FALSE(CheckRequiredCaps(&caps, &probe, &v));
        EXPECT_EQ(probe.opened, 1);
        EXPECT_EQ(v.displayText, caps.lastError);
    }
}

TEST(CheckRequiredCaps, NoAcceleratorWhenDetectionFails)
{
    ScriptedProbe probe;
    probe.opens = GLProbe::OpenResult::NoContext;
    GPUCaps caps(0);
    CapsVerdict v;
    EXPECT_FALSE(CheckRequiredCaps(&caps, &probe, &v));
    EXPECT_EQ(v.logText, "No graphic 3d accelerator has been found.\n");
    EXPECT_EQ(caps.lastError, QString("No graphic 3d accelerator has been found.\n") + supportLine());
}

TEST(ReportError, StoresOnlyOnDetectedRecords)
{
    ScriptedProbe probe;
    GPUCaps undetected(0);
    MessageLog log;
    EXPECT_EQ(OGL::ReportError(&undetected, "boom", false, &probe), "ERROR: boom\n");
    EXPECT_TRUE(undetected.lastError.isEmpty());
    EXPECT_TRUE(log.contains("ERROR: boom"));

    GPUCaps detected(0);
    detected.status = 1;
    detected.vendor = "V";
    detected.renderer = "R";
    detected.version = "1.5";
    probe.error = 0x502;
    const QString text = OGL::ReportError(&detected, "boom", false, &probe);
    EXPECT_EQ(text, "ERROR: boom[ 0x502 ]\nVideocard: V ( R : 1.5 )\n");
    EXPECT_EQ(detected.lastError, text);
    EXPECT_EQ(OGL::ReportError(&detected, "x", true, &probe), "ERROR: x\nVideocard: V ( R : 1.5 )\n");
}

TEST(GPUCapsRegistry, OutOfRangeScreensFallBackToThePrimary)
{
    MessageLog log;
    GPUCaps* primary = GPUCaps::ForScreen(-1);
    EXPECT_TRUE(log.messages.isEmpty());
    GPUCaps* seven = GPUCaps::ForScreen(7);
    EXPECT_EQ(primary, seven);
    EXPECT_TRUE(log.contains("Invalid screenNum: 7, switch to parimary screenNum"));
    EXPECT_EQ(primary->status, 0);
    EXPECT_EQ(primary->maxTextureSize, -1);
}
