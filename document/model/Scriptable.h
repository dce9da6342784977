#pragma once
// Base of every document object (document versions, layers, metadata and
// their sections): a Qt object that is reference counted, tagged and able to
// clone itself, shared between versions through copy-on-write holders.

#include "datastorage/RefCounted.h"

#include <QObject>
#include <QWidget>

#include <type_traits>

namespace Zelto {

class SettingsGroupRO;
class SettingsGroupRW;

namespace Document {

class WorkSpace;
class BaseAutomationUI;

class Scriptable : public QObject, public RefCountedMT, public Tagged
{
    Q_OBJECT
public:
    Scriptable();
    // A copy keeps the parent and object name, never the references; it
    // draws a new tag.
    Scriptable(const Scriptable& other);
    ~Scriptable() override;

    // A newly allocated copy with reference count 0.
    virtual Scriptable* clone() const = 0;
    // A property panel that the caller owns, or null.
    virtual BaseAutomationUI* createAutomationUI(Scriptable* owner);
    virtual void saveParams(SettingsGroupRW& group);
    virtual void loadParams(SettingsGroupRO& group);
};

// Holder of one reference to a document object. detach() makes the object
// private to this holder before a write: a shared object (count 2 or more)
// is replaced by its clone.
template <class T>
class CowPtr : public RefPtr<T>
{
public:
    using RefPtr<T>::RefPtr;
    CowPtr() = default;
    CowPtr(const RefPtr<T>& p) : RefPtr<T>(p) {}
    template <class U, class = std::enable_if_t<std::is_convertible<U*, T*>::value>>
    CowPtr(const CowPtr<U>& p) : RefPtr<T>(p.get())
    {
    }

    void detach()
    {
        T* p = this->get();
        if (!p || p->refCount() < 2)
            return;
        this->reset(static_cast<T*>(p->clone()));
    }

    bool isNull() const { return this->get() == nullptr; }
};

template <class T, class... Args>
CowPtr<T> makeCow(Args&&... args)
{
    return CowPtr<T>(new T(std::forward<Args>(args)...));
}

// Base of the property panels that createAutomationUI answers.
class BaseAutomationUI : public QWidget
{
    Q_OBJECT
public:
    explicit BaseAutomationUI(QWidget* parent = nullptr);

    // The panel reports its object's parameters as commands.
    bool recording = false;

signals:
    void WriteCommand(const char* tag, Zelto::Document::WorkSpace* WS, Zelto::SettingsGroupRO* params);
    void WriteCommand(const char* tag, Zelto::Document::WorkSpace* WS);

public slots:
    void SendCommand(const Zelto::Document::Scriptable* owner, const char* tag, Zelto::Document::WorkSpace* WS);
};

} // namespace Document
} // namespace Zelto
