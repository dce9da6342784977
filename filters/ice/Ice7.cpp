#include "filters/ice/Ice7.h"

#include "filters/FilterSeams.h"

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
    auto* form = new QWidget;
    form->setObjectName(QString::fromLatin1(spec().context));
    form->resize(200, 223);
    form->setMinimumSize(200, 0);
    auto* vbox = new QVBoxLayout(form);
    vbox->setObjectName(QStringLiteral("vboxLayout"));
    vbox->setSpacing(2);
    vbox->setContentsMargins(0, 0, 0, 0);
    auto* top = new QVBoxLayout;
    top->setObjectName(QStringLiteral("verticalLayout"));
    top->setSpacing(2);
    top->setContentsMargins(4, 2, 4, 0);
    vbox->addLayout(top);

    auto* tabs = new QTabWidget(form);
    tabs->setObjectName(QStringLiteral("tabWidget"));
    QVBoxLayout* pages[2];
    const char* pageNames[2] = {"tabStar", "tabFir"};
    const char* pageLayouts[2] = {"vboxLayout1", "vboxLayout2"};
    for (int i = 0; i < 2; ++i) {
        auto* page = new QWidget;
        page->setObjectName(QString::fromLatin1(pageNames[i]));
        pages[i] = new QVBoxLayout(page);
        pages[i]->setObjectName(QString::fromLatin1(pageLayouts[i]));
        pages[i]->setSpacing(2);
        pages[i]->setContentsMargins(2, 4, 2, 2);
        tabs->addTab(page, QString());
    }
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
    tabs->setProperty("zeltoShape", Style::Shape::BorderNone);
    tabs->setTabShape(Style::isModern() ? QTabWidget::Rounded : QTabWidget::Triangular);
    tabs->setUsesScrollButtons(false);

    m_panel = form;
    Retranslate();
    ParamsToWidgets();
    return form;
}

void Ice7::Retranslate()
{
    if (m_panel)
        if (auto* tabs = m_panel->findChild<QTabWidget*>(QStringLiteral("tabWidget"))) {
            tabs->setTabText(0, QCoreApplication::translate(spec().context, "Needles"));
            tabs->setTabText(1, QCoreApplication::translate(spec().context, "Feathers"));
        }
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
