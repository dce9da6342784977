#pragma once

// The effect window's keyboard shortcuts: one process-wide list that puts
// the keys of buttons and commands on window-level actions (so they work
// anywhere in the window) and keeps "text (key)" tooltips. GUI thread only.

#include <QByteArray>
#include <QKeySequence>
#include <QList>
#include <QPointer>

#include <memory>
#include <vector>

class QAction;
class QObject;
class QToolButton;
class QWidget;

namespace Zelto {
namespace Window {

class HotKeys
{
public:
    struct Entry {
        // A tool button's or action's single key.
        Entry(QObject* target, const char* name, const QKeySequence& key);
        // A window command without a button (the zoom commands).
        Entry(const char* name, const QList<QKeySequence>& keys, QObject* receiver, const char* slot);
        // A button bound to a menu action: the action carries the keys.
        Entry(QToolButton* target, const char* name, QAction* action);

        bool isLive() const { return !target.isNull(); }

        QAction* action = nullptr;
        QPointer<QObject> target;
        const char* name = nullptr;
        QByteArray ownedName; // backs `name` when it came as a text
        QList<QKeySequence> keys;
        QList<QKeySequence> defaultKeys;
        QObject* receiver = nullptr;
        const char* slot = nullptr; // SLOT() form
    };

    static HotKeys& instance();

    std::vector<std::unique_ptr<Entry>>& entries() { return m_entries; }
    void append(std::unique_ptr<Entry> entry) { m_entries.push_back(std::move(entry)); }
    Entry* findByTarget(const QObject* target) const;
    void clear() { m_entries.clear(); }

    // A tool palette's action: a new entry, or the existing one updated; the
    // action gets the key and its tooltip.
    void registerToolShortcuts(QAction* action, const char* name, const QKeySequence& key);
    // The same for a name given as text (the effects' tool palettes hand
    // their names in this form); the entry keeps its own copy.
    void registerToolShortcuts(QAction* action, const QString& name, const QKeySequence& key);
    // "text (key)" on a registered action with a key; false otherwise.
    bool updateActionTooltip(QAction* action) const;
    void installShortcuts(QWidget* window);
    // Rebuilds the "(key)" suffixes after a language change.
    void retranslateTooltips();
    // Drops entries whose target is gone; the window actions they made stay.
    void purgeDeadEntries();

    static QString withKey(const QString& text, const QKeySequence& key);

private:
    std::vector<std::unique_ptr<Entry>> m_entries;
};

} // namespace Window
} // namespace Zelto
