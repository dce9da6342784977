#include "style/StyleImages.h"

#include "style/StyleBase.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QSvgRenderer>

namespace Zelto {
namespace Style {

namespace {

bool validRequest(const QSize& size) { return size.width() >= 1 && size.height() >= 1; }

bool renderSvgFile(QPixmap& pixmap, const QString& path, double factor, const QSize& size)
{
    QSvgRenderer renderer;
    if (!renderer.load(path))
        return false;
    pixmap = renderSvg(factor, renderer, size);
    return !pixmap.isNull();
}

} // namespace

bool isAbsoluteStyleName(const QString& name)
{
    if (name.isEmpty())
        return false;
    const QChar first = name.at(0);
    if (first == QLatin1Char('$') || first == QLatin1Char('/') || first == QLatin1Char(':') ||
        first == QLatin1Char('\\'))
        return true;
    return name.size() > 1 && name.at(1) == QLatin1Char(':');
}

QString resolveStyleName(const QString& name)
{
    if (name.isEmpty() || isAbsoluteStyleName(name))
        return name;
    const QStyle* style = QApplication::style();
    const QString folder = style ? style->property("ResourcePath").toString() : QString();
    return folder + name;
}

bool isSvgPath(const QString& path)
{
    const int at = path.indexOf(QLatin1String("svg"));
    return at >= 0 && at == path.size() - 3;
}

QPixmap loadScaledPixmap(double factor, const QString& path, const QSize& size)
{
    QPixmap pixmap(path);
    if (factor == 1.0 || pixmap.isNull())
        return pixmap;
    if (validRequest(size))
        return pixmap.scaled(int(size.width() * factor), int(size.height() * factor), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    return pixmap.scaledToHeight(int(pixmap.height() * factor), Qt::SmoothTransformation);
}

QPixmap renderSvg(double factor, QSvgRenderer& renderer, const QSize& size)
{
    const QSize base = validRequest(size) ? size : renderer.defaultSize();
    QImage image(int(base.width() * factor), int(base.height() * factor), QImage::Format_ARGB32);
    if (image.isNull())
        return QPixmap();
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    return QPixmap::fromImage(image);
}

QPixmap fadedPixmap(double opacity, const QPixmap& pixmap)
{
    QImage image(pixmap.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setOpacity(opacity);
    painter.drawPixmap(0, 0, pixmap);
    painter.end();
    return QPixmap::fromImage(image);
}

bool loadPixmapFile(QPixmap& pixmap, const QString& path, const QSize& size)
{
    if (isSvgPath(path))
        return renderSvgFile(pixmap, path, 1.0, size);
    pixmap = QPixmap(path);
    return !pixmap.isNull();
}

bool loadStylePixmap(QPixmap& pixmap, const QString& path)
{
    const double f = scaleFactor();
    if (isSvgPath(path))
        return renderSvgFile(pixmap, path, f, QSize());
    pixmap = loadScaledPixmap(f, path, QSize());
    return !pixmap.isNull();
}

QCursor cursor(const char* name, int hotX, int hotY, const QSize& size)
{
    const QString path = QStringLiteral(":/cursors/") + QString::fromUtf8(name);
    QPixmap pixmap;
    if (size.width() < 0 || size.height() < 0)
        loadStylePixmap(pixmap, path);
    else
        loadPixmapFile(pixmap, path, size);
    if (pixmap.isNull())
        return QCursor(Qt::ArrowCursor);
    return QCursor(pixmap, hotX, hotY);
}

} // namespace Style
} // namespace Zelto
