#pragma once

// The property panel of a shapes layer: its fill (none, a colour or a
// gradient with its geometry and opacity) and its stroke (colour, width, pen
// style, cap and join) on two tabs. Between start and accept every edit goes
// at once into a working copy of the layer, which is drawn again, inside one
// workspace transaction; accept keeps the transaction only when the style
// really changed.

#include "document/model/BufferMgr.h"
#include "document/layers/ShapeStyle.h"
#include "document/layers/ShapesLayer.h"
#include "document/model/Scriptable.h"

#include <QMetaObject>

#include <memory>

class QAbstractButton;
class QCheckBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace Zelto {
namespace GUI {
class ColorPalette;
class ColorWidget;
class GradientEdit;
class Param;
class RecentColors;
class ZeltoAngleParam;
class ZeltoSpinBox;
} // namespace GUI

namespace Document {

class WorkSpace;

// Lets ShapesLayer::createAutomationUI build this panel.
void registerShapesPanel();

// The panel's widgets, built by start.
struct ShapesLayerUIClass {
    QTabWidget* tbFillMode;
    QWidget* Bgr;
    QToolButton *rbBgrNone, *rbBgrSolidColor, *rbBgrGradient;
    GUI::ColorPalette* bgrColorPalette;
    GUI::ColorWidget* bnBgrSolidColor;
    GUI::RecentColors* bgrRecentColors;
    GUI::GradientEdit* bgrGradientEdit;
    QToolButton *btnBgrReverse, *btnBgrGradientType;
    QCheckBox *chBgrDither, *chBgrLayerAlign;
    QLabel* sBgrGradientScale;
    GUI::ZeltoSpinBox* vBgrGradientScale;
    GUI::ZeltoAngleParam* vBgrGradientRotate;
    GUI::Param *vBgrOpacity, *vBgrSmooth;
    QFrame* line;
    QPushButton* btnDefaultsBgr;
    QWidget* Pen;
    QToolButton *rbPenNone, *rbPenSolidColor;
    GUI::ColorPalette* penColorPalette;
    GUI::ColorWidget* bnPenSolidColor;
    GUI::RecentColors* penRecentColors;
    GUI::Param* vPenWidth;
    QToolButton *btnPenCapStyle, *btnPenJoinStyle, *btnPenStyle;
    QFrame* line_2;
    QPushButton* btnDefaultsPen;

    void setupUi(QWidget* panel);
    void retranslateUi(QWidget* panel);

private:
    void buildFillPage();
    void buildStrokePage();
};

class ShapesLayerUI : public BaseAutomationUI
{
    Q_OBJECT
public:
    explicit ShapesLayerUI(ShapesLayer* layer);
    ~ShapesLayerUI() override;

    // The widgets once start has built them (null before).
    const ShapesLayerUIClass* form() const { return m_built ? m_ui.get() : nullptr; }
    // The menus of the gradient kind, pen style, cap and join buttons.
    QMenu* kindMenu() const { return m_kindMenu; }
    QMenu* penStyleMenu() const { return m_penStyleMenu; }
    QMenu* capMenu() const { return m_capMenu; }
    QMenu* joinMenu() const { return m_joinMenu; }
    const ShapeStyle& style() const { return m_ownStyle; }
    ShapesLayer* editLayer() const { return m_editLayer; }
    bool recentColorsChanged() const { return m_recentColorsChanged; }

signals:
    void DefferedUpdate();

public slots:
    void start(Zelto::Document::WorkSpace* workspace);
    void accept(bool ok);
    void OnLayerInvalidate();
    void OnTabChanged(int index);
    void OnFillModeClicked();
    void OnSCColorSelected(const Zelto::DataStorage::ColorExchange& color);
    void OnSCColorFinished(const Zelto::DataStorage::ColorExchange& color);
    void OnGrEditChanged();
    void OnGrTypeChanged();
    void OnGrReverseChanged(bool on);
    void OnBgrDitherChanged(bool on);
    void OnBgrLayerAlignChanged(bool on);
    void OnBgrGradientScale(int value);
    void OnBgrGradientRotate(int value);
    void OnGrSmoothChanged(int value);
    void OnBgrDefaults();
    void OnOpacityChanged(int value);
    void OnPenStyle();
    void OnPenCapStyle();
    void OnPenJoinStyle();
    void OnPenWidthChanged(int value);
    void OnPenDefaults();
    void Retranslate();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // One choice menu: the icon and the style value of each item.
    struct Choice {
        const char* const* icons;
        const int* values;
        int count;
    };
    static const Choice kKindChoice, kPenStyleChoice, kCapChoice, kJoinChoice;

    QMenu* buildChoiceMenu(QToolButton* owner, const Choice& choice, void (ShapesLayerUI::*slot)());
    // The owning button shows the icon of the value (none for other values).
    static void showChoice(const Choice& choice, QToolButton* owner, int value);
    // A menu item was clicked: the owner takes its icon and the field its value.
    void takeChoice(const Choice& choice, QToolButton* owner, std::int32_t& field);
    void connectForm();
    void refreshWidgets();
    void applyEnabling(int tab);
    void checkModeButtons(int tab);
    int currentTab() const;
    const ShapeStyle& styleBefore() const;
    // Loads or saves the shared recent-colour list through one row.
    static void loadRecent(GUI::RecentColors* row);
    static void saveRecent(const GUI::RecentColors* row);

    std::unique_ptr<ShapesLayerUIClass> m_ui;
    bool m_built = false;
    WorkSpace* m_workspace = nullptr;
    // The layer as it was before the edit; the reference keeps it (and the
    // style compared on accept) alive and apart from the working copy.
    ShapesLayer::ptr_t m_layer;
    ShapesLayer::sDataHolder* m_data = nullptr;
    ShapesLayer* m_editLayer = nullptr;
    ShapeStyle m_ownStyle;
    RenderCache m_scratchCache;
    bool m_recentColorsChanged = false;
    QMenu* m_kindMenu = nullptr;
    QMenu* m_penStyleMenu = nullptr;
    QMenu* m_capMenu = nullptr;
    QMenu* m_joinMenu = nullptr;
    QMetaObject::Connection m_languageConnection;
};

} // namespace Document
} // namespace Zelto
