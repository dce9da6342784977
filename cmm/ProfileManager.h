#pragma once
// Process-wide colour resources: the registry of named colour profiles (the
// built-in ones, the display's, and profiles loaded from files) and the cache
// of colour transforms, so that equal requests share one object.

#include "cmm/Profile.h"
#include "cmm/XForm.h"

#include <QMap>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>

#include <atomic>
#include <vector>

namespace Zelto {
namespace DataStorage {

// Guards both managers; recursive because look-ups, purges and the
// profile-change pass call each other.
QRecursiveMutex& cmmManagersMutex();

class cManagerCMM_Profile : public QObject
{
    Q_OBJECT
public:
    // Null once the manager was destroyed at process exit.
    static cManagerCMM_Profile* instance();

    static QString defaultProfileName(int32_t model);
    QString defaultProfile(int32_t model) const { return defaultProfileName(model); }
    // "*SCREEN<n>" of a screen number; a negative number counts as 0.
    static QString screenProfileName(int screenNumber);

    CMM::cProfile::ptr_t findProfile(const QString& name);
    // Registers or replaces a constant entry; a replacement emits ProfileChanged.
    void setProfile(const QString& name, const CMM::cProfile::ptr_t& profile);
    int registeredCount() const;

signals:
    void ProfileChanged(Zelto::CMM::cProfile::ptr_t rNewProfile, Zelto::CMM::cProfile::ptr_t rOldProfile);

public slots:
    void Cleanup();
    void NotifyDisplayChanged();

private:
    cManagerCMM_Profile();
    void registerScreenOnMainThread();

    struct Entry
    {
        CMM::cProfile::ptr_t profile;
        bool constant = false;
    };
    QMap<QString, Entry> m_profiles;
    std::atomic<bool> m_screenRegistered{false};
};

class cManagerCMM_XForm : public QObject
{
    Q_OBJECT
public:
    static cManagerCMM_XForm* instance();
    ~cManagerCMM_XForm() override;

    // Intent, proofing intent or flags of all bits set ask for the defaults
    // (perceptual, absolute colorimetric, none). Null when the engine cannot
    // build the transform; nothing is cached then.
    CMM::cXForm::ptr_t findXForm(const CMM::cProfile::ptr_t& input, uint32_t inputFormat,
                                 const CMM::cProfile::ptr_t& output, uint32_t outputFormat,
                                 const CMM::cProfile::ptr_t& proof, uint32_t intent, uint32_t proofIntent,
                                 uint32_t flags);
    int cachedCount() const;

signals:
    void XFormChanged(Zelto::CMM::cXForm::ptr_t rNewXForm, Zelto::CMM::cXForm::ptr_t rOldXForm);

public slots:
    void Cleanup();
    void ProfileChanged(Zelto::CMM::cProfile::ptr_t rNewProfile, Zelto::CMM::cProfile::ptr_t rOldProfile);

private:
    cManagerCMM_XForm();

    struct Entry
    {
        CMM::cXForm::ptr_t transform;
        CMM::cProfile::ptr_t input;
        uint32_t inputFormat = 0;
        CMM::cProfile::ptr_t output;
        uint32_t outputFormat = 0;
        CMM::cProfile::ptr_t proof;
        uint32_t defaulted = 0;
        uint32_t intent = 0;
        uint32_t proofIntent = 0;
        uint32_t flags = 0;
    };
    static CMM::cXForm::ptr_t build(const Entry& e);
    void rebuildFor(Entry& e, const CMM::cProfile::ptr_t& newProfile, const CMM::cProfile::ptr_t& oldProfile);

    std::vector<Entry> m_cache;
    uint32_t m_defaultIntent = 0;
    uint32_t m_defaultProofIntent = 3;
    uint32_t m_defaultFlags = 0;
};

}  // namespace DataStorage

namespace CMM {
// The default profile of a colour model (1 to 5), null for any other.
cProfile::ptr_t FindBuiltinProfile(DataStorage::cManagerCMM_Profile* manager, int32_t model);
}  // namespace CMM

}  // namespace Zelto
