#include "support/PlanesAndMessages.h"

#include "datastorage/PixelFormat.h"

#include <QMutex>
#include <QMutexLocker>

namespace ZeltoTest {

using namespace Zelto;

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

std::uint8_t pixelAt(const DataStorage::PixelPlane& plane, std::uint32_t channel, int x, int y)
{
    const DataStorage::DataChannel* c = plane.channel(channel);
    if (!c)
        return 0;
    std::uint8_t v = 0;
    c->isUniformRect(DataStorage::Rect(x, y, x + 1, y + 1), &v);
    return v;
}

} // namespace ZeltoTest
