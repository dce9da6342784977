#pragma once
// What the video card of one screen can do, found once per screen and kept
// for the life of the process, and the one message format of GL errors.

#include "datastorage/RefCounted.h"

#include <QLoggingCategory>
#include <QString>

#include <cstdint>
#include <memory>

Q_DECLARE_LOGGING_CATEGORY(lcGpu)

namespace Zelto {
namespace GPU {

// Extension bits of GPUCaps::Extensions.
namespace Ext {
constexpr uint32_t NV_blend_square = 1u << 0;
constexpr uint32_t EXT_blend_color = 1u << 1;
constexpr uint32_t EXT_blend_minmax = 1u << 2;
constexpr uint32_t EXT_blend_subtract = 1u << 3;
constexpr uint32_t EXT_secondary_color = 1u << 4;
constexpr uint32_t EXT_bgra = 1u << 5;
constexpr uint32_t EXT_abgr = 1u << 6;
constexpr uint32_t ARB_multitexture = 1u << 7;
constexpr uint32_t ARB_texture_compression = 1u << 8;
constexpr uint32_t ARB_texture_border_clamp = 1u << 9;
constexpr uint32_t SGIS_generate_mipmap = 1u << 10;
constexpr uint32_t EXT_texture_filter_anisotropic = 1u << 11;
constexpr uint32_t EXT_texture_env_add = 1u << 12;
constexpr uint32_t EXT_texture_env_dot3 = 1u << 13;
constexpr uint32_t ARB_texture_env_dot3 = 1u << 14;
constexpr uint32_t ARB_texture_env_combine = 1u << 15;
constexpr uint32_t EXT_texture_env_combine = 1u << 16;
constexpr uint32_t ATI_texture_env_combine3 = 1u << 17;
constexpr uint32_t NV_texture_env_combine4 = 1u << 18;
constexpr uint32_t NV_register_combiners = 1u << 19;
constexpr uint32_t APPLE_texture_range = 1u << 25;
// What the GPU widget asks for.
constexpr uint32_t WidgetWanted = 0x2018681u;
}  // namespace Ext

// The GL queries that detection makes, with a temporary context current
// between Open and Close. The real probe talks to the driver; tests give a
// scripted one to reach the paths a given driver never takes.
class GLProbe
{
public:
    virtual ~GLProbe();
    // Which step of making the temporary context failed, if any.
    enum class OpenResult { Opened, NoPixelFormat, NoContext };
    virtual OpenResult Open(int screen) = 0;
    virtual void Close() = 0;
    // Null when the driver gives no string.
    virtual const char* String(unsigned name) = 0;
    virtual int Integer(unsigned name) = 0;
    virtual void Floats(unsigned name, float* values, int count) = 0;
    // Level-0 width of a 16 x 16 proxy texture of that format, 0 when refused.
    virtual int ProxyWidth(unsigned internalFormat, unsigned format, unsigned type) = 0;
    virtual bool Resolve(const char* entryPoint) = 0;
    // The pending GL error code, 0 for none.
    virtual unsigned Error() = 0;
};

// The probe on the system's OpenGL through a temporary offscreen context.
std::unique_ptr<GLProbe> makeSystemProbe();

class GPUCaps : public RefCounted<MultiThreadedLocks>
{
public:
    GPUCaps() = default;
    explicit GPUCaps(int screenNumber) : screen(screenNumber) {}

    int status = 0;  // 0 never detected; -1 running, failed or lacking; 1 detected
    int screen = 0;
    QString version, vendor, renderer;
    int maxTextureSize = -1;
    int textureUnits = -1;
    int maxAnisotropy = -1;
    bool formatSupported[8] = {};
    float lineWidthMin = 0, lineWidthMax = 0;
    float lineWidthGranularity = 0;
    float rasterOffset = 0;
    uint32_t extensions = 0;
    QString lastError;

    // The record of a screen (-1 = primary); out-of-range numbers fall back
    // to the primary screen with a message. Not a new reference.
    static GPUCaps* ForScreen(int screen);
    // Runs detection for the wanted bits; true when the extension string
    // could be read. Without a probe the system's is used.
    static bool Detect(GPUCaps* caps, uint32_t wanted, GLProbe* probe = nullptr);
    // Whole-word match of name in the space-separated extension string.
    static bool HasExtension(const char* name, const char* extensions, bool quiet);

    uint32_t Extensions() const { return extensions; }
    void SetError(const QString& text, int newStatus)
    {
        lastError = text;
        status = newStatus;
    }
    QString ErrorText() const { return lastError; }
};

// The two texts of a failed requirement check: the one for the log and the
// translated one for the widget's area.
struct CapsVerdict
{
    bool ok = false;
    QString logText;
    QString displayText;
};

// Whether the record has what the image view needs; detects first when the
// record was never detected. On failure the display text is stored with
// status -1 and the log text is logged; a record with a verdict answers at
// once.
bool CheckRequiredCaps(GPUCaps* caps, GLProbe* probe = nullptr, CapsVerdict* verdict = nullptr);

// The line that asks the user to send the log; starts with a line break.
QString supportLine();

// Number of screens and primary screen as the desktop reports them; without
// a GUI application one screen, number 0.
int screenCount();
int primaryScreen();
// Resolves -1 and out-of-range numbers to the primary screen (with the
// message for out-of-range ones).
int resolveScreen(int screen);

namespace OGL {

// Logs "ERROR: ..." (with the card line and stored as the record's last error
// once the record is detected); the GL error code is appended unless skipped.
QString ReportError(GPUCaps* caps, const QString& message, bool skipGlError, GLProbe* probe = nullptr);

// An entry point of the system's OpenGL library, null when the library or
// the name is not there. The library is opened for each lookup; it stays
// loaded, so the pointer stays valid.
QFunctionPointer ResolveFunction(const char* name);

}  // namespace OGL
}  // namespace GPU
}  // namespace Zelto
