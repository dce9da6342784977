#pragma once

// A row of colour chips holding the most recently used colours, newest
// first, kept in the settings group "Gradient/RecentColors".

#include "ColorWidget.h"

#include <QWidget>

#include <vector>

namespace Zelto {
class SettingsGroupRO;
class SettingsGroupRW;

namespace GUI {

class RecentColors : public QWidget
{
    Q_OBJECT
public:
    explicit RecentColors(QWidget* parent = nullptr, int chips = 9);

    int count() const { return m_count; }
    const std::vector<ColorWidget*>& chips() const { return m_chips; }
    QWidget* frame() const { return m_frame; }

    void load(const SettingsGroupRO& settings);
    void save(SettingsGroupRW& settings) const;

public slots:
    void PushColor(const Zelto::DataStorage::ColorExchange& color);

signals:
    void ColorSelected(const Zelto::DataStorage::ColorExchange& color);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_count = 0;
    std::vector<ColorWidget*> m_chips;
    QWidget* m_frame;
};

} // namespace GUI
} // namespace Zelto
