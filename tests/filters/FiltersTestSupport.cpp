#include "FiltersTestSupport.h"

#include <QApplication>
#include <QDir>

#include <gtest/gtest.h>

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

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    return RUN_ALL_TESTS();
}
