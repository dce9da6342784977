#pragma once

// The two XML palette files of a skin: "Standard.palette" sets palette roles
// in three colour groups, "Extended.palette" sets the custom colour roles.

#include "style/StyleTypes.h"

#include <QPalette>
#include <QString>

class QXmlStreamReader;

namespace Zelto {
namespace Style {

// The file name of a custom role (empty for None and out-of-range values).
QString customColorRoleName(int role);
// The role of a file name; None for an unknown name.
int customColorRoleByName(const QString& name);

// Both readers start from a copy of the base and return it with the file's
// colours set; a file that is not well-formed XML leaves the base unchanged.
// A document type other than "palette" throws std::runtime_error("Type of
// document is not a palette").
QPalette readStandardPalette(QXmlStreamReader& xml, const QPalette& base);
CustomColorMap readCustomColors(QXmlStreamReader& xml, const CustomColorMap& base);

} // namespace Style
} // namespace Zelto
