// Build tool: renders the application icon's SVG source into the square PNG
// sizes that the application icon is assembled from.
//   zelto-render-icons <source.svg> <output folder> <stem> <size>...
// writes <output folder>/<stem>_<n>x<n>.png for every size n.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s <source.svg> <output folder> <stem> <size>...\n", argv[0]);
        return 2;
    }
    // No display is needed to paint into images.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const QString stem = QString::fromLocal8Bit(argv[3]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", argv[2]);
        return 1;
    }
    for (int i = 4; i < argc; ++i) {
        const int n = std::atoi(argv[i]);
        if (n < 1 || n > 4096) {
            std::fprintf(stderr, "bad size %s\n", argv[i]);
            return 2;
        }
        QImage image(n, n, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        svg.render(&painter, QRectF(0, 0, n, n));
        painter.end();
        const QString path = QStringLiteral("%1/%2_%3x%3.png").arg(folder, stem).arg(n);
        if (!image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
