#include "platform/Locale.h"

#include <cstdlib>
#include <sstream>

namespace Platform {

std::vector<std::string> preferredLanguages()
{
    std::vector<std::string> out;
    const char* language = std::getenv("LANGUAGE");
    if (language && *language) {
        std::istringstream in(language);
        std::string item;
        while (std::getline(in, item, ':')) {
            if (!item.empty())
                out.push_back(item);
        }
        if (!out.empty())
            return out;
    }
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) {
            out.emplace_back(v);
            break;
        }
    }
    return out;
}

} // namespace Platform
