#include "cmm/EngineHooks.h"

#include "cmm/ColorFormat.h"
#include "cmm/Processing.h"
#include "cmm/ProfileManager.h"
#include "cmm/XForm.h"
#include "datastorage/ColorExchangeEngine.h"

namespace Zelto {
namespace CMM {

namespace {

using DataStorage::PixelFormat;
using DataStorage::ProfileRef;
using DataStorage::RowConverter;
using DataStorage::RowConverterRef;

class cRowConverter : public RowConverter
{
public:
    explicit cRowConverter(const cXForm::ptr_t& xf) : m_conv(new DataStorage::cDefCMMProcessing(xf)) {}
    void convert(const void* source, void* destination, int32_t count) const override
    {
        m_conv->convert(source, destination, count);
    }

private:
    cProcessing::ptr_t m_conv;
};

uint32_t profileColorSpace(const RefCountedMT* profile)
{
    const auto* p = dynamic_cast<const cProfile*>(profile);
    return p ? p->colorSpace : 0;
}

ProfileRef defaultProfile(int model)
{
    auto* m = DataStorage::cManagerCMM_Profile::instance();
    return ProfileRef(m->findProfile(m->defaultProfile(model)).get());
}

RowConverterRef buildConversion(const PixelFormat& sourceFormat, const ProfileRef& sourceProfile,
                                const PixelFormat& destinationFormat, const ProfileRef& destinationProfile,
                                uint32_t intent, uint32_t proofIntent, uint32_t flags)
{
    const auto* in = dynamic_cast<const cProfile*>(sourceProfile.get());
    const auto* out = dynamic_cast<const cProfile*>(destinationProfile.get());
    const uint32_t inCode = toCmmFormat(sourceFormat), outCode = toCmmFormat(destinationFormat);
    if (!in || !out || !inCode || !outCode)
        return RowConverterRef();
    // All bits set ask for the engine's defaults: perceptual, no flags.
    if (intent > 3)
        intent = 0;
    if (proofIntent > 3)
        proofIntent = 3;
    if (flags == 0xFFFFFFFFu)
        flags = 0;
    cXForm::ptr_t xf(new cXForm(in, inCode, out, outCode, intent, flags, nullptr, proofIntent));
    if (!xf->isValid())
        return RowConverterRef();
    return RowConverterRef(new cRowConverter(xf));
}

}  // namespace

void registerColorEngineHooks()
{
    DataStorage::ColorEngineHooks hooks;
    hooks.profileColorSpace = profileColorSpace;
    hooks.defaultProfile = defaultProfile;
    hooks.buildConversion = buildConversion;
    DataStorage::setColorEngineHooks(hooks);
}

}  // namespace CMM
}  // namespace Zelto
