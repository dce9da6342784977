#pragma once
// Process-wide registry of colour profiles by name: the built-in profiles
// ("*sRGB", "*CMYK", ...) and every profile loaded from a file or resource.

#include "cmm/Profile.h"

#include <QMap>
#include <QMutex>
#include <QString>

namespace Zelto {
namespace DataStorage {

class cManagerCMM_Profile
{
public:
    static cManagerCMM_Profile* instance();

    QString defaultProfile(int32_t model) const;
    CMM::cProfile::ptr_t findProfile(const QString& name);

private:
    cManagerCMM_Profile();
    void registerProfile(const QString& name, const CMM::cProfile::ptr_t& profile);

    QMutex m_mutex;
    QMap<QString, CMM::cProfile::ptr_t> m_profiles;
};

}  // namespace DataStorage
}  // namespace Zelto
