#include "ContactSheet.h"

#include "StyleTestSupport.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <map>
#include <vector>

namespace StyleTest {

namespace {

struct Cell {
    QString label;
    QImage image;
};

struct Sheet {
    std::vector<QString> order;
    std::map<QString, std::vector<Cell>> rows;
};

Sheet& sheet()
{
    static Sheet s;
    return s;
}

constexpr int kLabelWidth = 190;
constexpr int kCellWidth = 150;
constexpr int kCaption = 12;
constexpr int kGap = 6;

struct SaveAtExit : ::testing::Environment {
    void TearDown() override
    {
        if (!sheet().order.empty())
            saveSheet();
    }
};

const auto* g_save = ::testing::AddGlobalTestEnvironment(new SaveAtExit);

} // namespace

QImage render(const QSize& size, const QColor& background, const std::function<void(QPainter*)>& draw)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    draw(&painter);
    painter.end();
    return image;
}

void addToSheet(const QString& row, const QString& label, const QImage& image)
{
    Sheet& s = sheet();
    if (!s.rows.count(row))
        s.order.push_back(row);
    s.rows[row].push_back({label, image});
}

QString saveSheet()
{
    const Sheet& s = sheet();
    int columns = 0, height = kGap;
    std::vector<int> rowHeights;
    for (const QString& row : s.order) {
        int h = 0;
        const auto& cells = s.rows.at(row);
        columns = std::max(columns, int(cells.size()));
        for (const Cell& c : cells)
            h = std::max(h, std::min(c.image.height(), 120));
        rowHeights.push_back(h + kCaption + kGap);
        height += h + kCaption + kGap;
    }
    QImage out(kLabelWidth + columns * kCellWidth, height, QImage::Format_RGB32);
    out.fill(QColor(235, 235, 235));
    QPainter p(&out);
    QFont font = p.font();
    font.setPixelSize(10);
    p.setFont(font);
    int y = kGap;
    for (size_t i = 0; i < s.order.size(); ++i) {
        p.setPen(Qt::black);
        p.drawText(QRect(4, y, kLabelWidth - 8, rowHeights[i] - kGap), Qt::AlignLeft | Qt::AlignVCenter, s.order[i]);
        int x = kLabelWidth;
        for (const Cell& c : s.rows.at(s.order[i])) {
            const QImage img =
                c.image.width() > kCellWidth - kGap || c.image.height() > 120
                    ? c.image.scaled(kCellWidth - kGap, 120, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                    : c.image;
            p.drawImage(x, y, img);
            p.setPen(QColor(60, 60, 60));
            p.drawText(QRect(x, y + rowHeights[i] - kGap - kCaption, kCellWidth - kGap, kCaption), Qt::AlignLeft,
                       c.label);
            x += kCellWidth;
        }
        y += rowHeights[i];
    }
    p.end();
    const QString path = artifactDir() + QStringLiteral("/modern-skins-contact-sheet.png");
    out.save(path);
    return path;
}

} // namespace StyleTest
