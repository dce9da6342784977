#include "gpu/GPUCaps.h"

#include "gpu/GLDefs.h"
#include "gpu/TextureFormat.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibrary>
#include <QMutex>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLFunctions_1_1>
#include <QScreen>

#include <cstring>
#include <map>
#include <vector>

Q_LOGGING_CATEGORY(lcGpu, "lib.dv")

namespace Zelto {
namespace GPU {

GLProbe::~GLProbe() = default;

namespace {

class SystemProbe final : public GLProbe
{
public:
    OpenResult Open(int screen) override
    {
        if (!QGuiApplication::instance())
            return OpenResult::NoPixelFormat;
        QSurfaceFormat fmt;
        fmt.setRenderableType(QSurfaceFormat::OpenGL);
        fmt.setProfile(QSurfaceFormat::CompatibilityProfile);
        m_surface.reset(new QOffscreenSurface);
        const auto screens = QGuiApplication::screens();
        if (screen >= 0 && screen < screens.size())
            m_surface->setScreen(screens[screen]);
        m_surface->setFormat(fmt);
        m_surface->create();
        // The surface is where the platform chooses the pixel format.
        if (!m_surface->isValid()) {
            m_surface.reset();
            return OpenResult::NoPixelFormat;
        }
        m_context.reset(new QOpenGLContext);
        m_context->setFormat(fmt);
        if (!m_context->create() || !m_context->makeCurrent(m_surface.get())) {
            m_context.reset();
            return OpenResult::NoContext;
        }
        return OpenResult::Opened;
    }
    void Close() override
    {
        if (m_context)
            m_context->doneCurrent();
        m_context.reset();
        m_surface.reset();
    }
    const char* String(unsigned name) override
    {
        return reinterpret_cast<const char*>(m_context->functions()->glGetString(name));
    }
    int Integer(unsigned name) override
    {
        GLint v = 0;
        m_context->functions()->glGetIntegerv(name, &v);
        return v;
    }
    void Floats(unsigned name, float* values, int) override { m_context->functions()->glGetFloatv(name, values); }
    int ProxyWidth(unsigned internalFormat, unsigned format, unsigned type) override
    {
        auto* f = m_context->versionFunctions<QOpenGLFunctions_1_1>();
        if (!f || !f->initializeOpenGLFunctions())
            return 0;
        while (f->glGetError() != GL_NO_ERROR) {
        }
        f->glTexImage2D(GL_PROXY_TEXTURE_2D, 0, GLint(internalFormat), 16, 16, 0, format, type, nullptr);
        GLint w = 0;
        f->glGetTexLevelParameteriv(GL_PROXY_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
        while (f->glGetError() != GL_NO_ERROR) {
        }
        return w;
    }
    bool Resolve(const char* entryPoint) override { return OGL::ResolveFunction(entryPoint) != nullptr; }
    unsigned Error() override { return m_context ? m_context->functions()->glGetError() : 0; }

private:
    std::unique_ptr<QOffscreenSurface> m_surface;
    std::unique_ptr<QOpenGLContext> m_context;
};

struct ExtensionInfo
{
    uint32_t bit;
    const char* name;
    std::vector<const char*> entries;
};

const ExtensionInfo* findExtension(uint32_t bit)
{
    static const std::vector<ExtensionInfo> table = {
        {Ext::NV_blend_square, "GL_NV_blend_square", {}},
        {Ext::EXT_blend_color, "GL_EXT_blend_color", {"glBlendColorEXT"}},
        {Ext::EXT_blend_minmax, "GL_EXT_blend_minmax", {"glBlendEquationEXT"}},
        {Ext::EXT_blend_subtract, "GL_EXT_blend_subtract", {}},
        {Ext::EXT_secondary_color, "GL_EXT_secondary_color",
         {"glSecondaryColorPointerEXT", "glSecondaryColor3fEXT", "glSecondaryColor3fvEXT"}},
        {Ext::EXT_bgra, "GL_EXT_bgra", {}},
        {Ext::EXT_abgr, "GL_EXT_abgr", {}},
        {Ext::ARB_multitexture, "GL_ARB_multitexture",
         {"glActiveTextureARB", "glClientActiveTextureARB", "glMultiTexCoord1fARB", "glMultiTexCoord1fvARB",
          "glMultiTexCoord2fARB", "glMultiTexCoord2fvARB", "glMultiTexCoord3fARB", "glMultiTexCoord3fvARB",
          "glMultiTexCoord4fARB", "glMultiTexCoord4fvARB"}},
        {Ext::ARB_texture_compression, "GL_ARB_texture_compression",
         {"glCompressedTexImage3DARB", "glCompressedTexImage2DARB", "glCompressedTexImage1DARB",
          "glCompressedTexSubImage3DARB", "glCompressedTexSubImage2DARB", "glCompressedTexSubImage1DARB",
          "glGetCompressedTexImageARB"}},
        {Ext::ARB_texture_border_clamp, "GL_ARB_texture_border_clamp", {}},
        {Ext::SGIS_generate_mipmap, "GL_SGIS_generate_mipmap", {}},
        {Ext::EXT_texture_filter_anisotropic, "GL_EXT_texture_filter_anisotropic", {}},
        {Ext::EXT_texture_env_add, "GL_EXT_texture_env_add", {}},
        {Ext::EXT_texture_env_dot3, "GL_EXT_texture_env_dot3", {}},
        {Ext::ARB_texture_env_dot3, "GL_ARB_texture_env_dot3", {}},
        {Ext::ARB_texture_env_combine, "GL_ARB_texture_env_combine", {}},
        {Ext::EXT_texture_env_combine, "GL_EXT_texture_env_combine", {}},
        {Ext::ATI_texture_env_combine3, "GL_ATI_texture_env_combine3", {}},
        {Ext::NV_texture_env_combine4, "GL_NV_texture_env_combine4", {}},
        {Ext::NV_register_combiners, "GL_NV_register_combiners",
         {"glCombinerParameterfvNV", "glCombinerParameterivNV", "glCombinerParameterfNV",
          "glCombinerParameteriNV", "glCombinerInputNV", "glCombinerOutputNV", "glFinalCombinerInputNV",
          "glGetCombinerInputParameterfvNV", "glGetCombinerInputParameterivNV",
          "glGetCombinerOutputParameterfvNV", "glGetCombinerOutputParameterivNV",
          "glGetFinalCombinerInputParameterfvNV", "glGetFinalCombinerInputParameterivNV"}},
        {Ext::APPLE_texture_range, "GL_APPLE_texture_range",
         {"glTextureRangeAPPLE", "glGetTexParameterPointervAPPLE"}},
    };
    for (const auto& e : table)
        if (e.bit == bit)
            return &e;
    return nullptr;
}

QString missingExtensionText(const char* name)
{
    return QStringLiteral("OGL extention '%1' not found\n").arg(QLatin1String(name));
}

// Tests one wanted extension and resolves its entry points.
bool testExtension(GLProbe& probe, uint32_t bit, uint32_t wanted, const char* all, bool quiet, uint32_t& found)
{
    if (!(wanted & bit))
        return false;
    const ExtensionInfo* e = findExtension(bit);
    if (!GPUCaps::HasExtension(e->name, all, quiet))
        return false;
    for (const char* entry : e->entries)
        if (!probe.Resolve(entry))
            return false;
    found |= bit;
    return true;
}

struct Registry
{
    std::map<int, RefPtr<GPUCaps>> records;
};

Registry& registry()
{
    static QMutex mutex;
    static Registry* r = nullptr;
    QMutexLocker lock(&mutex);
    if (!r)
        r = new Registry;  // lives until process exit
    return *r;
}

}  // namespace

std::unique_ptr<GLProbe> makeSystemProbe()
{
    return std::make_unique<SystemProbe>();
}

int screenCount()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 1;
    return qMax(1, QGuiApplication::screens().size());
}

int primaryScreen()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 0;
    const int i = QGuiApplication::screens().indexOf(QGuiApplication::primaryScreen());
    return i < 0 ? 0 : i;
}

int resolveScreen(int screen)
{
    if (screen == -1)
        return primaryScreen();
    if (screen < 0 || screen >= screenCount()) {
        qCCritical(lcGpu, "Invalid screenNum: %d, switch to parimary screenNum\n", screen);
        return primaryScreen();
    }
    return screen;
}

GPUCaps* GPUCaps::ForScreen(int screen)
{
    const int n = resolveScreen(screen);
    auto& slot = registry().records[n];
    if (!slot)
        slot = makeRef<GPUCaps>(n);
    return slot.get();
}

bool GPUCaps::HasExtension(const char* name, const char* extensions, bool quiet)
{
    const size_t len = std::strlen(name);
    const char* p = extensions;
    while (p && *p) {
        // Words end at any byte whose value with bit 5 cleared is zero.
        const char* w = p;
        while ((static_cast<unsigned char>(*p) & ~0x20u) != 0)
            ++p;
        if (size_t(p - w) == len && std::memcmp(w, name, len) == 0)
            return true;
        if (*p)
            ++p;
    }
    if (!quiet)
        qCCritical(lcGpu).noquote().nospace() << missingExtensionText(name);
    return false;
}

bool GPUCaps::Detect(GPUCaps* caps, uint32_t wanted, GLProbe* probe)
{
    std::unique_ptr<GLProbe> own;
    if (!probe) {
        own = makeSystemProbe();
        probe = own.get();
    }
    caps->status = -1;
    caps->version.clear();
    caps->vendor.clear();
    caps->renderer.clear();
    caps->lastError.clear();
    for (bool& f : caps->formatSupported)
        f = false;
    switch (probe->Open(caps->screen)) {
    case GLProbe::OpenResult::Opened: break;
    case GLProbe::OpenResult::NoPixelFormat:
        OGL::ReportError(caps, QStringLiteral("Can't OGL::TempContext->aglChoosePixelFormat"), false, probe);
        return false;
    case GLProbe::OpenResult::NoContext:
        OGL::ReportError(caps, QStringLiteral("Can't OGL::TempContext->aglCreateContext"), false, probe);
        return false;
    }
    const char* all = probe->String(GL_EXTENSIONS);
    if (!all) {
        qCCritical(lcGpu, "Problems getting GL extension string using glGetString\n");
        probe->Close();
        return false;
    }
    auto text = [&](unsigned name) {
        const char* s = probe->String(name);
        return s ? QString::fromUtf8(s) : QString();
    };
    caps->version = text(GL_VERSION);
    caps->vendor = text(GL_VENDOR);
    caps->renderer = text(GL_RENDERER);

    uint32_t found = 0;
    // Only one platform ever has texture ranges; lacking them is no fault.
    if ((wanted & Ext::APPLE_texture_range) &&
        !testExtension(*probe, Ext::APPLE_texture_range, wanted, all, true, found))
        qCInfo(lcGpu).noquote().nospace() << missingExtensionText("GL_APPLE_texture_range");
    for (int b = 0; b <= 6; ++b)
        testExtension(*probe, 1u << b, wanted, all, false, found);
    caps->maxTextureSize = probe->Integer(GL_MAX_TEXTURE_SIZE);
    caps->textureUnits = 1;
    if (testExtension(*probe, Ext::ARB_multitexture, wanted, all, false, found))
        caps->textureUnits = probe->Integer(GL_MAX_TEXTURE_UNITS);
    for (uint32_t b : {Ext::ARB_texture_compression, Ext::ARB_texture_border_clamp, Ext::SGIS_generate_mipmap})
        testExtension(*probe, b, wanted, all, false, found);
    caps->maxAnisotropy = 1;
    if (testExtension(*probe, Ext::EXT_texture_filter_anisotropic, wanted, all, false, found))
        caps->maxAnisotropy = probe->Integer(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT);

    const uint32_t combine = Ext::ARB_texture_env_combine | Ext::EXT_texture_env_combine;
    if (wanted & combine) {
        const bool both = (wanted & combine) == combine;
        const bool ext = testExtension(*probe, Ext::EXT_texture_env_combine, wanted, all, !both, found);
        const bool arb = testExtension(*probe, Ext::ARB_texture_env_combine, wanted, all, !both, found);
        if (both && !ext && !arb)
            qCCritical(lcGpu, "OGL extention XXX_texture_env_combine not found\n");
    }
    for (uint32_t b : {Ext::EXT_texture_env_add, Ext::EXT_texture_env_dot3, Ext::ARB_texture_env_dot3,
                       Ext::ATI_texture_env_combine3, Ext::NV_texture_env_combine4, Ext::NV_register_combiners})
        testExtension(*probe, b, wanted, all, false, found);

    float range[2] = {0, 0};
    probe->Floats(GL_LINE_WIDTH_RANGE, range, 2);
    caps->lineWidthMin = range[0];
    caps->lineWidthMax = range[1];
    probe->Floats(GL_LINE_WIDTH_GRANULARITY, &caps->lineWidthGranularity, 1);
    caps->rasterOffset = 0.375f;

    for (int f = 0; f < 8; ++f) {
        if (f == BGRX8888)
            continue;
        const TextureFormatGL gl = TextureFormatInfo(f);
        caps->formatSupported[f] = probe->ProxyWidth(gl.internalFormat, gl.format, gl.type) != 0;
    }
    if (caps->renderer.compare(QLatin1String("Generic"), Qt::CaseInsensitive) == 0)
        caps->formatSupported[0] = caps->formatSupported[1] = caps->formatSupported[2] = false;
    caps->status = 1;
    caps->extensions = found;
    probe->Close();
    return true;
}

QString supportLine()
{
    return QCoreApplication::translate("Zelto::GPU::GPUWidget",
                                       "\nPlease send the log file \"ZELTO.log\" to our support team.");
}

bool CheckRequiredCaps(GPUCaps* caps, GLProbe* probe, CapsVerdict* verdict)
{
    if (caps->status != 0) {
        if (verdict) {
            verdict->ok = caps->status > 0;
            verdict->displayText = caps->lastError;
        }
        return caps->status > 0;
    }
    const bool detected = GPUCaps::Detect(caps, Ext::WidgetWanted, probe);
    const QString card = caps->version.isEmpty()
                             ? QString()
                             : QStringLiteral(" %1 ( %2 : %3 ) ").arg(caps->vendor, caps->renderer, caps->version);
    auto tr = [](const char* s) { return QCoreApplication::translate("Zelto::GPU::GPUWidget", s); };
    QString log, display;
    bool ok = false;
    bool addSupport = false;
    if (!detected) {
        const char* head = caps->version.isEmpty() ? "No graphic 3d accelerator has been found.\n"
                                                   : "Can't initialize hardware accelerator:\n";
        log = QString::fromLatin1(head) + card;
        display = tr(head) + card;
        addSupport = true;
    } else {
        const char* head = "Videocard <%1> not supported required caps:\n";
        log = QString::fromLatin1(head).arg(card);
        display = tr(head).arg(card);
        int failures = 0;
        auto add = [&](const char* line, const QString& arg) {
            log += arg.isNull() ? QString::fromLatin1(line) : QString::fromLatin1(line).arg(arg);
            display += arg.isNull() ? tr(line) : tr(line).arg(arg);
            ++failures;
        };
        if (caps->maxTextureSize < 128)
            add(" Too small texture size: %1x%1\n", QString::number(caps->maxTextureSize));
        if (caps->textureUnits < 2)
            add(" Not enough blend stages: %1\n", QString::number(caps->textureUnits));
        if (!caps->formatSupported[BGRA8888])
            add(" Not supported texture format: %1\n", QStringLiteral("32BGRA"));
        if (!(caps->extensions & Ext::ARB_multitexture))
            add(" ARB_multitexture\n", QString());
        const bool combine = caps->extensions & (Ext::ARB_texture_env_combine | Ext::EXT_texture_env_combine);
        if (!combine)
            add(" XXX_texture_env_combine\n", QString());
        ok = combine && failures == 0;
        addSupport = !ok && caps->extensions != Ext::WidgetWanted;
    }
    if (verdict) {
        verdict->ok = ok;
        verdict->logText = ok ? QString() : log;
    }
    if (ok) {
        if (verdict)
            verdict->displayText.clear();
        return true;
    }
    if (addSupport)
        display += supportLine();
    caps->SetError(display, -1);
    qCCritical(lcGpu).noquote().nospace() << log;
    if (verdict)
        verdict->displayText = display;
    return false;
}

namespace OGL {

QString ReportError(GPUCaps* caps, const QString& message, bool skipGlError, GLProbe* probe)
{
    QString suffix;
    if (!skipGlError) {
        unsigned code = 0;
        if (probe)
            code = probe->Error();
        else if (QOpenGLContext::currentContext())
            code = QOpenGLContext::currentContext()->functions()->glGetError();
        if (code)
            suffix = QStringLiteral("[ 0x%1 ]").arg(code, 0, 16);
    }
    QString text;
    if (!caps || caps->status < 1) {
        text = QStringLiteral("ERROR: %1%2\n").arg(message, suffix);
    } else {
        text = QStringLiteral("ERROR: %1%2\nVideocard: %3 ( %4 : %5 )\n")
                   .arg(message, suffix, caps->vendor, caps->renderer, caps->version);
        caps->lastError = text;
    }
    qCritical("%s", text.toLocal8Bit().constData());
    return text;
}

QFunctionPointer ResolveFunction(const char* name)
{
    QLibrary gl(QStringLiteral("GL"), 1);
    if (!gl.load())
        return nullptr;
    // Not unloaded: the library stays for the process, as the pointer must.
    return gl.resolve(name);
}

}  // namespace OGL
}  // namespace GPU
}  // namespace Zelto
