#include "DocTestSupport.h"

#include "datastorage/PixelFormat.h"

#include <QApplication>
#include <QMutexLocker>

#include <gtest/gtest.h>

namespace DocTest {

using namespace Zelto;
using namespace Zelto::Document;

namespace {
QMutex g_mutex;
std::vector<MessageCapture::Message> g_messages;
QtMessageHandler g_previous = nullptr;

void handler(QtMsgType type, const QMessageLogContext& context, const QString& msg)
{
    QMutexLocker lock(&g_mutex);
    g_messages.push_back({type, QString::fromLatin1(context.category ? context.category : ""), msg});
}
} // namespace

MessageCapture::MessageCapture()
{
    clear();
    g_previous = qInstallMessageHandler(handler);
}

MessageCapture::~MessageCapture()
{
    qInstallMessageHandler(g_previous);
}

std::vector<MessageCapture::Message> MessageCapture::messages() const
{
    QMutexLocker lock(&g_mutex);
    return g_messages;
}

QStringList MessageCapture::texts() const
{
    QStringList out;
    for (const Message& m : messages())
        out << m.text;
    return out;
}

bool MessageCapture::contains(const QString& part) const
{
    for (const Message& m : messages())
        if (m.text.contains(part))
            return true;
    return false;
}

void MessageCapture::clear()
{
    QMutexLocker lock(&g_mutex);
    g_messages.clear();
}

DataStorage::PixelPlane::ptr_t makePlane(int w, int h, std::uint8_t value, std::uint8_t alpha)
{
    DataStorage::PixelPlane::ptr_t plane(new DataStorage::PixelPlane(0x201Cu, DataStorage::ElemU8, QSize(w, h)));
    for (std::uint32_t id : {2u, 3u, 4u})
        plane->channelRW(id)->fillRect(plane->rect(), &value);
    plane->channelRW(DataStorage::ChannelAlpha)->fillRect(plane->rect(), &alpha);
    return plane;
}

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

std::uint8_t pixelAt(const DataStorage::PixelPlane& plane, std::uint32_t channel, int x, int y)
{
    const DataStorage::DataChannel* c = plane.channel(channel);
    if (!c)
        return 0;
    std::uint8_t v = 0;
    c->isUniformRect(DataStorage::Rect(x, y, x + 1, y + 1), &v);
    return v;
}

} // namespace DocTest

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    return RUN_ALL_TESTS();
}
