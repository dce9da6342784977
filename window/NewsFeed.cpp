#include "NewsFeed.h"

#include <QLocale>
#include <QXmlStreamReader>

namespace Zelto {
namespace GUI {

namespace {

// The last run of character data that is not only blanks, up to the end tag
// of the element; an XML error gives an empty text.
QString elementText(QXmlStreamReader& xml)
{
    const QString name = xml.name().toString();
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters() && !xml.isWhitespace())
            text = xml.text().toString();
        else if (xml.isEndElement() && xml.name() == name)
            break;
    }
    return xml.hasError() ? QString() : text;
}

NotificationPtr readItem(QXmlStreamReader& xml)
{
    auto item = std::make_shared<Notification>();
    QString date;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("item"))
            break;
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("title"))
            item->title = elementText(xml);
        else if (xml.name() == QLatin1String("description"))
            item->description = elementText(xml);
        else if (xml.name() == QLatin1String("link"))
            item->link = elementText(xml);
        else if (xml.name() == QLatin1String("pubDate"))
            date = elementText(xml);
    }
    item->date = parseNewsDate(date);
    return item;
}

} // namespace

QDateTime parseNewsDate(const QString& text)
{
    const QString head = text.simplified().left(25).trimmed();
    return QLocale(QLocale::English).toDateTime(head, QStringLiteral("ddd, d MMM yyyy HH:mm:ss"));
}

NewsMap parseNewsFeed(const QByteArray& body)
{
    NewsMap items;
    QXmlStreamReader xml(body);
    int read = 0;
    while (!xml.atEnd() && read < MaxNewsItems) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("item"))
            continue;
        ++read;
        const NotificationPtr item = readItem(xml);
        // The time is the item's key: without one (or before the epoch) the
        // item cannot be told apart or remembered.
        if (!item->date.isValid() || item->date.toMSecsSinceEpoch() <= 0)
            continue;
        items.insert(quint64(item->date.toMSecsSinceEpoch()), item);
    }
    return items;
}

} // namespace GUI
} // namespace Zelto
