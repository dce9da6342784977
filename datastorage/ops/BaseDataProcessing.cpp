#include "datastorage/ops/BaseDataProcessing.h"

namespace Zelto {
namespace DataStorage {

void BaseDataProcessing::setOpacity(float opacity) { m_opacity = opacity; }

bool BaseDataProcessing::needsClassify() const { return false; }

int32_t BaseDataProcessing::classifyTile(const void* u1) { return u1 ? ClassifyUniform : ClassifyProcess; }

int32_t BaseDataProcessing::classifyTile(const void* u1, const void* u2)
{
    return u1 && u2 ? ClassifyUniform : ClassifyProcess;
}

int32_t BaseDataProcessing::classifyTile(const void* u1, const void* u2, const void* u3)
{
    return u1 && u2 && u3 ? ClassifyUniform : ClassifyProcess;
}

int32_t BaseDataProcessing::classifyTile(const void* u1, const void* u2, const void* u3, const void* u4)
{
    return u1 && u2 && u3 && u4 ? ClassifyUniform : ClassifyProcess;
}

int32_t BaseDataProcessing::classifyTile(const void* u1, const void* u2, const void* u3, const void* u4,
                                         const void* u5)
{
    return u1 && u2 && u3 && u4 && u5 ? ClassifyUniform : ClassifyProcess;
}

int BaseDataProcessing::processTile(void*, const void*, const BlockSize*, uint32_t) { return 0; }

int BaseDataProcessing::processTile(void*, const void*, const void*, const BlockSize*, uint32_t) { return 0; }

int BaseDataProcessing::processTile(void*, const void*, const void*, const void*, const BlockSize*, uint32_t)
{
    return 0;
}

int BaseDataProcessing::processTile(void*, const void*, const void*, const void*, const void*, const BlockSize*,
                                    uint32_t)
{
    return 0;
}

int BaseDataProcessing::processTile(void*, const void*, const void*, const void*, const void*, const void*,
                                    const BlockSize*, uint32_t)
{
    return 0;
}

namespace Ops {

void logUnsupportedTypes(const int32_t* codes, int count)
{
    if (!lcDs().isCriticalEnabled())
        return;
    if (count == 2)
        qCCritical(lcDs, "( %d, %d ) unsupported parameters type\n", codes[0], codes[1]);
    else if (count == 3)
        qCCritical(lcDs, "( %d, %d, %d ) unsupported parameters type\n", codes[0], codes[1], codes[2]);
    else
    {
        QString list;
        for (int i = 0; i < count; ++i)
            list += (i ? QStringLiteral(", ") : QString()) + QString::number(codes[i]);
        qCCritical(lcDs, "( %s ) unsupported parameters type\n", qPrintable(list));
    }
}

} // namespace Ops
} // namespace DataStorage
} // namespace Zelto
