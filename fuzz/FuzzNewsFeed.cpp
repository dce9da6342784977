// Fuzz target: the body of the maker's news feed. Reading never fails
// badly; it yields at most the bounded number of items, each with a date
// after the epoch under the key of that date.

#include "window/NewsFeed.h"

#include <cstdint>
#include <cstdlib>

using namespace Zelto::GUI;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (qint64(size) > MaxFeedBytes)
        return 0;  // the fetch drops such a body before it is read
    const NewsMap items = parseNewsFeed(QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size)));
    if (items.size() > MaxNewsItems)
        std::abort();
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        const NotificationPtr& n = it.value();
        if (!n || !n->date.isValid() || n->date.toMSecsSinceEpoch() <= 0 ||
            quint64(n->date.toMSecsSinceEpoch()) != it.key())
            std::abort();
    }
    return 0;
}
