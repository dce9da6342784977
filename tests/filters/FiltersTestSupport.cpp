#include "FiltersTestSupport.h"

#include <QDir>

namespace FiltersTest {

using namespace Zelto;

QString artifactsDir()
{
#ifdef ZELTO_ARTIFACTS_DIR
    const QString dir = QStringLiteral(ZELTO_ARTIFACTS_DIR);
#else
    const QString dir = QDir::currentPath() + QStringLiteral("/artifacts");
#endif
    QDir().mkpath(dir);
    return dir;
}

} // namespace FiltersTest
