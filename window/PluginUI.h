#pragma once

// The effect window opened by Start. For now it loads the host image through
// the host image bridge, shows it, and on Apply writes it back unchanged:
// the whole road from the host and back.

#include "RPC/FilterRecord.h"
#include "RPC/PluginEntry.h"
#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace Zelto::Window {

class PluginUI : public QWidget
{
    Q_OBJECT
public:
    // Constructs the window in storage the caller provides.
    static void create(void* storage, QWidget* parent, Glue::FilterRecord* record, int16_t* result);
    PluginUI(QWidget* parent, Glue::FilterRecord* record, int16_t* result);
    ~PluginUI() override;

    bool isLoaded() const { return m_loaded; }
    const DataStorage::PixelPlane& image() const { return m_image; }
    const DataStorage::DataChannel& selection() const { return m_selection; }
    QString documentTitle() const { return m_title; }

    // Loads the host image; false (and the load error shown) on failure.
    bool loadFromHost();
    // Writes the document back; sets the result to 0, or shows the save
    // error and sets -128.
    bool writeBack();

    // The window hooks of the entry point (no styles).
    static Glue::PluginUiHooks hooks();

public slots:
    void apply();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildUi();
    void showPreview();

    Glue::FilterRecord* m_record;
    int16_t* m_result;
    DataStorage::PixelPlane m_image;
    DataStorage::DataChannel m_selection;
    DataStorage::Rect m_selectionBounds;
    QString m_title;
    bool m_loaded = false;
    bool m_autopilotDone = false;
    QLabel* m_preview = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace Zelto::Window
