#pragma once

// The Preferences dialog: language, UI scale, skin, initial zoom, history
// depth, how a painted selection shows, where the hints sit and whether the
// top panel is locked. OK stores every choice in the application settings
// and applies language, skin and scale at once; the window applies the rest.

#include "gui/FramelessDialogs.h"

#include <memory>

namespace Ui {
class OptionsUIClass;
}

namespace Zelto {
namespace Window {

class OptionsUI : public GUI::FileOptionsDialog
{
    Q_OBJECT
public:
    static constexpr int FrameFlags = 29;
    static constexpr unsigned DefaultSelectionColor = 0x66FF0000u;
    static constexpr int DefaultUndoCount = 25;
    static constexpr int MinUndoCount = 5;
    static constexpr int MaxUndoCount = 100;

    explicit OptionsUI(QWidget* parent = nullptr);
    ~OptionsUI() override;

    Ui::OptionsUIClass* ui() const { return m_ui.get(); }
    QString initialStyle() const { return m_initialStyle; }
    double initialScale() const { return m_initialScale; }
    // The colour button's colour with the opacity row's alpha.
    unsigned selectionColorValue() const;

private slots:
    void on_opColor_toggled(bool on);
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void on_btnReset_clicked();

private:
    void fillHintsCombo();
    void showSelectionColor(unsigned argb);

    std::unique_ptr<Ui::OptionsUIClass> m_ui;
    QString m_initialStyle;
    double m_initialScale = 0.0;
};

} // namespace Window
} // namespace Zelto
