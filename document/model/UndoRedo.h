#pragma once
// The undo history of a workspace: a tree of nodes whose items hold the
// document versions after each step. The root holds the steps in order; an
// item may carry a nested node holding the steps of an isolation group.
// Positions are (node id, item index), written "%d[%d]".

#include "document/model/DocumentData.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace Zelto {
namespace Document {

class UndoRedo;

enum UndoItemKind : std::uint32_t { UndoStep = 0, UndoOpen = 1, UndoCheckpoint = 2, UndoAutoSave = 3 };

struct UndoRedoItem
{
    DocumentData::ptr_t document;
    QString title;
    QString icon;
    RefPtr<UndoRedo> child;
    std::uint32_t kind = UndoStep;

    // Protected items survive the removal rule of the root.
    bool isProtected() const { return kind != UndoStep; }
};

class UndoRedo : public RefCountedMT
{
public:
    using ptr_t = RefPtr<UndoRedo>;

    UndoRedo() = default;
    UndoRedo(std::uint32_t id, std::uint32_t kind) : id(id), kind(kind) {}

    // Deep copy: every item's child is copied too.
    static ptr_t Clone(const UndoRedo& node);

    std::uint32_t id = 0;
    std::uint32_t kind = 0;
    DocumentData::ptr_t document;
    std::vector<UndoRedoItem> items;
    std::int32_t current = -1;
    ptr_t savedTree;
    std::int32_t savedIndex = -1;

    int lastIndex() const { return int(items.size()) - 1; }
};

// The view fields of a version that the workspace mirrors.
struct SavedViewState
{
    ViewState viewState;
    std::uint32_t activeExtraChannel = 0;
    IdSets idSets;
    bool valid = false;
};

struct Snapshot
{
    DocumentData::ptr_t document;
    QString name;
};

struct snapshots_t
{
    std::vector<Snapshot> list;
    int current = -1;
};

// The snapshot name of the auto-save checkpoint.
extern const char kAutoSaveName[];

class UndoRedoTree
{
public:
    UndoRedoTree();

    void Swap(UndoRedoTree& other);
    void SetUndoLevels(std::int32_t n) { m_undoLevels = n > 0 ? n : -1; }
    std::int32_t undoLevels() const { return m_undoLevels; }

    // Fills the root: checkpoints, then "Open" current. Needs one snapshot.
    DocumentData::ptr_t& OpenSnapshots(snapshots_t& snapshots);
    static UndoRedoItem MakeItem(const DocumentData::ptr_t& document, const QString& title, const QString& icon,
                                 std::uint32_t kind);
    void BeginStep(const UndoRedoItem& item, bool merge);
    void CommitStep(DocumentData::ptr_t& version);
    void RollbackStep(DocumentData::ptr_t& version);

    bool PrevPosition(std::uint32_t& id, std::int32_t& index) const;
    bool NextPosition(std::uint32_t& id, std::int32_t& index) const;
    bool SetPosition(std::uint32_t id, std::int32_t index);
    UndoRedo* CurrentNode() const;
    const DocumentData::ptr_t& CurrentDocument() const;
    UndoRedo* FindNode(std::uint32_t id) const;
    void DocumentsAfter(const DocumentData::ptr_t& document, std::vector<DocumentData::ptr_t>& out) const;
    void EndIsolationGroup(std::uint32_t groupId, bool keep);

    // Splits a title template into its text and translation context;
    // part 0 is the head, parts 1 to 9 the numbered parts.
    static bool SplitTitle(const QString& titleTemplate, QString& context, QString& text, int part);

    bool inTransaction() const { return m_inTransaction; }
    std::uint32_t currentNodeId() const { return m_currentNodeId; }
    const UndoRedo::ptr_t& root() const { return m_root; }
    // For trees with isolation groups built by hand (tools, tests).
    UndoRedo::ptr_t& rootForWrite() { return m_root; }
    const UndoRedoItem& pending() const { return m_pending; }

    // Node-level helpers of the algorithms.
    void RemoveItems(UndoRedo& node, int from, int to);

private:
    void Prune(UndoRedo& node);
    // Removes the redo items of node from start, then of every outer level.
    void DropRedoItems(UndoRedo* node, int start);
    bool FindParent(UndoRedo* target, UndoRedo*& parent, int& index) const;
    std::vector<UndoRedo*> PathToCurrent() const;
    std::vector<UndoRedo*> PathToNode(std::uint32_t id) const;
    UndoRedo* FindAlongCurrent(std::uint32_t id) const;
    void RestoreSaved(UndoRedo& leaving, std::uint32_t parentId, const char* fatalText);
    void ClosePending();

    std::int32_t m_undoLevels = -1;
    UndoRedo::ptr_t m_root;
    std::uint32_t m_currentNodeId = 0;
    bool m_inTransaction = false;
    bool m_mergeSteps = false;
    UndoRedoItem m_pending;
    SavedViewState m_savedViewState;
};

} // namespace Document
} // namespace Zelto
