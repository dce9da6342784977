#include "cmm/EngineHooks.h"

#include "cmm/ColorFormat.h"
#include "cmm/Processing.h"
#include "cmm/ProcessingFactory.h"
#include "cmm/ProfileManager.h"
#include "cmm/XForm.h"
#include "datastorage/ColorExchangeEngine.h"

#include <utility>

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
    explicit cRowConverter(cProcessing::ptr_t conv) : m_conv(std::move(conv)) {}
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
    return ProfileRef(FindBuiltinProfile(DataStorage::cManagerCMM_Profile::instance(), model).get());
}

cProfile::ptr_t engineProfile(const ProfileRef& p)
{
    return cProfile::ptr_t(const_cast<cProfile*>(dynamic_cast<const cProfile*>(p.get())));
}

RowConverterRef buildConversion(const PixelFormat& sourceFormat, const ProfileRef& sourceProfile,
                                const PixelFormat& destinationFormat, const ProfileRef& destinationProfile,
                                uint32_t intent, uint32_t proofIntent, uint32_t flags)
{
    const cProfile::ptr_t in = engineProfile(sourceProfile), out = engineProfile(destinationProfile);
    const uint32_t inCode = toCmmFormat(sourceFormat), outCode = toCmmFormat(destinationFormat);
    auto* cache = DataStorage::cManagerCMM_XForm::instance();
    if (!in || !out || !inCode || !outCode || !cache)
        return RowConverterRef();
    // All bits set ask for the cache's defaults; so does an intent the engine
    // does not know, which would otherwise end the process.
    if (intent > 3)
        intent = 0xFFFFFFFFu;
    if (proofIntent > 3)
        proofIntent = 0xFFFFFFFFu;
    const cXForm::ptr_t xf = cache->findXForm(in, inCode, out, outCode, cProfile::ptr_t(), intent, proofIntent, flags);
    if (!xf)
        return RowConverterRef();
    cProcessing::ptr_t conv = DataStorage::createCmmProcessing(xf);
    return conv ? RowConverterRef(new cRowConverter(std::move(conv))) : RowConverterRef();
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
