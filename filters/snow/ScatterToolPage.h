#pragma once
// The "Scatter Tool" page of the snow's panel: the scatter brush's choices
// (colour, size, rotation, ice; the branch structure; the deviations) and
// the "Tool Reset" button. The page is the live state of the user's
// choices; the brush takes them at the start of every stroke and before
// the settings are saved, and the page shows the brush after loading and
// after a reset.
//
// The page keeps its own rules (the enabling of the structure grid, at
// least one branch element switched on); the owner may call them again
// from its own slots, they are idempotent.

#include <QWidget>

#include <functional>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QSlider;
class QSpinBox;
class QTabWidget;

namespace Zelto::GUI {
class ZeltoParam;
class ZeltoAngleParam;
class colorButton;
}

namespace Zelto::Document::Filters {

struct ScatterBrush;
struct ScatterRange;
class PenEditor;

class ScatterToolPage : public QWidget
{
    Q_OBJECT
public:
    // The pen slot of the scatter brush.
    static constexpr int kScatterPenSlot = 7;

    explicit ScatterToolPage(QWidget* parent = nullptr);

    // Shows the brush (values outside a widget's range are clamped, the
    // angle wrapped) and applies the enabling rule.
    void showBrush(const ScatterBrush& brush);
    // Copies the page and the scatter pen's size, pressure and opacity
    // into the brush.
    void readBrush(ScatterBrush& brush, int penSize, int penPressure, int penOpacity) const;
    // "Tool Reset": the brush back to its defaults, shown, and the scatter
    // pen set to match (when a pen editor is given).
    void resetTool(ScatterBrush& brush, PenEditor* pen);

    // Sets every caption again from the catalogue (after a language change).
    void retranslate();

    QTabWidget* tabs() const { return m_tabs; }
    QPushButton* resetButton() const { return m_reset; }
    QWidget* structureGrid() const { return m_grid; }

public slots:
    // The enabling rule of the structure grid.
    void applyEnablingRule();
    // After `box` (one of the eight edge and twig boxes) was clicked to
    // `set`: keeps at least one branch element switched on.
    void keepOneBranchElement(QAbstractButton* box, bool set);

signals:
    // The user changed a value on the page.
    void scatterParamsChanged();
    void toolResetClicked();

private:
    void onBoxClicked(bool set);
    QWidget* buildOptionPage();
    QWidget* buildStructurePage();
    QWidget* buildVariationsPage();
    GUI::ZeltoParam* paramRow(QWidget* parent, const char* name, const char* caption, ScatterRange range,
                              const QString& units = QString());

    QTabWidget* m_tabs = nullptr;
    GUI::colorButton* m_color = nullptr;
    GUI::ZeltoParam* m_scale = nullptr;
    GUI::ZeltoAngleParam* m_angle = nullptr;
    QGroupBox* m_ice = nullptr;
    GUI::ZeltoParam* m_iceDensity = nullptr;
    QCheckBox* m_iceSmooth = nullptr;
    QCheckBox* m_random = nullptr;
    GUI::ZeltoParam* m_branchShift = nullptr;
    QWidget* m_grid = nullptr;
    QCheckBox* m_edge[4] = {};
    QCheckBox* m_twig[4] = {};
    QSlider* m_twigLength[4] = {};
    QSpinBox* m_twigBox[4] = {};
    GUI::ZeltoParam* m_disperColor = nullptr;
    GUI::ZeltoParam* m_disperScale = nullptr;
    GUI::ZeltoParam* m_disperAngle = nullptr;
    GUI::ZeltoParam* m_zProj = nullptr;
    GUI::ZeltoParam* m_blur = nullptr;
    GUI::ZeltoParam* m_alpha = nullptr;
    QPushButton* m_reset = nullptr;
    // Each sets some captions from their keys in the context "Snow".
    std::vector<std::function<void()>> m_texts;
};

} // namespace Zelto::Document::Filters
