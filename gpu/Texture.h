#pragma once
// One OpenGL texture: defined by size and format, filled through a lent
// buffer (whole or a rectangle) and uploaded on unlock; textures that hold a
// single colour share one GL texture per context.

#include "datastorage/Rect.h"
#include "gpu/TextureFormat.h"

#include <cstdint>
#include <memory>

namespace Zelto {
namespace GPU {

class cTexture;
struct sSharedName;

struct sTextureLock
{
    int rows = 0;
    int rowBytes = 0;
    uint8_t* data = nullptr;
    const Zelto::Detail::RectT<int>* rect = nullptr;
    cTexture* texture = nullptr;
    int format = NoTextureFormat;
    int state = 0;
};

class cTexture
{
public:
    cTexture();
    ~cTexture();
    cTexture(const cTexture&) = delete;
    cTexture& operator=(const cTexture&) = delete;

    int width = 0, height = 0;
    int levels = 0;
    int uniformState = 0;
    int format = NoTextureFormat;
    int wrap = 1;
    int minMode = 0, magMode = 0;
    int minFilter = 0, minFilterApplied = 0;
    int magFilter = 0, magFilterApplied = 0;

    bool Define(int width, int height, int format, int wrap, bool mipmaps, int minMode, int magMode);
    void SetMinFilter(int mode);
    void SetMagFilter(int mode);
    void Bind();
    bool IsCreated() const;
    void Release();
    bool Lock(sTextureLock& lock, bool checkUniform);
    bool LockRect(sTextureLock& lock, const Zelto::Detail::RectT<int>& rect, bool checkUniform);
    void Unlock(sTextureLock& lock);
    // The GL texture name, 0 without one.
    unsigned Name() const;
    // Takes a reference to another texture's GL name (releasing its own).
    void ShareName(const cTexture& other);

private:
    void releaseName();
    void chooseUploadFormat(sTextureLock& lock);
    std::unique_ptr<sSharedName*> m_name;
};

// Filters for a mode: nearest, linear, or linear between mipmap levels.
int MinFilterFor(int mode, int levels);
int MagFilterFor(int mode);

namespace MonotoneCacheOps {
// Makes the lock's texture share the single-colour texture of colour.
void Share(uint32_t colour, sTextureLock& lock);
void Clear();
}  // namespace MonotoneCacheOps

}  // namespace GPU
}  // namespace Zelto
