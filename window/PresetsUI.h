#pragma once

// Importing and exporting user presets: the dialog that lists the presets
// of one effect with a check box each, the file names it suggests and
// remembers, and the merge of imported presets into an effect's list.

#include "filters/files/PresetListFile.h"

#include <QDialog>

#include <memory>

class QListWidgetItem;
namespace Ui {
class PresetsUIClass;
}

namespace Zelto {
namespace Window {

using Document::Filters::Preset;

enum class ClashMode { RenameAndAdd, Replace };

// The target's presets after importing `imported` into `working`. A name
// clash is looked for only among the presets the target had before the
// import, so a preset taken from the file is never replaced by a later one
// of the same file.
QList<Preset> mergeImportedPresets(QList<Preset> working, const QList<Preset>& imported, ClashMode mode);

// The suggested export path for an effect from the remembered path: the
// remembered folder with the file name re-aimed at the effect.
QString suggestExportPath(const QString& rememberedPath, int effectId);
// A chosen export path tidied: trimmed, trailing dots dropped, the
// extension added, forward slashes.
QString normaliseExportPath(const QString& chosen);

class PresetsUI : public QDialog
{
    Q_OBJECT
public:
    static const QString Extension; // ".verdaline"

    // Tests replace the file dialogs and the message boxes so that nothing
    // waits for a person. Null restores the defaults.
    using FileDialogFunction = QString (*)(QWidget* parent, const QString& title, const QString& start,
                                           const QString& filter, bool save);
    using MessageFunction = void (*)(QWidget* parent, const QString& title, const QString& text);
    static void setFileDialogFunction(FileDialogFunction function);
    static void setMessageFunction(MessageFunction function);

    PresetsUI(bool importMode, QWidget* parent = nullptr);
    ~PresetsUI() override;

    Ui::PresetsUIClass* ui() const { return m_ui.get(); }
    bool importMode() const { return m_import; }
    int effectId() const { return m_effectId; }
    void setEffectId(int id) { m_effectId = id; }
    const QList<Preset>& presets() const { return m_presets; }
    void setPresets(const QList<Preset>& presets) { m_presets = presets; }
    // The listed presets whose items are checked, in list order.
    QList<Preset> checkedPresets() const;
    bool deleteAllFirst() const;
    ClashMode clashMode() const;

    bool loadFile(const QString& path);
    bool exportPresets(const QString& path);
    QString exportFileName();
    static QString importFileName(QWidget* window);
    static QString lastPresetsPath();

public slots:
    void fillPresetList();
    void syncCheckBox();

private slots:
    void on_btnOk_clicked();
    void on_presetList_itemChanged(QListWidgetItem* item);
    void on_ckGlobal_clicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showEffectName();
    void fitToRows();
    void showError(const QString& text);

    std::unique_ptr<Ui::PresetsUIClass> m_ui;
    bool m_import;
    bool m_shownOnce = false;
    int m_effectId = 0;
    QList<Preset> m_presets;
};

} // namespace Window
} // namespace Zelto
