#pragma once

#include <string>
#include <vector>

namespace Platform {

// The user's preferred languages, most preferred first, as locale names
// ("de_DE.UTF-8", "fr"): the GNU LANGUAGE list when set, else the first of
// LC_ALL, LC_MESSAGES and LANG.
std::vector<std::string> preferredLanguages();

} // namespace Platform
