// The undo tree: steps, positions, pruning, snapshots, titles and isolation
// groups.

#include "DocTestSupport.h"

#include "document/model/UndoRedo.h"

#include <gtest/gtest.h>

using namespace Zelto;
using namespace Zelto::Document;
using DocTest::MessageCapture;

namespace {

class UndoTreeTest : public ::testing::Test
{
protected:
    DocumentData::ptr_t newVersion()
    {
        DocumentData::ptr_t d = makeCow<DocumentData>();
        d->setMetaData(makeCow<MetaData>());
        return d;
    }

    void open(std::vector<Snapshot> list = {}, int current = -1)
    {
        if (list.empty())
            list.push_back({newVersion(), QString()});
        snaps.list = list;
        snaps.current = current;
        tree.OpenSnapshots(snaps);
    }

    // One committed transaction whose result is a new version.
    DocumentData::ptr_t commit(const QString& title, bool merge = false)
    {
        DocumentData::ptr_t v = tree.CurrentDocument();
        tree.BeginStep(UndoRedoTree::MakeItem(v, title, QString(), UndoStep), merge);
        v.detach();
        DocumentData::ptr_t changed(static_cast<DocumentData*>(v->clone()));
        tree.CommitStep(changed);
        return changed;
    }

    std::vector<QString> titles(const UndoRedo* node = nullptr) const
    {
        std::vector<QString> out;
        for (const UndoRedoItem& i : (node ? node : tree.root().get())->items)
            out.push_back(i.title);
        return out;
    }

    bool undo()
    {
        std::uint32_t id;
        std::int32_t index;
        return tree.PrevPosition(id, index) && tree.SetPosition(id, index);
    }
    bool redo()
    {
        std::uint32_t id;
        std::int32_t index;
        return tree.NextPosition(id, index) && tree.SetPosition(id, index);
    }
    std::pair<std::uint32_t, std::int32_t> position() const
    {
        return {tree.CurrentNode()->id, tree.CurrentNode()->current};
    }

    // Adds a group item (node id, kind) after the current root item and
    // moves the position to the group's start.
    UndoRedo* enterNewGroup(std::uint32_t id, std::uint32_t kind)
    {
        DocumentData::ptr_t start = tree.CurrentDocument();
        UndoRedoItem item = UndoRedoTree::MakeItem(start, QStringLiteral("Group"), QString(), UndoStep);
        item.child = UndoRedo::ptr_t(new UndoRedo(id, kind));
        item.child->document = start;
        UndoRedo& root = *tree.rootForWrite();
        root.items.push_back(item);
        EXPECT_TRUE(tree.SetPosition(id, -1));
        return tree.FindNode(id);
    }

    UndoRedoTree tree;
    snapshots_t snaps;
};

std::vector<QString> qs(std::initializer_list<const char*> list)
{
    std::vector<QString> out;
    for (const char* s : list)
        out.push_back(QString::fromLatin1(s));
    return out;
}

TEST_F(UndoTreeTest, SnapshotLists)
{
    DocumentData::ptr_t a = newVersion(), b = newVersion();
    struct Case
    {
        std::vector<Snapshot> list;
        std::vector<QString> titles;
        std::vector<std::uint32_t> kinds;
        int current;
        const DocumentData* working;
    };
    const Case cases[] = {
        {{{a, ""}}, qs({"Open"}), {UndoOpen}, 0, a.get()},
        {{{a, "Named"}}, qs({"Named", "Open"}), {UndoCheckpoint, UndoOpen}, 1, a.get()},
        {{{a, "$AUTO_SAVE$"}, {b, ""}}, qs({"Auto Save", "Open"}), {UndoAutoSave, UndoOpen}, 1, b.get()},
    };
    for (const Case& c : cases) {
        UndoRedoTree t;
        snapshots_t s{c.list, -1};
        DocumentData::ptr_t& working = t.OpenSnapshots(s);
        EXPECT_EQ(working.get(), c.working);
        std::vector<QString> got;
        std::vector<std::uint32_t> kinds;
        for (const auto& i : t.root()->items) {
            got.push_back(i.title);
            kinds.push_back(i.kind);
        }
        EXPECT_EQ(got, c.titles);
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(t.root()->current, c.current);
        EXPECT_EQ(t.root()->document.get(), c.working);
        EXPECT_EQ(t.root()->items.front().icon.isEmpty(), c.titles.size() == 1);
    }
}

TEST_F(UndoTreeTest, UnchangedCommitRecordsNothingAndKeepsRedo)
{
    open();
    commit("s1");
    ASSERT_TRUE(undo());
    DocumentData::ptr_t v = tree.CurrentDocument();
    tree.BeginStep(UndoRedoTree::MakeItem(v, QStringLiteral("noop"), QString(), UndoStep), false);
    EXPECT_TRUE(tree.inTransaction());
    tree.CommitStep(v);
    EXPECT_FALSE(tree.inTransaction());
    EXPECT_EQ(titles(), qs({"Open", "s1"}));
    EXPECT_TRUE(redo());
}

TEST_F(UndoTreeTest, UndoLevelsPruneAtCommitTime)
{
    open();
    tree.SetUndoLevels(2);
    commit("s1");
    commit("s2");
    EXPECT_EQ(titles(), qs({"Open", "s1", "s2"}));
    commit("s3");
    EXPECT_EQ(titles(), qs({"Open", "s2", "s3"}));
    EXPECT_EQ(position(), std::make_pair(0u, 2));

    tree.SetUndoLevels(0);
    EXPECT_EQ(tree.undoLevels(), -1);
    for (const char* t : {"s4", "s5", "s6"})
        commit(t);
    tree.SetUndoLevels(1);
    EXPECT_EQ(titles().size(), 6u) << "lowering the levels removes nothing yet";
    commit("s7");
    EXPECT_EQ(titles(), qs({"Open", "s7"}));
}

TEST_F(UndoTreeTest, UndoRedoWalkSkipsCheckpoints)
{
    open({{newVersion(), "cp"}, {newVersion(), ""}});
    commit("s1");
    commit("s2");
    ASSERT_TRUE(undo());
    ASSERT_TRUE(undo());
    EXPECT_EQ(position(), std::make_pair(0u, 1));
    EXPECT_FALSE(undo()) << "undo never reaches a checkpoint";
    EXPECT_TRUE(redo());
    EXPECT_TRUE(redo());
    EXPECT_FALSE(redo());
    std::uint32_t id = 9;
    std::int32_t index = 9;
    EXPECT_FALSE(tree.NextPosition(id, index));
    EXPECT_EQ(id, 0u);
    EXPECT_EQ(index, -1);

    ASSERT_TRUE(undo());
    commit("s3");
    EXPECT_EQ(titles(), qs({"cp", "Open", "s1", "s3"}));
    EXPECT_EQ(position(), std::make_pair(0u, 3));
}

TEST_F(UndoTreeTest, MergedStepsReplaceTheCurrentOne)
{
    open();
    commit("Brush", true);
    const DocumentData::ptr_t second = commit("Brush", true);
    EXPECT_EQ(titles(), qs({"Open", "Brush"}));
    EXPECT_EQ(tree.CurrentDocument().get(), second.get());
    commit("Other", true);
    EXPECT_EQ(titles(), qs({"Open", "Brush", "Other"}));
}

TEST_F(UndoTreeTest, StepsMergeOnlyWhenAskedAndAlike)
{
    struct Step
    {
        const char* title;
        bool merge;
    };
    struct Case
    {
        const char* what;
        std::vector<Step> steps;
        std::vector<QString> titles;
    };
    const Case cases[] = {
        {"alike, merging not asked", {{"Brush", false}, {"Brush", false}}, qs({"Open", "Brush", "Brush"})},
        {"asked by the first step only", {{"Brush", true}, {"Brush", false}}, qs({"Open", "Brush", "Brush"})},
        {"asked by the second step", {{"Brush", false}, {"Brush", true}}, qs({"Open", "Brush"})},
        {"asked, another title", {{"Brush", true}, {"Smudge", true}}, qs({"Open", "Brush", "Smudge"})},
        // The opening item is of another kind and stays, whatever its title.
        {"asked, after the opening item", {{"Open", true}}, qs({"Open", "Open"})},
    };
    for (const Case& c : cases) {
        UndoRedoTree fresh;
        tree.Swap(fresh);
        open();
        std::vector<DocumentData::ptr_t> versions{tree.CurrentDocument()};
        for (const Step& s : c.steps)
            versions.push_back(commit(QString::fromLatin1(s.title), s.merge));
        EXPECT_EQ(titles(), c.titles) << c.what;
        EXPECT_EQ(tree.CurrentDocument().get(), versions.back().get()) << c.what;
        // One undo goes back to the version before the last step, or before
        // the merged pair.
        ASSERT_TRUE(undo()) << c.what;
        const std::size_t kept = c.titles.size() - 1 == c.steps.size() ? versions.size() - 2 : 0;
        EXPECT_EQ(tree.CurrentDocument().get(), versions[kept].get()) << c.what;
    }
}

TEST_F(UndoTreeTest, RollbackRestoresTheVersionAndItsViewState)
{
    open();
    DocumentData::ptr_t before = tree.CurrentDocument();
    before->viewState.selectedLayers = {1};
    tree.BeginStep(UndoRedoTree::MakeItem(before, QStringLiteral("t"), QString(), UndoStep), false);
    before->viewState.selectedLayers = {4, 5};
    before->activeExtraChannel = 3;
    DocumentData::ptr_t working(static_cast<DocumentData*>(before->clone()));
    tree.RollbackStep(working);
    EXPECT_EQ(working.get(), before.get());
    EXPECT_EQ(before->viewState.selectedLayers, (std::vector<std::uint32_t>{1}));
    EXPECT_EQ(before->activeExtraChannel, 0u);
    EXPECT_FALSE(tree.inTransaction());
    EXPECT_EQ(titles(), qs({"Open"}));
}

TEST_F(UndoTreeTest, RemoveItemsKeepsProtectedItems)
{
    open();
    UndoRedo& root = *tree.rootForWrite();
    const auto item = [&](const char* t, std::uint32_t k) {
        return UndoRedoTree::MakeItem(newVersion(), QString::fromLatin1(t), QString(), k);
    };
    root.items = {item("Open", UndoOpen), item("s1", UndoStep), item("c", UndoCheckpoint), item("s2", UndoStep)};
    tree.RemoveItems(root, 1, 3);
    EXPECT_EQ(titles(), qs({"c", "Open"}));
    EXPECT_EQ(root.current, 1);
}

TEST_F(UndoTreeTest, SetPositionOutsideTheNodeIsRefused)
{
    open();
    for (const char* t : {"s1", "s2", "s3", "s4"})
        commit(t);
    MessageCapture capture;
    EXPECT_FALSE(tree.SetPosition(0, 7));
    ASSERT_EQ(capture.messages().size(), 1u);
    EXPECT_EQ(capture.messages()[0].type, QtCriticalMsg);
    EXPECT_EQ(capture.messages()[0].category, QStringLiteral("lib.doc"));
    EXPECT_EQ(capture.messages()[0].text, QStringLiteral("UndoRedoTree::SetPosition: Invalid position( 0 [ 7 ] )\n"));
    EXPECT_EQ(position(), std::make_pair(0u, 4));
    EXPECT_TRUE(tree.SetPosition(0, -1));
    EXPECT_EQ(tree.CurrentDocument().get(), tree.root()->document.get());
}

TEST_F(UndoTreeTest, DocumentsAfterListsLaterVersions)
{
    open();
    const DocumentData::ptr_t s1 = commit("s1");
    const DocumentData::ptr_t s2 = commit("s2");
    const DocumentData::ptr_t s3 = commit("s3");
    std::vector<DocumentData::ptr_t> after;
    tree.DocumentsAfter(s1, after);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].get(), s2.get());
    EXPECT_EQ(after[1].get(), s3.get());
    after.clear();
    tree.DocumentsAfter(DocumentData::ptr_t(), after);
    EXPECT_TRUE(after.empty());
}

TEST(UndoTitles, SplitTitle)
{
    struct Case
    {
        const char* tmpl;
        int part;
        bool ok;
        const char* text;
        const char* context;
    };
    const Case cases[] = {
        {"Aurora", 0, true, "Aurora", "UndoRedo"},
        {"Blur{TC}Filters", 0, true, "Blur", "Filters"},
        {"Head{TT1}B{/TT1}", 0, true, "Head", "UndoRedo"},
        {"A{TT1}B{TC1}C{/TT1}", 1, true, "B", "C"},
        {"A{TT1}B{/TT1}", 1, true, "B", "UndoRedo"},
        {"A{TT1}B", 1, false, "keep", "keep"},
        {"A{TT1}B{/TT1}", 2, false, "keep", "keep"},
        {"", 0, false, "", "UndoRedo"},
    };
    for (const Case& c : cases) {
        QString text = QStringLiteral("keep"), context = QStringLiteral("keep");
        EXPECT_EQ(UndoRedoTree::SplitTitle(QString::fromLatin1(c.tmpl), context, text, c.part), c.ok) << c.tmpl;
        EXPECT_EQ(text, QString::fromLatin1(c.text)) << c.tmpl;
        EXPECT_EQ(context, QString::fromLatin1(c.context)) << c.tmpl;
    }
}

// --- Isolation groups -------------------------------------------------------------------

TEST_F(UndoTreeTest, GroupUndoStopsAtItsStart)
{
    open();
    enterNewGroup(5, 0);
    commit("g1");
    commit("g2");
    EXPECT_EQ(position(), std::make_pair(5u, 1));
    ASSERT_TRUE(undo());
    ASSERT_TRUE(undo());
    EXPECT_EQ(position(), std::make_pair(5u, -1));
    EXPECT_FALSE(undo());
}

TEST_F(UndoTreeTest, GroupLeftAtItsStartDisappears)
{
    open();
    commit("s1");
    enterNewGroup(5, 0);
    tree.EndIsolationGroup(5, true);
    EXPECT_EQ(titles(), qs({"Open", "s1"}));
    EXPECT_EQ(tree.currentNodeId(), 0u);
}

TEST_F(UndoTreeTest, AbandonedGroupRestoresTheTreeAsEntered)
{
    open();
    commit("s1");
    enterNewGroup(5, 0);
    const DocumentData* atEntry = tree.CurrentDocument().get();
    commit("g1");
    commit("g2");
    tree.EndIsolationGroup(5, false);
    EXPECT_EQ(titles(), qs({"Open", "s1", "Group"}));
    EXPECT_TRUE(tree.FindNode(5)->items.empty());
    EXPECT_EQ(tree.CurrentDocument().get(), atEntry);
    EXPECT_EQ(tree.FindNode(5)->savedTree, nullptr);
}

TEST_F(UndoTreeTest, KeptGroupsFoldTheirResult)
{
    struct Case
    {
        std::uint32_t kind;
        bool childKept;
        std::vector<QString> rootTitles;
    };
    const Case cases[] = {
        {0, true, qs({"Open", "Group"})},
        {2, false, qs({"Open", "Group"})},
        {3, false, qs({"Open"})},
    };
    for (const Case& c : cases) {
        UndoRedoTree fresh;
        tree.Swap(fresh);
        open();
        enterNewGroup(5, c.kind);
        commit("g1");
        const DocumentData::ptr_t result = commit("g2");
        tree.EndIsolationGroup(5, true);
        EXPECT_EQ(titles(), c.rootTitles) << c.kind;
        const UndoRedoItem& last = tree.root()->items.back();
        EXPECT_EQ(last.document.get(), result.get()) << c.kind;
        EXPECT_EQ(bool(last.child), c.childKept) << c.kind;
        EXPECT_EQ(tree.CurrentDocument().get(), result.get()) << c.kind;
        if (c.kind == 3) {
            EXPECT_EQ(tree.root()->document.get(), result.get());
        }
    }
}

TEST_F(UndoTreeTest, KeptGroupDropsToolSections)
{
    open();
    enterNewGroup(5, 0);
    DocumentData::ptr_t v = tree.CurrentDocument();
    tree.BeginStep(UndoRedoTree::MakeItem(v, QStringLiteral("t"), QString(), UndoStep), false);
    DocumentData::ptr_t changed(static_cast<DocumentData*>(v->clone()));
    for (const char* p : {"/TMP/TOOL_x", "/TMP/FILTER_y", "/TMP/ToolFilter", "/TMP/tool_y"})
        changed->metaDataSectionForWrite(p);
    tree.CommitStep(changed);
    tree.EndIsolationGroup(5, true);
    const DocumentData::ptr_t& result = tree.CurrentDocument();
    EXPECT_FALSE(result->metaDataSection("/TMP/TOOL_x"));
    EXPECT_FALSE(result->metaDataSection("/TMP/FILTER_y"));
    EXPECT_TRUE(result->metaDataSection("/TMP/ToolFilter"));
    EXPECT_TRUE(result->metaDataSection("/TMP/tool_y")) << "the prefixes compare with case";
    EXPECT_TRUE(changed->metaDataSection("/TMP/TOOL_x")) << "the step's own version keeps its sections";
}

TEST_F(UndoTreeTest, LeavingAGroupDropsWhatWasDoneInIt)
{
    open();
    commit("s1");
    enterNewGroup(5, 0);
    commit("g1");
    EXPECT_TRUE(tree.SetPosition(0, 1));
    EXPECT_EQ(tree.currentNodeId(), 0u);
    EXPECT_TRUE(tree.FindNode(5)->items.empty());
    EXPECT_EQ(position(), std::make_pair(0u, 1));
}

TEST_F(UndoTreeTest, BrokenInvariantsAreFatal)
{
    open();
    EXPECT_DEATH(tree.EndIsolationGroup(9, true), "Attempt ending not active isolation group: 9");
    EXPECT_DEATH(tree.EndIsolationGroup(0, true), "Attempt ending not active isolation group: 0");
    enterNewGroup(5, 0);
    ASSERT_TRUE(tree.SetPosition(0, 0));
    EXPECT_DEATH(tree.SetPosition(5, 7), "UndoRedoTree::SetPosition: Invalid position\\( 5\\[7\\] \\)");
}

} // namespace
