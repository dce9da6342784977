#include "DocTestSupport.h"

#include "datastorage/PixelFormat.h"


namespace DocTest {

using namespace Zelto;
using namespace Zelto::Document;

RasterLayer::ptr_t makeRaster(std::uint32_t id, int w, int h, std::uint8_t value)
{
    RasterLayer::ptr_t layer = makeCow<RasterLayer>();
    layer->setId(id);
    layer->setName(QStringLiteral("Layer %1").arg(id));
    layer->setPlane(makePlane(w, h, value));
    layer->setChannels(0x201C);
    return layer;
}

DocumentData::ptr_t makeDocument(int w, int h)
{
    DocumentData::ptr_t doc = makeCow<DocumentData>();
    doc->setSize(QSize(w, h));
    doc->setMetaData(makeCow<MetaData>());
    doc->addLayer(makeRaster(1, w, h), 0, 0, LayerGroup::kAbove);
    return doc;
}

} // namespace DocTest
