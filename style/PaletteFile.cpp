#include "style/PaletteFile.h"

#include <QColor>
#include <QStringList>
#include <QXmlStreamReader>

#include <array>
#include <stdexcept>

namespace Zelto {
namespace Style {

namespace {

const char* const kCustomRoleNames[CustomColorRoleCount] = {"None",
#define ZELTO_ROLE_NAME(name, value) #name,
                                                            ZELTO_CUSTOM_COLOR_ROLES(ZELTO_ROLE_NAME)
#undef ZELTO_ROLE_NAME
};

struct StandardRole {
    const char* name;
    QPalette::ColorRole role;
};

const std::array<StandardRole, 19> kStandardRoles{{
    {"WindowText", QPalette::WindowText},
    {"Button", QPalette::Button},
    {"Light", QPalette::Light},
    {"Midlight", QPalette::Midlight},
    {"Dark", QPalette::Dark},
    {"Mid", QPalette::Mid},
    {"Text", QPalette::Text},
    {"BrightText", QPalette::BrightText},
    {"ButtonText", QPalette::ButtonText},
    {"Base", QPalette::Base},
    {"Window", QPalette::Window},
    {"Shadow", QPalette::Shadow},
    {"Highlight", QPalette::Highlight},
    {"HighlightedText", QPalette::HighlightedText},
    {"Link", QPalette::Link},
    {"LinkVisited", QPalette::LinkVisited},
    {"AlternateBase", QPalette::AlternateBase},
    {"ToolTipBase", QPalette::ToolTipBase},
    {"ToolTipText", QPalette::ToolTipText},
}};

// "r;g;b[;a]" with empty items dropped; a non-number counts as 0.
QList<int> components(const QStringRef& value)
{
    QList<int> out;
    for (const QStringRef& item : value.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        out.append(item.toInt());
    return out;
}

bool inByteRange(const QList<int>& c)
{
    for (int v : c)
        if (v < 0 || v > 255)
            return false;
    return true;
}

// The colour type rejects components outside 0..255 and gives an invalid
// colour (opaque black as ARGB); built without the toolkit's warning.
QColor colorOf(int r, int g, int b, int a)
{
    if (!inByteRange({r, g, b, a}))
        return QColor();
    return QColor(r, g, b, a);
}

// One walk over the token stream for both files: every "color" element at
// any depth goes to readColor; an XML error drops the whole file.
template <class Result, class ReadColor>
Result readPaletteStream(QXmlStreamReader& xml, const Result& base, ReadColor readColor)
{
    Result result = base;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (xml.name() == QLatin1String("color"))
                readColor(xml.attributes(), result);
            break;
        case QXmlStreamReader::DTD:
            if (xml.dtdName() != QLatin1String("palette"))
                throw std::runtime_error("Type of document is not a palette");
            break;
        case QXmlStreamReader::Invalid:
            return base;
        default:
            break;
        }
    }
    return result;
}

} // namespace

QString customColorRoleName(int role)
{
    if (role <= None || role >= CustomColorRoleCount)
        return QString();
    return QString::fromLatin1(kCustomRoleNames[role]);
}

int customColorRoleByName(const QString& name)
{
    for (int role = 1; role < CustomColorRoleCount; ++role)
        if (name == QLatin1String(kCustomRoleNames[role]))
            return role;
    return None;
}

QPalette readStandardPalette(QXmlStreamReader& xml, const QPalette& base)
{
    static const std::array<std::pair<const char*, QPalette::ColorGroup>, 3> groups{
        {{"active", QPalette::Active}, {"inactive", QPalette::Inactive}, {"disabled", QPalette::Disabled}}};
    return readPaletteStream(xml, base, [](const QXmlStreamAttributes& attrs, QPalette& palette) {
        const QString name = attrs.value(QLatin1String("name")).trimmed().toString();
        for (const StandardRole& role : kStandardRoles) {
            if (name != QLatin1String(role.name))
                continue;
            for (const auto& group : groups) {
                // A group with fewer than three components is left as it was.
                const QList<int> c = components(attrs.value(QLatin1String(group.first)));
                if (c.size() >= 3)
                    palette.setBrush(group.second, role.role, QBrush(colorOf(c[0], c[1], c[2], 255)));
            }
            return;
        }
    });
}

CustomColorMap readCustomColors(QXmlStreamReader& xml, const CustomColorMap& base)
{
    return readPaletteStream(xml, base, [](const QXmlStreamAttributes& attrs, CustomColorMap& map) {
        const int role = customColorRoleByName(attrs.value(QLatin1String("name")).trimmed().toString());
        if (role == None)
            return;
        const QList<int> c = components(attrs.value(QLatin1String("active")));
        if (c.size() != 3 && c.size() != 4)
            return;
        map[role] = colorOf(c[0], c[1], c[2], c.size() == 4 ? c[3] : 255).rgba();
    });
}

} // namespace Style
} // namespace Zelto
