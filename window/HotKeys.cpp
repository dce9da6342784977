#include "HotKeys.h"

#include <QAction>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

namespace Zelto {
namespace Window {

HotKeys::Entry::Entry(QObject* target_, const char* name_, const QKeySequence& key)
    : target(target_)
    , name(name_)
    , keys{key}
    , defaultKeys(keys)
{
}

HotKeys::Entry::Entry(const char* name_, const QList<QKeySequence>& keys_, QObject* receiver_, const char* slot_)
    : name(name_)
    , keys(keys_)
    , defaultKeys(keys_)
    , receiver(receiver_)
    , slot(slot_)
{
}

HotKeys::Entry::Entry(QToolButton* target_, const char* name_, QAction* action_)
    : action(action_)
    , target(target_)
    , name(name_)
    , keys(action_ ? action_->shortcuts() : QList<QKeySequence>())
    , defaultKeys(keys)
{
}

HotKeys& HotKeys::instance()
{
    static HotKeys keys;
    return keys;
}

QString HotKeys::withKey(const QString& text, const QKeySequence& key)
{
    return QStringLiteral("%1 (%2)").arg(text, key.toString(QKeySequence::PortableText));
}

HotKeys::Entry* HotKeys::findByTarget(const QObject* target) const
{
    for (const auto& e : m_entries) {
        // A dead or empty target matches only a null search.
        if (target ? e->target.data() == target : e->target.isNull())
            return e.get();
    }
    return nullptr;
}

void HotKeys::registerToolShortcuts(QAction* action, const char* name, const QKeySequence& key)
{
    Entry* entry = findByTarget(action);
    if (!entry) {
        m_entries.push_back(std::make_unique<Entry>(action, name, key));
        entry = m_entries.back().get();
    }
    if (action)
        action->setShortcut(key);
    // Taken after the key is set, so the tooltip names the key in force.
    entry->keys = action ? action->shortcuts() : QList<QKeySequence>{key};
    if (entry->defaultKeys != entry->keys)
        entry->defaultKeys = entry->keys;
    entry->name = name;
    updateActionTooltip(action);
}

void HotKeys::registerToolShortcuts(QAction* action, const QString& name, const QKeySequence& key)
{
    QByteArray owned = name.toLatin1();
    registerToolShortcuts(action, owned.constData(), key);
    if (Entry* entry = findByTarget(action)) {
        entry->ownedName = std::move(owned);
        entry->name = entry->ownedName.constData();
    }
}

bool HotKeys::updateActionTooltip(QAction* action) const
{
    if (!action)
        return false;
    const Entry* entry = findByTarget(action);
    if (!entry || entry->keys.isEmpty())
        return false;
    action->setToolTip(withKey(action->text(), entry->keys.first()));
    return true;
}

void HotKeys::installShortcuts(QWidget* window)
{
    for (const auto& e : m_entries) {
        QToolButton* button = qobject_cast<QToolButton*>(e->target.data());
        QAction* targetAction = qobject_cast<QAction*>(e->target.data());
        if (e->action) {
            if (button)
                button->setShortcut(QKeySequence());
            else if (targetAction)
                targetAction->setShortcuts(QList<QKeySequence>());
            if (e->action->shortcuts() != e->keys)
                e->action->setShortcuts(e->keys);
            if (!e->keys.isEmpty())
                window->addAction(e->action);
            continue;
        }
        if (targetAction && !targetAction->shortcuts().isEmpty()) {
            if (targetAction->shortcuts() != e->keys)
                targetAction->setShortcuts(e->keys);
            window->addAction(targetAction);
            continue;
        }
        if (button) {
            button->setShortcut(QKeySequence());
            if (!e->receiver && !e->slot) {
                e->receiver = button;
                e->slot = SLOT(click());
            }
        }
        if (e->keys.isEmpty())
            continue;
        // The key sits on an invisible window action that does the command.
        e->action = new QAction(window);
        if (e->receiver && e->slot)
            QObject::connect(e->action, SIGNAL(triggered()), e->receiver, e->slot);
        window->addAction(e->action);
        e->action->setShortcuts(e->keys);
    }
}

void HotKeys::retranslateTooltips()
{
    for (const auto& e : m_entries) {
        if (!e->isLive() || e->keys.isEmpty())
            continue;
        if (QToolButton* button = qobject_cast<QToolButton*>(e->target.data())) {
            QString tip = button->toolTip();
            const int cut = tip.lastIndexOf(QLatin1String(" ("));
            if (cut > 0)
                tip.truncate(cut);
            tip = withKey(tip, e->keys.first());
            button->setToolTip(tip);
            if (e->action) {
                e->action->setToolTip(tip);
                e->action->setStatusTip(button->statusTip());
            }
        } else if (QAction* action = qobject_cast<QAction*>(e->target.data())) {
            action->setToolTip(withKey(action->text(), e->keys.first()));
        }
    }
}

void HotKeys::purgeDeadEntries()
{
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [](const std::unique_ptr<Entry>& e) { return !e->isLive(); }),
                    m_entries.end());
}

} // namespace Window
} // namespace Zelto
