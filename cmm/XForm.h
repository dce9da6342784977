#pragma once
// Colour transform between two profiles at a rendering intent: its stages,
// tables and per-pixel entries, and its construction.

#include "cmm/ColorMath.h"
#include "cmm/LUT.h"
#include "cmm/MatrixShaper.h"
#include "cmm/Profile.h"
#include "datastorage/RefCounted.h"

#include <QMetaType>

#include <cstdint>
#include <memory>

namespace Zelto {
namespace CMM {

class cProcessing;
struct sPrecalcAxes;

class cXForm : public RefCounted<MultiThreadedLocks>
{
public:
    using ptr_t = RefPtr<cXForm>;
    using Entry = void (cXForm::*)(const uint16_t* in, uint16_t* out) const;

    static constexpr uint32_t GamutCheck = 1;
    static constexpr uint32_t SoftProofing = 2;
    static constexpr uint32_t BlackPointCompensation = 4;
    static constexpr uint32_t PreserveBlack = 8;
    static constexpr uint32_t NoInputTables = 16;
    static constexpr uint32_t NoOutputTables = 32;
    static constexpr uint32_t NoPrecalculation = 64;
    static constexpr uint32_t HighResPrecalc = 128;
    static constexpr uint32_t LowResPrecalc = 256;
    static constexpr uint32_t NoWhiteFix = 512;
    static constexpr uint32_t NoPrelinearisation = 1024;

    uint32_t flags = 0;
    uint32_t inputFormat = 0;
    uint32_t outputFormat = 0;
    uint8_t inputIsV4 = 0;
    uint8_t outputIsV4 = 0;
    uint32_t intent = 0xFFFFFFFFu;
    uint32_t proofIntent = 0xFFFFFFFFu;
    const uint16_t* outputWhite = nullptr;
    uint32_t inputSpace = 0xFFFFFFFFu;
    uint32_t outputSpace = 0xFFFFFFFFu;
    Entry entryFn = nullptr;
    Entry inputStage = nullptr;
    sPcsStage pcs1;
    sPcsStage pcs2;
    Entry outputStage = nullptr;
    cLUT inputTable;
    cLUT outputTable;
    cLUT pipelineGamut;
    cLUT softProof;
    cLUT precalc;
    cLUT precalcGamut;
    cMatrixShaper inputShaper;
    cMatrixShaper outputShaper;
    cMatrixShaper rgbShaper;
    int32_t inputPcs = -1;
    int32_t proofPcs = -1;
    int32_t outputPcs = -1;
    float adaptation = 0.0f;
    // Where each 8-bit sample falls on the precalculated grid (after the
    // table's input curves, when it has them); set with the two tetrahedral
    // entries of three inputs and three or four outputs.
    std::shared_ptr<const sPrecalcAxes> precalcAxes;

    cXForm();
    cXForm(const cProfile* input, uint32_t inputCode, const cProfile* output, uint32_t outputCode,
           uint32_t intent, uint32_t flags, const cProfile* proof = nullptr, uint32_t proofIntent = 3);
    cXForm(const cXForm&) = delete;
    cXForm& operator=(const cXForm&) = delete;

    void swap(cXForm& other);
    bool isValid() const { return entryFn != nullptr; }
    Entry entry() const { return entryFn; }
    void eval(const uint16_t* in, uint16_t* out) const { (this->*entryFn)(in, out); }

    // Per-pixel entries.
    void transformPipeline(const uint16_t* in, uint16_t* out) const;
    void transformShaperMatrix(const uint16_t* in, uint16_t* out) const;
    void transformPrecalc(const uint16_t* in, uint16_t* out) const;
    void transformPrecalcTrilinear(const uint16_t* in, uint16_t* out) const;
    void transformPrecalcTetrahedral(const uint16_t* in, uint16_t* out) const;
    // Curves and a tetrahedral grid of three inputs and three or four outputs.
    void transformPrecalcCurvesTetrahedral(const uint16_t* in, uint16_t* out) const;
    void transformGamutCheck(const uint16_t* in, uint16_t* out) const;
    // Stage entries.
    void inputFromTable(const uint16_t* in, uint16_t* out) const;
    void inputFromShaper(const uint16_t* in, uint16_t* out) const;
    void outputFromTable(const uint16_t* in, uint16_t* out) const;
    void outputFromShaper(const uint16_t* in, uint16_t* out) const;

private:
    void buildDeviceLink(const cProfile* link, const cProfile* output, const cProfile* proof);
    bool buildStageChain(const cProfile* in, uint32_t inTag, const cProfile* out, uint32_t outTag,
                         const cProfile* proof);
    void setupProofing(const cProfile*& proof, uint32_t& outTag, const cProfile* lab);
    void buildPcsStages(const cProfile* in, const cProfile* out, const cProfile* proof, const cProfile* lab);
    void precalculate(cLUT& candidate);
    void whiteFix(const cProfile* proof);
    void selectPrecalcEntry();
};

// Gamut alarm colour of gamut-checking transforms.
constexpr uint16_t kGamutAlarm = 0x8FFF;

// Construction queries.
bool isIntentSupported(const cProfile& p, uint32_t intent, uint32_t direction);
bool isMatrixShaper(const cProfile& p);
int32_t pcsCode(const cProfile& p);
uint32_t gridPointsFor(uint32_t colorSpace, uint32_t flags);
uint32_t intentTag(uint32_t intent, uint32_t direction);

// Tables and black points built through internal transforms.
bool detectBlackPoint(const cProfile& p, uint32_t intent, bool unadapted, const cProfile& lab, sCIEXYZ& bp);
void buildPrelinearisationCurves(cLUT& table, cProcessing* const* chain, int count);
void buildBlackPreservingTable(const cXForm& xf, cLUT& table, const cProfile& input, const cProfile& output,
                               const cProfile& lab, uint32_t flags);
void buildBlackCurve(const cXForm& xf, cToneCurve& curve, const cProfile& input, const cProfile& output,
                     const cProfile& lab, uint32_t entries);
void blackDarknessCurve(cToneCurve& curve, const cProfile& p, uint32_t entries, uint32_t intent, uint32_t flags,
                        const cProfile& lab);
void buildSoftProofTable(cLUT& table, const cProfile& proof, uint32_t intent, const cProfile& lab);
void buildGamutCheckTable(cLUT& table, const cProfile* input, const cProfile& gamut, uint32_t intent,
                          const cProfile& lab);
// One node of a gamut-check table from the two round-trip differences.
uint16_t gamutValue(float e1, float e2, float threshold);

// The D50 Lab profile every construction builds for its own use.
cProfile::ptr_t makeD50LabProfile();

}  // namespace CMM
}  // namespace Zelto

Q_DECLARE_METATYPE(Zelto::CMM::cXForm::ptr_t)
