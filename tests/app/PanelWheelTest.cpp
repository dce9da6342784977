// The mouse wheel over the window's lists and over every effect's panel, as
// a user turns it while moving the pointer across the right column: it
// scrolls the panel and leaves the effect, its result, the preset with its
// edited values, every list of the panel and the panel's page as they were.

#include "FirstUseWindow.h"
#include "support/WheelSteps.h"

#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>

using namespace FirstUse;
using Zelto::Test::wheelOver;

namespace {

// What a wheel turn must leave as it was, besides what a history step
// shows (values, preset, its edit state, picture).
struct Lists
{
    int effectRow = -1;
    QString effect;
    int presetRow = -1;
    std::vector<int> combos; // the row of every combo of the panel
    std::vector<int> pages;  // the page of every tab bar of the panel

    bool operator==(const Lists& o) const
    {
        return effectRow == o.effectRow && effect == o.effect && presetRow == o.presetRow && combos == o.combos &&
               pages == o.pages;
    }
};

QWidget* panelOf(PluginUI& ui)
{
    return ui.currentEffect() ? qobject_cast<QWidget*>(ui.currentEffect()->existingPanel()) : nullptr;
}

Lists listsOf(PluginUI& ui)
{
    Lists lists;
    lists.effectRow = ui.form().comboEffect->currentIndex();
    if (ui.currentEffect())
        lists.effect = QString::fromLatin1(ui.currentEffect()->metaObject()->className());
    lists.presetRow = ui.form().comboPresets->currentIndex();
    if (QWidget* panel = panelOf(ui)) {
        for (QComboBox* combo : panel->findChildren<QComboBox*>())
            lists.combos.push_back(combo->currentIndex());
        for (QTabBar* bar : panel->findChildren<QTabBar*>())
            lists.pages.push_back(bar->currentIndex());
    }
    return lists;
}

bool sameStep(const Step& a, const Step& b)
{
    return a.values == b.values && a.preset == b.preset && a.presetEdited == b.presetEdited && a.image == b.image;
}

class PanelWheelTest : public Fixture
{
protected:
    // False when anything changed, after the failures that name it.
    bool expectUnchanged(const Lists& lists, const Step& step)
    {
        const Lists nowLists = listsOf(*ui);
        EXPECT_EQ(nowLists.effectRow, lists.effectRow) << "the effect list's row";
        EXPECT_EQ(nowLists.effect.toStdString(), lists.effect.toStdString());
        EXPECT_EQ(nowLists.presetRow, lists.presetRow) << "the preset list's row";
        EXPECT_EQ(nowLists.combos, lists.combos) << "the panel's lists";
        EXPECT_EQ(nowLists.pages, lists.pages) << "the panel's pages";
        expectShows(step, "after the wheel");
        return nowLists == lists && sameStep(shown(), step);
    }

    // The effect with a result and edited values, then one notch each way
    // over every combo and tab bar of its panel and over the window's
    // lists; counts the notches that could scroll the panel and did.
    void wheelOverEverything(int id, int& scrolled)
    {
        choose(id);
        // An unapplied result and values edited from the preset: what a
        // switch under the wheel would throw away.
        paint(strokesFor(id));
        ASSERT_TRUE(run());
        ASSERT_TRUE(editPanel());
        QWidget* panel = panelOf(*ui);
        ASSERT_NE(panel, nullptr);
        QList<QPointer<QWidget>> targets;
        for (QComboBox* combo : panel->findChildren<QComboBox*>())
            targets << combo;
        for (QTabBar* tabs : panel->findChildren<QTabBar*>())
            targets << tabs;
        // The window's lists last: with a fault the effect list switches
        // the panel away.
        targets << ui->form().comboPresets << ui->form().comboEffect;
        QScrollArea* area = ui->form().scrollArea;
        QScrollBar* bar = area->verticalScrollBar();
        // The focus where a click in the picture leaves it.
        ui->form().mainView->setFocus();
        const Lists lists = listsOf(*ui);
        const Step step = shown();
        for (const QPointer<QWidget>& target : targets) {
            ASSERT_TRUE(target) << "a wheel turn deleted a widget of the panel";
            SCOPED_TRACE(target->objectName().toStdString() + " " + target->metaObject()->className());
            ASSERT_FALSE(target->hasFocus());
            const bool inPanel = panel->isAncestorOf(target) && target->isVisible();
            for (int delta : {-120, 120}) {
                if (inPanel)
                    area->ensureWidgetVisible(target);
                const int offset = bar->value();
                wheelOver(target, delta);
                // Once switched, the rest of the row would only repeat it.
                ASSERT_TRUE(expectUnchanged(lists, step));
                EXPECT_FALSE(target->hasFocus()) << "the wheel gave it the focus";
                if (!inPanel)
                    continue;
                // Towards the user (a negative delta) the panel moves on.
                if (delta < 0 && offset < bar->maximum()) {
                    EXPECT_GT(bar->value(), offset) << "the panel scrolls down";
                    ++scrolled;
                } else if (delta > 0 && offset > 0) {
                    EXPECT_LT(bar->value(), offset) << "the panel scrolls up";
                    ++scrolled;
                }
            }
        }
        EXPECT_TRUE(ui->hasChangesToApply()) << "the result is still there to apply";
    }
};

} // namespace

TEST_F(PanelWheelTest, TheWheelOverTheListsAndTabsOfEveryEffectScrollsThePanelAndSwitchesNothing)
{
    int scrolled = 0;
    for (int id : kAllEffects) {
        SCOPED_TRACE(Zelto::Document::Filters::effectShortName(id));
        wheelOverEverything(id, scrolled);
    }
    EXPECT_GT(scrolled, 0) << "no wheel turn could scroll a panel";
}
