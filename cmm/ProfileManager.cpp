#include "cmm/ProfileManager.h"

#include "cmm/CmmLog.h"
#include "cmm/XForm.h"

#include <QMutexLocker>

namespace Zelto {
namespace DataStorage {

using CMM::cProfile;

cManagerCMM_Profile* cManagerCMM_Profile::instance()
{
    static cManagerCMM_Profile* manager = new cManagerCMM_Profile;
    return manager;
}

cManagerCMM_Profile::cManagerCMM_Profile()
{
    QMutexLocker lock(&m_mutex);
    qRegisterMetaType<CMM::sCIELab>("Zelto::CMM::sCIELab");
    qRegisterMetaType<cProfile::ptr_t>("Zelto::CMM::cProfile::ptr_t");
    qRegisterMetaType<CMM::cXForm::ptr_t>("Zelto::CMM::cXForm::ptr_t");
    const CMM::sCIExyY d50 = CMM::XYZ2xyY(CMM::kD50);
    CMM::sCIExyY d65;
    CMM::WhitePointFromTemp(d65, 6504);
    const float gamma[1] = {2.0f};
    CMM::cToneCurve gray;
    CMM::buildParametricCurve(gray, 256, 1, gamma);
    registerProfile(QStringLiteral("*sRGB"), cProfile::createSRGB());
    registerProfile(QStringLiteral("*XYZ"), cProfile::createXYZ());
    registerProfile(QStringLiteral("*CMYK"), cProfile::createCMYK());
    registerProfile(QStringLiteral("*Lab"), cProfile::createLab(&d50));
    registerProfile(QStringLiteral("*LabD65"), cProfile::createLab(&d65));
    registerProfile(QStringLiteral("*Gray22"), cProfile::createGray(&d50, &gray));
}

void cManagerCMM_Profile::registerProfile(const QString& name, const cProfile::ptr_t& profile)
{
    if (profile)
        m_profiles.insert(name, profile);
}

QString cManagerCMM_Profile::defaultProfile(int32_t model) const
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

cProfile::ptr_t cManagerCMM_Profile::findProfile(const QString& name)
{
    if (name.isEmpty())
        return cProfile::ptr_t();
    QMutexLocker lock(&m_mutex);
    const auto it = m_profiles.constFind(name);
    if (it != m_profiles.constEnd())
        return it.value();
    if (name.startsWith(QLatin1Char('*'))) {
        if (name.contains(QLatin1String("*SCREEN")) && name.size() > 7 && name.at(7) != QLatin1Char('0')) {
            const auto screen0 = m_profiles.constFind(QStringLiteral("*SCREEN0"));
            return screen0 != m_profiles.constEnd() ? screen0.value() : cProfile::ptr_t();
        }
        ZCMM_CRITICAL("Constant profile %s not found\n", qUtf8Printable(name));
        return cProfile::ptr_t();
    }
    cProfile::ptr_t p(new cProfile);
    if (!p->loadFile(name))
        return cProfile::ptr_t();
    if (m_profiles.size() > 100) {
        // Loaded profiles that only the registry holds are dropped; the
        // built-in ones stay, as nothing could build them again by name.
        for (auto i = m_profiles.begin(); i != m_profiles.end();)
            i = (!i.key().startsWith(QLatin1Char('*')) && i.value()->refCount() < 2) ? m_profiles.erase(i)
                                                                                     : std::next(i);
    }
    m_profiles.insert(name, p);
    return p;
}

}  // namespace DataStorage
}  // namespace Zelto
