#pragma once
// Row converters: unpack each pixel into the working pixel (16-bit words),
// run the transform's per-pixel entry, carry the extra channels and pack the
// result. The run-time converter chooses its pixel formatters once, when it
// is built; the engine's internal converter is its twin for building tables.

#include "cmm/ColorFormat.h"
#include "datastorage/RefCounted.h"

#include <cstdint>
#include <memory>

namespace Zelto {
namespace CMM {

class cXForm;
struct sFast8BitGrid;

class cProcessing : public RefCounted<MultiThreadedLocks>
{
public:
    using ptr_t = RefPtr<cProcessing>;

    const cXForm* xform = nullptr;  // not owned: the internal converter's transform
    RefPtr<cXForm> xformRef;        // counted: the run-time converter's transform

    const cXForm* transform() const;
    virtual void convert(const void* source, void* destination, int count) const = 0;

protected:
    cProcessing();
    ~cProcessing() override;
};

using InputFormatter = const uint8_t* (*)(const uint8_t* source, uint16_t* words, int n);
using OutputFormatter = uint8_t* (*)(const uint16_t* words, uint8_t* destination, int n);

// Which Lab scaling a converter applies (its formatter family).
enum class FormatterFamily { Storage, Engine };
InputFormatter selectInputFormatter(uint32_t code, FormatterFamily family);
OutputFormatter selectOutputFormatter(uint32_t code, FormatterFamily family);

namespace Detail {
struct sCommonConv : cColorFormat
{
    using cColorFormat::cColorFormat;
};
struct sInputConv : sCommonConv
{
    explicit sInputConv(uint32_t code = 0);
    InputFormatter formatter = nullptr;
};
struct sOutputConv : sCommonConv
{
    explicit sOutputConv(uint32_t code = 0);
    OutputFormatter formatter = nullptr;
};
}  // namespace Detail

template <class InputConv, class OutputConv>
class tDynamicProcessor : public InputConv, public OutputConv
{
public:
    tDynamicProcessor(uint32_t inputCode, uint32_t outputCode) : InputConv(inputCode), OutputConv(outputCode) {}
    const InputConv& input() const { return *this; }
    const OutputConv& output() const { return *this; }
    void process(const void* source, void* destination, int count, const cXForm* xf) const;
};

// Engine-internal converter: plain transform pointer, no counted reference.
class cInternalProcessing : public cProcessing, public tDynamicProcessor<Detail::sInputConv, Detail::sOutputConv>
{
public:
    explicit cInternalProcessing(const cXForm* xf);
    void convert(const void* source, void* destination, int count) const override;
};

}  // namespace CMM

namespace DataStorage {
namespace Detail {
struct InputConvDo
{
};
struct OutputConvDo
{
};
struct sCommonConv : CMM::cColorFormat
{
    using CMM::cColorFormat::cColorFormat;
};
struct sInputConv : sCommonConv, InputConvDo
{
    explicit sInputConv(uint32_t code = 0);
    CMM::InputFormatter formatter = nullptr;
};
struct sOutputConv : sCommonConv, OutputConvDo
{
    explicit sOutputConv(uint32_t code = 0);
    CMM::OutputFormatter formatter = nullptr;
};
}  // namespace Detail

// Run-time row converter for any pair of supported format codes.
class cDefCMMProcessing : public CMM::cProcessing,
                          public CMM::tDynamicProcessor<Detail::sInputConv, Detail::sOutputConv>
{
public:
    explicit cDefCMMProcessing(const RefPtr<CMM::cXForm>& xf);
    ~cDefCMMProcessing() override;
    void convert(const void* source, void* destination, int count) const override;
    // True when rows run through the table-driven 8-bit path.
    bool usesFastPath() const { return m_fast != nullptr; }
    // Forces the general row loop (the reference of the fast path).
    void disableFastPath();

private:
    std::unique_ptr<CMM::sFast8BitGrid> m_fast;
};

}  // namespace DataStorage
}  // namespace Zelto
