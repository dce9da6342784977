#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv)
{
    if (argc < 4) {
        QApplication app(argc, argv);
        QMessageBox::information(nullptr, QString(),
            QStringLiteral("Please drag this file into the Plugins folder of Photoshop or Photoshop Elements."));
        return -1;
    }
    return 0;
}
