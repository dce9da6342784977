#include "filters/ice/Ice7.h"

#include "filters/tools/EffectPanel.h"
#include "filters/base/FilterSeams.h"

#include "kernel/SettingsGroup.h"
#include "style/StyleBase.h"
#include "style/StyleTypes.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Zelto::Document::Filters {

namespace {

constexpr int kFirstNeedleControl = 5;
constexpr int kFirstFeatherControl = 10;

} // namespace

void Ice7::Deactivate()
{
    MaskEffectShell::Deactivate();
    m_cache.clear();
}

QWidget* Ice7::CreateParamsWidget()
{
    if (m_panel)
        return m_panel;
    QWidget* form = EffectPanel::newForm(spec().context, 200, 223);
    auto* vbox = EffectPanel::column(form, "vboxLayout", 2, QMargins(0, 0, 0, 0));
    auto* top = EffectPanel::column(nullptr, "verticalLayout", 2, QMargins(4, 2, 4, 0));
    vbox->addLayout(top);

    auto* tabs = new QTabWidget(form);
    tabs->setObjectName(QStringLiteral("tabWidget"));
    QVBoxLayout* pages[2] = {EffectPanel::addTabPage(tabs, "tabStar", "vboxLayout1", QMargins(2, 4, 2, 2)),
                             EffectPanel::addTabPage(tabs, "tabFir", "vboxLayout2", QMargins(2, 4, 2, 2))};
    vbox->addWidget(tabs);

    const char* colourRows[3] = {"horizontalLayout1", "horizontalLayout2", "horizontalLayout3"};
    int colourRow = 0;
    for (int c = 0; c < spec().controlCount; ++c) {
        QVBoxLayout* layout = c < kFirstNeedleControl ? top : pages[c < kFirstFeatherControl ? 0 : 1];
        QWidget* parent = layout == top ? form : layout->parentWidget();
        if (QHBoxLayout* line = addControl(parent, layout, spec().controls[c]))
            line->setObjectName(QString::fromLatin1(colourRows[colourRow++]));
    }
    pages[0]->addItem(new QSpacerItem(0, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));

    tabs->setCurrentIndex(0);
    EffectPanel::styleTabs(tabs);

    m_panel = form;
    Retranslate();
    ParamsToWidgets();
    return form;
}

void Ice7::Retranslate()
{
    EffectPanel::setTabTexts(EffectPanel::child<QTabWidget>(m_panel, "tabWidget"), spec().context,
                             {"Needles", "Feathers"});
    MaskEffectShell::Retranslate();
}

void Ice7::paramsReset(const QString& settingsGroup)
{
    // Missing colour keys give the settings' own colours, not the table's.
    const SettingsGroupRO group(filterSettings(), settingsGroup);
    bool changed = false;
    const std::pair<IceField, std::uint32_t> fallbacks[] = {{IceIceColor, kIceColorSetting},
                                                            {IceFirColor, kFirColorSetting}};
    for (const auto& [field, colour] : fallbacks)
        if (!group.contains(QString::fromLatin1(kIceRows[field].name))) {
            currentParams().values[field] = std::int32_t(colour);
            changed = true;
        }
    if (changed)
        ParamsToWidgets();
}

} // namespace Zelto::Document::Filters
