#include "gpu/Texture.h"

#include "gpu/GLDefs.h"
#include "gpu/GPUCaps.h"
#include "gpu/OGLContext.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions_1_4>

#include <algorithm>
#include <cstring>

namespace Zelto {
namespace GPU {

struct sSharedName
{
    int count = 1;
    unsigned name = 0;
};

namespace {

QOpenGLFunctions_1_4* gl()
{
    return glFunctions<QOpenGLFunctions_1_4>();
}

GPUCaps* currentCaps()
{
    OGL::Context* c = OGL::ContextStack::Current();
    return c ? c->Caps() : GPUCaps::ForScreen(-1);
}

OGL::MonotoneCache& currentCache()
{
    static OGL::MonotoneCache detached;  // textures made outside any stacked context
    OGL::Context* c = OGL::ContextStack::Current();
    return c ? c->monotoneCache : detached;
}

void releaseShared(sSharedName*& s)
{
    if (!s)
        return;
    if (--s->count == 0) {
        if (s->name)
            if (auto* f = gl())
                f->glDeleteTextures(1, &s->name);
        delete s;
    }
    s = nullptr;
}

int largestPowerOfTwo(int v)
{
    if (v < 2)
        return 1;
    int p = 1;
    while (p <= v / 2)
        p <<= 1;
    return p;
}

int log2i(int v)
{
    int e = 0;
    while ((1 << (e + 1)) <= v)
        ++e;
    return e;
}

}  // namespace

int MinFilterFor(int mode, int levels)
{
    if (levels > 1)
        return mode == 2 ? GL_LINEAR_MIPMAP_LINEAR : mode == 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    return mode == 1 || mode == 2 ? GL_LINEAR : GL_NEAREST;
}

int MagFilterFor(int mode)
{
    return mode == 1 || mode == 2 ? GL_LINEAR : GL_NEAREST;
}

cTexture::cTexture() : m_name(new sSharedName*(nullptr)) {}

cTexture::~cTexture()
{
    releaseName();
}

void cTexture::releaseName()
{
    if (m_name)
        releaseShared(*m_name);
}

bool cTexture::IsCreated() const
{
    return m_name && *m_name;
}

unsigned cTexture::Name() const
{
    return IsCreated() ? (*m_name)->name : 0;
}

void cTexture::ShareName(const cTexture& other)
{
    sSharedName* s = *other.m_name;
    if (s)
        ++s->count;
    releaseName();
    *m_name = s;
}

bool cTexture::Define(int w, int h, int fmt, int wr, bool mipmaps, int minM, int magM)
{
    const int maxSize = std::max(1, currentCaps()->maxTextureSize);
    w = largestPowerOfTwo(std::min(w, maxSize));
    h = largestPowerOfTwo(std::min(h, maxSize));
    const int lv = mipmaps ? 1 + std::max(log2i(w), log2i(h)) : 1;
    if (IsCreated() && w == width && h == height && fmt == format && lv == levels && wr == wrap)
        return true;
    releaseName();
    width = w;
    height = h;
    levels = lv;
    uniformState = 0;
    format = fmt;
    wrap = wr;
    minMode = minM;
    magMode = magM;
    minFilter = MinFilterFor(minM, lv);
    magFilter = MagFilterFor(magM);
    return true;
}

void cTexture::SetMinFilter(int mode)
{
    if (mode == minMode)
        return;
    minMode = mode;
    minFilter = MinFilterFor(mode, levels);
}

void cTexture::SetMagFilter(int mode)
{
    if (mode == magMode)
        return;
    magMode = mode;
    magFilter = MagFilterFor(mode);
}

void cTexture::Bind()
{
    auto* f = gl();
    if (!IsCreated() || !f)
        return;
    f->glBindTexture(GL_TEXTURE_2D, Name());
    if (minFilter != minFilterApplied) {
        f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
        minFilterApplied = minFilter;
    }
    if (magFilter != magFilterApplied) {
        f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
        magFilterApplied = magFilter;
    }
}

void cTexture::Release()
{
    releaseName();
    uniformState = 0;
}

void cTexture::chooseUploadFormat(sTextureLock& lock)
{
    GPUCaps* caps = currentCaps();
    const int f = lock.format;
    if (!(f >= 0 && f < 8 && caps->formatSupported[f])) {
        if (f == A8 || f == L8)
            lock.format = caps->formatSupported[LA8] ? LA8 : BGRA8888;
        else if (f == LA8 || f == BGRX8888)
            lock.format = BGRA8888;
        else {
            qCCritical(lcGpu) << "Convertion not found for texture format:" << f;
            lock.format = BGRA8888;
            lock.state = -666;
        }
    }
    lock.data = TextureHeap::Alloc(size_t(lock.rows) * lock.rowBytes);
}

bool cTexture::Lock(sTextureLock& lock, bool checkUniform)
{
    lock = sTextureLock();
    if (width <= 0 || height <= 0 || levels == 0) {
        qCCritical(lcGpu, "Texture not initialized\n");
        return false;
    }
    if (IsCreated() && (uniformState != 0 || checkUniform)) {
        releaseName();
        uniformState = 0;
    }
    lock.texture = this;
    lock.rows = height;
    lock.rowBytes = BytesPerPixel(format) * width;
    lock.format = format;
    lock.state = checkUniform ? 1 : 0;
    lock.rect = nullptr;
    chooseUploadFormat(lock);
    return true;
}

bool cTexture::LockRect(sTextureLock& lock, const Detail::RectT<int>& rect, bool checkUniform)
{
    lock = sTextureLock();
    if (!IsCreated()) {
        qCCritical(lcGpu, "Updated texture don't created\n");
        return false;
    }
    if (!rect.isEmpty()) {
        const Detail::RectT<int> clipped = rect.intersected(Detail::RectT<int>(0, 0, width, height));
        if (!(clipped == rect)) {
            qCCritical(lcGpu, "Invalid locked rectange\n");
            return false;
        }
    }
    lock.texture = this;
    lock.rows = std::max(0, rect.height());
    lock.rowBytes = BytesPerPixel(format) * std::max(0, rect.width());
    lock.rect = &rect;
    lock.format = format;
    lock.state = checkUniform && rect == Detail::RectT<int>(0, 0, width, height) ? 1 : 0;
    chooseUploadFormat(lock);
    return true;
}

void cTexture::Unlock(sTextureLock& lock)
{
    if (lock.state == -666) {
        MonotoneCacheOps::Share(0, lock);
        if (lock.data)
            TextureHeap::Free(lock.data);
        lock = sTextureLock();
        return;
    }
    const Detail::RectT<int> area = lock.rect ? *lock.rect : Detail::RectT<int>(0, 0, width, height);
    const int aw = std::max(0, area.width()), ah = std::max(0, area.height());
    if (format == BGRX8888 && lock.format == BGRA8888)
        for (size_t i = 0, n = size_t(lock.rows) * aw; i < n; ++i)
            lock.data[i * 4 + 3] = 255;
    if (lock.state != 0) {
        uint32_t colour = 0;
        lock.state = ClassifyUniform(colour, lock.data, width, height, format);
        if (lock.state != 0) {
            MonotoneCacheOps::Share(colour, lock);
            TextureHeap::Free(lock.data);
            lock = sTextureLock();
            return;
        }
    }
    uint8_t* buffer = lock.data;
    if (lock.format != format && format != BGRX8888) {
        const int ub = BytesPerPixel(lock.format);
        uint8_t* converted = TextureHeap::Alloc(size_t(lock.rows) * ub * aw);
        ConvertTexturePixels(converted, lock.format, ub * aw, buffer, aw, lock.rows, format);
        TextureHeap::Free(buffer);
        buffer = converted;
    }
    auto* f = gl();
    if (!f) {
        TextureHeap::Free(buffer);
        lock = sTextureLock();
        return;
    }
    if (!IsCreated()) {
        *m_name = new sSharedName;
        f->glGenTextures(1, &(*m_name)->name);
    }
    const unsigned name = Name();
    f->glBindTexture(GL_TEXTURE_2D, name);
    const GLclampf priority = 0.9f;
    f->glPrioritizeTextures(1, &name, &priority);
    const GLint wrapMode = wrap == 1 ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapMode);
    f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapMode);
    GPUCaps* caps = currentCaps();
    const bool manualMips = levels > 1 && !(caps->extensions & Ext::SGIS_generate_mipmap);
    if (levels > 1 && !manualMips) {
        f->glHint(GL_GENERATE_MIPMAP_HINT, GL_NICEST);
        f->glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_TRUE);
    }
    minFilter = minFilterApplied = MinFilterFor(minMode, levels);
    magFilter = magFilterApplied = MagFilterFor(magMode);
    f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    const TextureFormatGL up = TextureFormatInfo(lock.format);
    const int align = lock.format == A8 || lock.format == L8 ? 1 : up.bytesPerPixel;
    f->glPixelStorei(GL_PACK_ALIGNMENT, align);
    f->glPixelStorei(GL_UNPACK_ALIGNMENT, align);
    const int bpp = up.bytesPerPixel;
    // Manual mipmaps: the buffer becomes the next level, halved (at least 1).
    auto nextLevel = [&](int& w, int& h) {
        const int nw = std::max(1, w / 2), nh = std::max(1, h / 2);
        uint8_t* next = TextureHeap::Alloc(size_t(nw) * nh * bpp);
        DownsampleTexturePixels(next, nw * bpp, buffer, w, h, lock.format);
        TextureHeap::Free(buffer);
        buffer = next;
        w = nw, h = nh;
    };
    if (!lock.rect) {
        f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
        f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
        f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
        f->glTexImage2D(GL_TEXTURE_2D, 0, GLint(up.internalFormat), width, height, 0, up.format, up.type, buffer);
        int w = width, h = height;
        for (int level = 1; manualMips && level < levels; ++level) {
            nextLevel(w, h);
            f->glTexImage2D(GL_TEXTURE_2D, level, GLint(up.internalFormat), w, h, 0, up.format, up.type, buffer);
        }
    } else if (aw > 0 && ah > 0) {
        f->glTexSubImage2D(GL_TEXTURE_2D, 0, area.left, area.top, aw, ah, up.format, up.type, buffer);
        int x1 = area.left, y1 = area.top, w = aw, h = ah;
        for (int level = 1; manualMips && level < levels; ++level) {
            nextLevel(w, h);
            x1 >>= 1, y1 >>= 1;
            f->glTexSubImage2D(GL_TEXTURE_2D, level, x1, y1, w, h, up.format, up.type, buffer);
        }
    }
    uniformState = 0;
    TextureHeap::Free(buffer);
    lock = sTextureLock();
}

namespace MonotoneCacheOps {

void Share(uint32_t colour, sTextureLock& lock)
{
    cTexture* target = lock.texture;
    auto& cache = currentCache().entries;
    const auto range = cache.equal_range(colour);
    for (auto it = range.first; it != range.second; ++it) {
        cTexture* t = it->second.get();
        if (t->width == target->width && t->height == target->height && t->format == lock.format &&
            t->levels == target->levels && t->wrap == target->wrap) {
            target->ShareName(*t);
            target->uniformState = t->uniformState;
            return;
        }
    }
    auto made = std::make_unique<cTexture>();
    made->Define(target->width, target->height, lock.format, target->wrap, target->levels > 1, target->minMode, 0);
    sTextureLock inner;
    if (!made->Lock(inner, false))
        return;
    const int bpp = BytesPerPixel(lock.format);
    int state = lock.state;
    if (lock.state == -666) {
        for (int y = 0; y < inner.rows; ++y)
            for (int x = 0; x < made->width; ++x)
                std::memcpy(inner.data + size_t(y) * inner.rowBytes + size_t(x) * bpp, &colour, bpp);
        state = -2;
    } else if (lock.format != target->format) {
        ConvertTexturePixels(inner.data, lock.format, inner.rowBytes, lock.data, target->width, target->height,
                             target->format);
    } else if (inner.rowBytes == lock.rowBytes) {
        std::memcpy(inner.data, lock.data, size_t(inner.rows) * inner.rowBytes);
    } else {
        for (int y = 0; y < inner.rows; ++y)
            std::memcpy(inner.data + size_t(y) * inner.rowBytes, lock.data + size_t(y) * lock.rowBytes,
                        std::min(inner.rowBytes, lock.rowBytes));
    }
    made->Unlock(inner);
    made->uniformState = state;
    target->ShareName(*made);
    target->uniformState = state;
    cache.emplace(colour, std::move(made));
}

void Clear()
{
    currentCache().entries.clear();
}

}  // namespace MonotoneCacheOps
}  // namespace GPU
}  // namespace Zelto
