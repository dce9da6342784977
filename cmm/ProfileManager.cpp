#include "cmm/ProfileManager.h"

#include "cmm/CmmLog.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>
#include <mutex>

namespace Zelto {
namespace DataStorage {

using CMM::cProfile;
using CMM::cXForm;

QRecursiveMutex& cmmManagersMutex()
{
    static QRecursiveMutex mutex;
    return mutex;
}

namespace {

// Owns a manager until process exit; afterwards instance() answers null.
template <class T>
struct ExitHolder
{
    T* object = nullptr;
    bool destroyed = false;
    ~ExitHolder()
    {
        destroyed = true;
        delete object;
        object = nullptr;
    }
};

}  // namespace

// ---------------------------------------------------------------- profiles

cManagerCMM_Profile* cManagerCMM_Profile::instance()
{
    static ExitHolder<cManagerCMM_Profile> holder;
    static std::once_flag once;
    std::call_once(once, [] { holder.object = new cManagerCMM_Profile; });
    if (holder.destroyed)
        return nullptr;
    if (!holder.object->m_screenRegistered.load(std::memory_order_acquire))
        holder.object->registerScreenOnMainThread();
    return holder.object;
}

cManagerCMM_Profile::cManagerCMM_Profile()
{
    QMutexLocker lock(&cmmManagersMutex());
    qRegisterMetaType<CMM::sCIELab>("Zelto::CMM::sCIELab");
    qRegisterMetaType<cProfile::ptr_t>("Zelto::CMM::cProfile::ptr_t");
    qRegisterMetaType<cXForm::ptr_t>("Zelto::CMM::cXForm::ptr_t");
    const CMM::sCIExyY d50 = CMM::XYZ2xyY(CMM::kD50);
    CMM::sCIExyY d65;
    CMM::WhitePointFromTemp(d65, 6504);
    const float gamma[1] = {2.0f};
    CMM::cToneCurve gray;
    CMM::buildParametricCurve(gray, 256, 1, gamma);
    setProfile(QStringLiteral("*sRGB"), cProfile::createSRGB());
    setProfile(QStringLiteral("*XYZ"), cProfile::createXYZ());
    setProfile(QStringLiteral("*CMYK"), cProfile::createCMYK());
    setProfile(QStringLiteral("*Lab"), cProfile::createLab(&d50));
    setProfile(QStringLiteral("*LabD65"), cProfile::createLab(&d65));
    setProfile(QStringLiteral("*Gray22"), cProfile::createGray(&d50, &gray));
}

void cManagerCMM_Profile::registerScreenOnMainThread()
{
    QMutexLocker lock(&cmmManagersMutex());
    if (m_screenRegistered)
        return;
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return;
    NotifyDisplayChanged();
    m_screenRegistered.store(true, std::memory_order_release);
}

QString cManagerCMM_Profile::defaultProfileName(int32_t model)
{
    switch (model) {
    case 1: return QStringLiteral("*Gray22");
    case 2: return QStringLiteral("*sRGB");
    case 3: return QStringLiteral("*CMYK");
    case 4: return QStringLiteral("*Lab");
    case 5: return QStringLiteral("*sRGB");
    default: return QString();
    }
}

QString cManagerCMM_Profile::screenProfileName(int screenNumber)
{
    return QStringLiteral("*SCREEN%1").arg(screenNumber < 0 ? 0 : screenNumber);
}

int cManagerCMM_Profile::registeredCount() const
{
    QMutexLocker lock(&cmmManagersMutex());
    return m_profiles.size();
}

void cManagerCMM_Profile::setProfile(const QString& name, const cProfile::ptr_t& profile)
{
    QMutexLocker lock(&cmmManagersMutex());
    const auto it = m_profiles.find(name);
    if (it == m_profiles.end()) {
        m_profiles.insert(name, Entry{profile, true});
        return;
    }
    if (it->profile == profile)
        return;
    const cProfile::ptr_t old = it->profile;
    it->profile = profile;
    it->constant = true;
    emit ProfileChanged(profile, old);
}

cProfile::ptr_t cManagerCMM_Profile::findProfile(const QString& name)
{
    if (name.isEmpty())
        return cProfile::ptr_t();
    QMutexLocker lock(&cmmManagersMutex());
    const auto it = m_profiles.constFind(name);
    if (it != m_profiles.constEnd())
        return it->profile;
    if (name.startsWith(QLatin1Char('*'))) {
        // Every screen falls back to screen 0.
        if (name.contains(QLatin1String("*SCREEN")) && (name.size() <= 7 || name.at(7) != QLatin1Char('0')))
            return findProfile(QStringLiteral("*SCREEN0"));
        ZCMM_CRITICAL("Constant profile %s not found\n", qUtf8Printable(name));
        return cProfile::ptr_t();
    }
    cProfile::ptr_t p(new cProfile);
    if (!p->loadFile(name))
        return cProfile::ptr_t();
    if (m_profiles.size() > 100)
        Cleanup();
    m_profiles.insert(name, Entry{p, false});
    return p;
}

void cManagerCMM_Profile::Cleanup()
{
    QMutexLocker lock(&cmmManagersMutex());
    for (auto i = m_profiles.begin(); i != m_profiles.end();)
        i = (!i->constant && (!i->profile || i->profile->refCount() < 2)) ? m_profiles.erase(i) : std::next(i);
}

void cManagerCMM_Profile::NotifyDisplayChanged()
{
    QMutexLocker lock(&cmmManagersMutex());
    setProfile(QStringLiteral("*SCREEN0"), findProfile(QStringLiteral("*sRGB")));
}

// -------------------------------------------------------------- transforms

cManagerCMM_XForm* cManagerCMM_XForm::instance()
{
    static ExitHolder<cManagerCMM_XForm> holder;
    static std::once_flag once;
    std::call_once(once, [] { holder.object = new cManagerCMM_XForm; });
    return holder.destroyed ? nullptr : holder.object;
}

cManagerCMM_XForm::cManagerCMM_XForm()
{
    if (cManagerCMM_Profile* profiles = cManagerCMM_Profile::instance())
        connect(profiles, &cManagerCMM_Profile::ProfileChanged, this, &cManagerCMM_XForm::ProfileChanged,
                Qt::AutoConnection);
}

cManagerCMM_XForm::~cManagerCMM_XForm()
{
    if (cManagerCMM_Profile* profiles = cManagerCMM_Profile::instance())
        disconnect(profiles, nullptr, this, nullptr);
    QMutexLocker lock(&cmmManagersMutex());
    m_cache.clear();
}

int cManagerCMM_XForm::cachedCount() const
{
    QMutexLocker lock(&cmmManagersMutex());
    return int(m_cache.size());
}

cXForm::ptr_t cManagerCMM_XForm::build(const Entry& e)
{
    if (!e.input || !e.output)
        return cXForm::ptr_t();
    return cXForm::ptr_t(new cXForm(e.input.get(), e.inputFormat, e.output.get(), e.outputFormat, e.intent, e.flags,
                                    e.proof.get(), e.proofIntent));
}

cXForm::ptr_t cManagerCMM_XForm::findXForm(const cProfile::ptr_t& input, uint32_t inputFormat,
                                           const cProfile::ptr_t& output, uint32_t outputFormat,
                                           const cProfile::ptr_t& proof, uint32_t intent, uint32_t proofIntent,
                                           uint32_t flags)
{
    constexpr uint32_t asDefault = 0xFFFFFFFFu;
    Entry key;
    key.input = input;
    key.inputFormat = inputFormat;
    key.output = output;
    key.outputFormat = outputFormat;
    key.proof = proof;
    QMutexLocker lock(&cmmManagersMutex());
    key.defaulted = (intent == asDefault ? 1u : 0u) | (proofIntent == asDefault || !proof ? 2u : 0u) |
                    (flags == asDefault ? 4u : 0u);
    key.intent = intent == asDefault ? m_defaultIntent : intent;
    key.proofIntent = (key.defaulted & 2u) ? m_defaultProofIntent : proofIntent;
    key.flags = flags == asDefault ? m_defaultFlags : flags;
    for (const Entry& e : m_cache) {
        if (e.input == key.input && e.output == key.output && e.inputFormat == key.inputFormat &&
            e.outputFormat == key.outputFormat && e.defaulted == key.defaulted && e.intent == key.intent &&
            e.flags == key.flags && e.proof == key.proof && (!key.proof || e.proofIntent == key.proofIntent))
            return e.transform;
    }
    // Built under the lock, so concurrent requests for one transform build it
    // once. One without a per-pixel entry is never cached.
    key.transform = build(key);
    if (!key.transform || !key.transform->isValid())
        return cXForm::ptr_t();
    if (m_cache.size() > 50)
        Cleanup();
    m_cache.push_back(key);
    return key.transform;
}

void cManagerCMM_XForm::Cleanup()
{
    QMutexLocker lock(&cmmManagersMutex());
    m_cache.erase(std::remove_if(m_cache.begin(), m_cache.end(),
                                 [](const Entry& e) { return !e.transform || e.transform->refCount() < 2; }),
                  m_cache.end());
}

void cManagerCMM_XForm::rebuildFor(Entry& e, const cProfile::ptr_t& n, const cProfile::ptr_t& o)
{
    const cXForm::ptr_t previous = e.transform;
    if (!n) {
        e.transform.reset();
        emit XFormChanged(cXForm::ptr_t(), previous);
        return;
    }
    static const char* const nullMessages[3] = {"fnXForm_Profiles: input profile is null\n",
                                                "fnXForm_Profiles: output profile is null\n",
                                                "fnXForm_Profiles: proofing profile is null\n"};
    cProfile::ptr_t* sides[3] = {&e.input, &e.output, &e.proof};
    cProfile::ptr_t replaced[3] = {e.input, e.output, e.proof};
    bool touched = false, fits = true;
    for (int k = 0; k < 3; ++k) {
        if (*sides[k] != o)
            continue;
        if (!o) {
            ZCMM_CRITICAL("%s", nullMessages[k]);
            return;
        }
        touched = true;
        if (n->deviceClass == o->deviceClass && n->colorSpace == o->colorSpace)
            replaced[k] = n;
        else
            fits = false;
    }
    if (!touched)
        return;
    if (fits) {
        e.input = replaced[0];
        e.output = replaced[1];
        e.proof = replaced[2];
        e.transform = build(e);
        // A rebuild without a per-pixel entry is dropped like any other.
        if (e.transform && !e.transform->isValid())
            e.transform.reset();
    } else {
        e.transform.reset();
    }
    emit XFormChanged(e.transform, previous);
}

void cManagerCMM_XForm::ProfileChanged(cProfile::ptr_t rNewProfile, cProfile::ptr_t rOldProfile)
{
    QMutexLocker lock(&cmmManagersMutex());
    for (Entry& e : m_cache)
        rebuildFor(e, rNewProfile, rOldProfile);
    Cleanup();
}

}  // namespace DataStorage

namespace CMM {

cProfile::ptr_t FindBuiltinProfile(DataStorage::cManagerCMM_Profile* manager, int32_t model)
{
    if (!manager || model < 1 || model > 5)
        return cProfile::ptr_t();
    return manager->findProfile(DataStorage::cManagerCMM_Profile::defaultProfileName(model));
}

}  // namespace CMM
}  // namespace Zelto
