#include "document/model/UndoRedo.h"

#include "document/model/DocLog.h"

#include <algorithm>

namespace Zelto {
namespace Document {

const char kAutoSaveName[] = "$AUTO_SAVE$";

namespace {

const char kCheckpointIcon[] = "components/checkpoint";
const char kTmpSection[] = "/TMP";
constexpr std::uint32_t kGroupKeepsCurrent = 0;
constexpr std::uint32_t kGroupCollapses = 2;
constexpr std::uint32_t kGroupFoldsIntoOpen = 3;
constexpr std::uint32_t kGroupStaysAttached = 4;

// An undo or redo target: a step or "Open", not an empty group.
bool qualifies(const UndoRedoItem& item)
{
    return (!item.child || !item.child->items.empty()) && (item.kind == UndoStep || item.kind == UndoOpen);
}

UndoRedo* findIn(UndoRedo* node, std::uint32_t id)
{
    if (!node)
        return nullptr;
    if (node->id == id)
        return node;
    for (UndoRedoItem& item : node->items)
        if (UndoRedo* found = findIn(item.child.get(), id))
            return found;
    return nullptr;
}

bool findParentIn(UndoRedo* node, UndoRedo* target, UndoRedo*& parent, int& index)
{
    for (size_t k = 0; k < node->items.size(); ++k) {
        UndoRedo* child = node->items[k].child.get();
        if (!child)
            continue;
        if (child == target) {
            parent = node;
            index = int(k);
            return true;
        }
        if (findParentIn(child, target, parent, index))
            return true;
    }
    return false;
}

void collectAfter(const UndoRedo& node, const DocumentData* target, bool& searching,
                  std::vector<DocumentData::ptr_t>& out)
{
    for (const UndoRedoItem& item : node.items) {
        if (!searching) {
            out.push_back(item.document);
            continue;
        }
        if (item.document.get() == target) {
            searching = false;
            continue;
        }
        if (item.child)
            collectAfter(*item.child, target, searching, out);
    }
}

// Removes the working sections of tools and filters from a version.
void dropToolSections(DocumentData::ptr_t& version)
{
    if (!version)
        return;
    const MetaDataSection::ptr_t& tmp = version->metaDataSection(kTmpSection);
    if (!tmp)
        return;
    QList<QByteArray> paths;
    for (const MetaDataSection::ptr_t& s : tmp->subsections())
        if (s->name().startsWith("TOOL_") || s->name().startsWith("FILTER_"))
            paths << s->path();
    if (paths.isEmpty())
        return;
    version.detach();
    for (const QByteArray& p : paths)
        version->removeMetaDataSection(p.constData());
}

} // namespace

UndoRedo::ptr_t UndoRedo::Clone(const UndoRedo& node)
{
    ptr_t copy(new UndoRedo(node.id, node.kind));
    copy->document = node.document;
    copy->items = node.items;
    copy->current = node.current;
    copy->savedTree = node.savedTree;
    copy->savedIndex = node.savedIndex;
    for (UndoRedoItem& item : copy->items)
        if (item.child)
            item.child = Clone(*item.child);
    return copy;
}

UndoRedoTree::UndoRedoTree() : m_root(new UndoRedo()) {}

void UndoRedoTree::Swap(UndoRedoTree& o)
{
    std::swap(m_undoLevels, o.m_undoLevels);
    std::swap(m_root, o.m_root);
    std::swap(m_currentNodeId, o.m_currentNodeId);
    std::swap(m_inTransaction, o.m_inTransaction);
    std::swap(m_mergeSteps, o.m_mergeSteps);
    std::swap(m_pending, o.m_pending);
}

DocumentData::ptr_t& UndoRedoTree::OpenSnapshots(snapshots_t& snapshots)
{
    const int n = int(snapshots.list.size());
    int cur = snapshots.current < 0 ? n - 1 : snapshots.current;
    for (int k = 0; k < n; ++k) {
        const Snapshot& s = snapshots.list[size_t(k)];
        if (k == n - 1 && s.name.isEmpty()) {
            cur = k;
            break;
        }
        const bool autoSave = s.name == QLatin1String(kAutoSaveName);
        m_root->items.push_back(MakeItem(s.document, autoSave ? QStringLiteral("Auto Save") : s.name,
                                         QLatin1String(kCheckpointIcon), autoSave ? UndoAutoSave : UndoCheckpoint));
    }
    DocumentData::ptr_t& working = snapshots.list[size_t(cur)].document;
    m_root->document = working;
    m_root->items.push_back(MakeItem(working, QStringLiteral("Open"), QString(), UndoOpen));
    m_root->current = m_root->lastIndex();
    m_currentNodeId = 0;
    return working;
}

UndoRedoItem UndoRedoTree::MakeItem(const DocumentData::ptr_t& document, const QString& title, const QString& icon,
                                    std::uint32_t kind)
{
    UndoRedoItem item;
    item.document = document;
    item.title = title;
    item.icon = icon;
    item.kind = kind;
    return item;
}

void UndoRedoTree::BeginStep(const UndoRedoItem& item, bool merge)
{
    m_inTransaction = true;
    m_mergeSteps = merge;
    m_pending = item;
    m_savedViewState = SavedViewState();
    if (const DocumentData* d = item.document.get())
        m_savedViewState = SavedViewState{d->viewState, d->activeExtraChannel, d->idSets, true};
}

void UndoRedoTree::ClosePending()
{
    m_pending = UndoRedoItem();
    m_savedViewState = SavedViewState();
    m_inTransaction = false;
}

void UndoRedoTree::CommitStep(DocumentData::ptr_t& version)
{
    if (m_pending.document != version) {
        m_pending.document = version;
        UndoRedo* node = CurrentNode();
        const int c = node->current;
        int start = c + 1;
        if (m_mergeSteps && c >= 0 && node->items[size_t(c)].kind == m_pending.kind &&
            node->items[size_t(c)].title == m_pending.title)
            start = c;
        DropRedoItems(node, start);
        Prune(*node);
        node->items.push_back(m_pending);
        node->current = node->lastIndex();
    }
    ClosePending();
    m_mergeSteps = false;
}

void UndoRedoTree::RollbackStep(DocumentData::ptr_t& version)
{
    version = m_pending.document;
    if (version && m_savedViewState.valid) {
        // The saved view state goes back into the version in place.
        DocumentData* d = version.get();
        if (d->viewState != m_savedViewState.viewState)
            d->viewState = m_savedViewState.viewState;
        if (d->activeExtraChannel != m_savedViewState.activeExtraChannel)
            d->activeExtraChannel = m_savedViewState.activeExtraChannel;
        if (d->idSets != m_savedViewState.idSets)
            d->idSets = m_savedViewState.idSets;
    }
    ClosePending();
}

void UndoRedoTree::RemoveItems(UndoRedo& node, int from, int to)
{
    if (int(node.items.size()) <= from)
        return;
    if (node.id != 0) {
        if (to + 1 > from)
            node.items.erase(node.items.begin() + from, node.items.begin() + to + 1);
        node.current = from - 1;
        return;
    }
    int first = -1;
    for (int k = std::max(from, 0); k <= to; ++k)
        if (node.items[size_t(k)].kind == UndoStep) {
            first = k;
            break;
        }
    if (first < 0)
        return;
    std::vector<UndoRedoItem> kept;
    for (int k = first + 1; k <= to; ++k)
        if (node.items[size_t(k)].isProtected())
            kept.push_back(node.items[size_t(k)]);
    node.items.erase(node.items.begin() + first, node.items.begin() + to + 1);
    if (!kept.empty()) {
        int pos = first;
        for (int k = 0; k < first; ++k)
            if (node.items[size_t(k)].kind == UndoOpen) {
                pos = k;
                break;
            }
        node.items.insert(node.items.begin() + pos, kept.begin(), kept.end());
    }
    node.current = std::min(first, node.lastIndex());
}

void UndoRedoTree::Prune(UndoRedo& node)
{
    const int n = int(node.items.size());
    if (m_undoLevels == -1 || m_undoLevels > n)
        return;
    const int excess = n + 1 - m_undoLevels;
    if (node.id != 0) {
        if (excess >= 1)
            RemoveItems(node, 0, excess - 1);
        return;
    }
    int first = -1;
    for (int k = 0; k < n; ++k)
        if (node.items[size_t(k)].kind == UndoStep) {
            first = k;
            break;
        }
    if (first < 0)
        return;
    const int remove = excess - first;
    if (remove <= 0)
        return;
    int budget = remove;
    for (int k = first; k < n && budget > 0; ++k)
        if (node.items[size_t(k)].isProtected())
            --budget;
    if (budget == 0)
        return;
    RemoveItems(node, first, excess - 1);
}

bool UndoRedoTree::FindParent(UndoRedo* target, UndoRedo*& parent, int& index) const
{
    // First along the current path, then anywhere in the tree.
    for (UndoRedo* node = m_root.get(); node && node->current >= 0 && node->current < int(node->items.size());) {
        UndoRedo* child = node->items[size_t(node->current)].child.get();
        if (!child)
            break;
        if (child == target) {
            parent = node;
            index = node->current;
            return true;
        }
        node = child;
    }
    return findParentIn(m_root.get(), target, parent, index);
}

void UndoRedoTree::DropRedoItems(UndoRedo* node, int start)
{
    while (node) {
        if (start < int(node->items.size()))
            RemoveItems(*node, start, node->lastIndex());
        if (node->id == 0)
            return;
        UndoRedo* parent = nullptr;
        int j = -1;
        if (!FindParent(node, parent, j))
            return;
        start = j + 1;
        node = parent;
    }
}

bool UndoRedoTree::PrevPosition(std::uint32_t& id, std::int32_t& index) const
{
    const UndoRedo* node = CurrentNode();
    id = node->id;
    const int c = node->current;
    index = c - 1;
    if (c > 0) {
        if (c > int(node->items.size())) {
            id = 0;
            index = -1;
            return false;
        }
        for (int k = c - 1; k >= 0; --k)
            if (qualifies(node->items[size_t(k)])) {
                index = k;
                return true;
            }
        index = -1;
    }
    if (index == -1 && node->id != 0)
        return true;
    id = 0;
    index = -1;
    return false;
}

bool UndoRedoTree::NextPosition(std::uint32_t& id, std::int32_t& index) const
{
    const UndoRedo* node = CurrentNode();
    id = node->id;
    for (int k = node->current + 1; k < int(node->items.size()); ++k)
        if (qualifies(node->items[size_t(k)])) {
            index = k;
            return true;
        }
    id = 0;
    index = -1;
    return false;
}

UndoRedo* UndoRedoTree::CurrentNode() const
{
    return PathToCurrent().back();
}

const DocumentData::ptr_t& UndoRedoTree::CurrentDocument() const
{
    const UndoRedo* node = CurrentNode();
    if (node->current >= 0 && node->current < int(node->items.size()))
        return node->items[size_t(node->current)].document;
    return node->document;
}

UndoRedo* UndoRedoTree::FindNode(std::uint32_t id) const
{
    return findIn(m_root.get(), id);
}

UndoRedo* UndoRedoTree::FindAlongCurrent(std::uint32_t id) const
{
    for (UndoRedo* node : PathToCurrent())
        if (node->id == id)
            return node;
    return FindNode(id);
}

void UndoRedoTree::DocumentsAfter(const DocumentData::ptr_t& document, std::vector<DocumentData::ptr_t>& out) const
{
    if (!document)
        return;
    bool searching = true;
    collectAfter(*m_root, document.get(), searching, out);
}

std::vector<UndoRedo*> UndoRedoTree::PathToCurrent() const
{
    std::vector<UndoRedo*> path{m_root.get()};
    UndoRedo* node = m_root.get();
    while (node->id != m_currentNodeId && node->current >= 0 && node->current < int(node->items.size())) {
        UndoRedo* child = node->items[size_t(node->current)].child.get();
        if (!child)
            break;
        node = child;
        path.push_back(node);
    }
    return path;
}

std::vector<UndoRedo*> UndoRedoTree::PathToNode(std::uint32_t id) const
{
    std::vector<UndoRedo*> path{m_root.get()};
    UndoRedo* node = m_root.get();
    if (!findIn(node, id))
        return path;
    while (node->id != id) {
        UndoRedo* next = nullptr;
        for (UndoRedoItem& item : node->items)
            if (item.child && findIn(item.child.get(), id)) {
                next = item.child.get();
                break;
            }
        if (!next)
            break;
        node = next;
        path.push_back(node);
    }
    return path;
}

// Puts back the tree saved when the position entered `leaving` and gives
// the node parentId the saved index.
void UndoRedoTree::RestoreSaved(UndoRedo& leaving, std::uint32_t parentId, const char* fatalText)
{
    const UndoRedo::ptr_t keepOld = m_root;
    const std::int32_t s = leaving.savedIndex;
    if (!leaving.savedTree)
        qFatal(fatalText, int(parentId), int(s));
    m_root = leaving.savedTree;
    m_currentNodeId = parentId;
    UndoRedo* x = FindAlongCurrent(parentId);
    if (!x)
        qFatal(fatalText, int(parentId), int(s));
    if (x->current != s) {
        if (s >= -1 && s < int(x->items.size()))
            x->current = s;
        else
            qFatal(fatalText, int(m_currentNodeId), int(s));
    }
}

bool UndoRedoTree::SetPosition(std::uint32_t id, std::int32_t index)
{
    static const char kInvalid[] = "UndoRedoTree::SetPosition: Invalid position( %d[%d] )\n";
    if (id == m_currentNodeId) {
        UndoRedo* node = CurrentNode();
        if (node->current == index)
            return true;
        if (index >= -1 && index < int(node->items.size())) {
            node->current = index;
            return true;
        }
        qCCritical(lcDoc) << "UndoRedoTree::SetPosition: Invalid position(" << id << "[" << index << "] )\n";
        return false;
    }
    std::vector<UndoRedo*> a = PathToCurrent();
    std::vector<UndoRedo*> b = PathToNode(id);
    size_t c = 0;
    while (c + 1 < a.size() && c + 1 < b.size() && a[c + 1] == b[c + 1])
        ++c;
    if (a.size() > c + 1) {
        RestoreSaved(*a[c + 1], a[c]->id, kInvalid);
        b = PathToNode(id);
    }
    for (size_t j = c; j + 1 < b.size(); ++j) {
        UndoRedo* parent = b[j];
        UndoRedo* child = b[j + 1];
        int k = -1;
        for (size_t i = 0; i < parent->items.size(); ++i)
            if (parent->items[i].child.get() == child) {
                k = int(i);
                break;
            }
        parent->current = k;
        child->savedIndex = k;
        child->savedTree = UndoRedo::Clone(*m_root);
    }
    UndoRedo* t = b.back();
    if (t->current != index) {
        if (index >= -1 && index < int(t->items.size()))
            t->current = index;
        else
            qFatal(kInvalid, int(t->id), int(index));
    }
    m_currentNodeId = t->id;
    return true;
}

void UndoRedoTree::EndIsolationGroup(std::uint32_t g, bool keep)
{
    const UndoRedo::ptr_t keepOld = m_root;
    std::vector<UndoRedo*> p = PathToCurrent();
    int i = -1;
    if (p.back()->id == g)
        i = int(p.size()) - 1;
    else
        for (size_t k = 0; k < p.size(); ++k)
            if (p[k]->id == g) {
                i = int(k);
                break;
            }
    if (i <= 0)
        qFatal("Attempt ending not active isolation group: %d\n", int(g));
    UndoRedo* group = p[size_t(i)];
    const std::uint32_t groupKind = group->kind;

    if (!keep) {
        RestoreSaved(*group, p[size_t(i) - 1]->id, "UndoRedoTree::EndIsolationGroup: Invalid position( %d[%d] )\n");
        group->savedTree.reset();
        group->savedIndex = -1;
        if (UndoRedo* restored = FindNode(g)) {
            restored->savedTree.reset();
            restored->savedIndex = -1;
        }
        return;
    }

    for (int m = int(p.size()) - 1; m >= i; --m) {
        UndoRedo* parent = p[size_t(m) - 1];
        UndoRedo* child = p[size_t(m)];
        m_currentNodeId = parent->id;
        if (child->current == -1 && child->kind != kGroupStaysAttached) {
            DropRedoItems(parent, parent->current);
            continue;
        }
        child->savedTree.reset();
        child->savedIndex = -1;
        const DocumentData::ptr_t result =
            child->current >= 0 ? child->items[size_t(child->current)].document : child->document;
        UndoRedoItem& holder = parent->items[size_t(parent->current)];
        holder.document = result;
        const bool keepsCurrent = child->kind == kGroupKeepsCurrent || child->kind == kGroupStaysAttached;
        DropRedoItems(child, keepsCurrent ? child->current + 1 : child->current);
        UndoRedoItem& item = parent->items[size_t(parent->current)];
        if (child->kind == kGroupCollapses || (child->items.empty() && child->kind != kGroupStaysAttached))
            item.child.reset();
        dropToolSections(item.document);
    }

    UndoRedo& root = *m_root;
    if (groupKind == kGroupFoldsIntoOpen && m_currentNodeId == 0 && root.items.size() == 2 &&
        root.items[0].kind == UndoOpen) {
        root.items[0].document = root.items[1].document;
        root.items.erase(root.items.begin() + 1);
        root.document = root.items[0].document;
        root.current = 0;
    }
}

bool UndoRedoTree::SplitTitle(const QString& t, QString& context, QString& text, int part)
{
    static const QString defaultContext = QStringLiteral("UndoRedo");
    if (t.isEmpty()) {
        text.clear();
        context = defaultContext;
        return false;
    }
    const auto split = [&](const QString& body, const QString& contextTag) {
        const int at = body.indexOf(contextTag);
        if (at >= 0) {
            text = body.left(at);
            context = body.mid(at + contextTag.size());
        } else {
            text = body;
            context = defaultContext;
        }
    };
    if (part < 1) {
        const int end = t.indexOf(QLatin1String("{TT1}"));
        split(end < 0 ? t : t.left(end), QStringLiteral("{TC}"));
        return true;
    }
    const QString open = QStringLiteral("{TT%1}").arg(part);
    const QString close = QStringLiteral("{/TT%1}").arg(part);
    const int begin = t.indexOf(open);
    if (begin < 0)
        return false;
    const int end = t.indexOf(close, begin + open.size());
    if (end < 0)
        return false;
    split(t.mid(begin + open.size(), end - begin - open.size()), QStringLiteral("{TC%1}").arg(part));
    return true;
}

} // namespace Document
} // namespace Zelto
