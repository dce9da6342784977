#pragma once

// The maker's news feed as it arrives: the RSS body's items, bounded in
// size and number. Outside input; reading it needs nothing but the bytes.

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>

#include <memory>

namespace Zelto {
namespace GUI {

struct Notification {
    QDateTime date;
    QString title;       // feed text, shown escaped
    QString description; // feed text, shown as plain text
    QString link;
    bool read = false;
};
using NotificationPtr = std::shared_ptr<Notification>;
// Publication time in ms since the epoch; a null pointer is a read-stamp of
// an item seen in an earlier run that has not arrived in this one.
using NewsMap = QMap<quint64, NotificationPtr>;

constexpr int MaxNewsItems = 100;
constexpr qint64 MaxFeedBytes = 1024 * 1024;
constexpr int MaxFeedRedirects = 5;

// The items of an RSS body: every "item" element at any depth, keyed by its
// publication time; items without a readable date are dropped, and reading
// stops after MaxNewsItems items.
NewsMap parseNewsFeed(const QByteArray& body);
// "ddd, d MMM yyyy HH:mm:ss" from the start of an RFC 822 date, local time;
// invalid when it does not parse.
QDateTime parseNewsDate(const QString& text);

} // namespace GUI
} // namespace Zelto
