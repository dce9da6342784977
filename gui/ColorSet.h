#pragma once

// The process-wide colour model: foreground, background and 25 custom
// slots, loaded from "Components/SharedColorSet" when the one instance is
// made and written back when its last holder lets it go.

#include "datastorage/ColorExchange.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace Zelto {
namespace GUI {

struct CustomColorSlot {
    QString name;
    DataStorage::ColorExchange color = DataStorage::ColorExchange::fromQColor(QColor(0, 0, 0, 0));
    quint32 drawed = 0; // ARGB; an alpha byte of 0 marks the slot empty
    bool isEmpty() const { return drawed < 0x1000000u; }
};

class ColorSet : public QObject
{
    Q_OBJECT
public:
    static constexpr int CustomCount = 25;

    // The live instance, or a new one loaded from the settings.
    static std::shared_ptr<ColorSet> instance();
    ~ColorSet() override;

    const DataStorage::ColorExchange& foreground() const { return m_foreground; }
    const DataStorage::ColorExchange& background() const { return m_background; }
    const CustomColorSlot& custom(int index) const { return m_custom.at(size_t(index)); }

public slots:
    void setForegroundColor(const Zelto::DataStorage::ColorExchange& color);
    void setBackgroundColor(const Zelto::DataStorage::ColorExchange& color);
    void setCustomColor(int index, const Zelto::DataStorage::ColorExchange& color);

signals:
    void foregroundChanged(const Zelto::DataStorage::ColorExchange& color);
    void backgroundChanged(const Zelto::DataStorage::ColorExchange& color);
    void customChanged(int index);

private:
    ColorSet();
    void load();
    void save() const;

    DataStorage::ColorExchange m_foreground;
    DataStorage::ColorExchange m_background;
    std::vector<CustomColorSlot> m_custom;
};

} // namespace GUI
} // namespace Zelto
