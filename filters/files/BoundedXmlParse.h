#pragma once
// The start every reader of our XML files (strokes, masks, points) shares:
// bytes past the reader's bound are refused before anything is parsed, and
// the reader matches elements by their local names: no namespace
// processing, so an undeclared prefix is no error.

#include <QByteArray>
#include <QXmlStreamReader>

#include <cstdint>

namespace Zelto::Document::Filters {

// Hands parse a reader over the bytes; false, parse not run, when there are
// more than maxBytes of them.
template <class Parse>
bool parseWithinBound(const QByteArray& bytes, std::int64_t maxBytes, Parse&& parse)
{
    if (bytes.size() > maxBytes)
        return false;
    QXmlStreamReader xml(bytes);
    xml.setNamespaceProcessing(false);
    parse(xml);
    return true;
}

} // namespace Zelto::Document::Filters
