#include "document/model/Scriptable.h"

#include "kernel/Settings.h"
#include "kernel/SettingsGroup.h"

namespace Zelto {
namespace Document {

Scriptable::Scriptable() = default;

Scriptable::Scriptable(const Scriptable& other) : QObject(other.parent()), RefCountedMT(), Tagged()
{
    setObjectName(other.objectName());
}

Scriptable::~Scriptable() = default;

BaseAutomationUI* Scriptable::createAutomationUI(Scriptable*)
{
    return nullptr;
}

void Scriptable::saveParams(SettingsGroupRW&) {}

void Scriptable::loadParams(SettingsGroupRO&) {}

BaseAutomationUI::BaseAutomationUI(QWidget* parent) : QWidget(parent) {}

void BaseAutomationUI::SendCommand(const Scriptable* owner, const char* tag, WorkSpace* WS)
{
    if (!recording || !owner)
        return;
    SettingsMap store;
    SettingsGroupRW group(&store, QString::fromLatin1(tag));
    const_cast<Scriptable*>(owner)->saveParams(group);
    emit WriteCommand(tag, WS, &group);
}

} // namespace Document
} // namespace Zelto
