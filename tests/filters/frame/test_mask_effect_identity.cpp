// Each effect is named once, in its header: the class infos the window
// shows, its place in the effect table, its document key, its icon and its
// presets file all follow from that name. Here they are held against what
// the rest of the program knows independently: the effect table's row and
// the bundled resources.

#include "filters/files/EffectTable.h"
#include "filters/aurora/Aurora.h"
#include "filters/clouds/Cumulus.h"
#include "filters/fire/Fire.h"
#include "filters/frost/Frost.h"
#include "filters/ice/Ice7.h"
#include "filters/lightning/Lightning.h"
#include "filters/nightsky/NightSky.h"
#include "filters/rain/Rain.h"
#include "filters/rainbow/Rainbow.h"
#include "filters/snow/Snow.h"
#include "filters/sun/Sun.h"
#include "filters/water/Water.h"
#include "resources/Resources.h"

#include <QFile>
#include <QMetaClassInfo>
#include <QMetaObject>
#include <QString>

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <type_traits>

using namespace Zelto::Document::Filters;

namespace {

struct Identity
{
    const QMetaObject* meta;
    int effectId;
    const char* shortName;
    const char* builtInPresets;
    const MaskEffectSpec& (*table)(); // null: not a mask effect
};

template <class Effect>
Identity identityOf()
{
    Identity identity{&Effect::staticMetaObject, Effect::kEffectId, Effect::kShortName, Effect::kBuiltInPresets,
                      nullptr};
    if constexpr (std::is_base_of_v<MaskEffectShell, Effect>)
        identity.table = &Effect::effectSpec;
    return identity;
}

QString classInfo(const QMetaObject& meta, const char* name)
{
    const int index = meta.indexOfClassInfo(name);
    return index < 0 ? QString() : QString::fromLatin1(meta.classInfo(index).value());
}

const EffectInfo* effectTableRow(int id)
{
    for (const EffectInfo& e : effectTable)
        if (e.id == id)
            return &e;
    return nullptr;
}

} // namespace

TEST(EffectIdentity, NameAgreesWithTheEffectTableTheWindowAndTheResources)
{
    Zelto::Resources::registerBundles();
    const Identity effects[] = {
        identityOf<Cumulus>(), identityOf<Fire>(),      identityOf<Frost>(),   identityOf<Ice7>(),
        identityOf<NightSky>(), identityOf<Rain>(),     identityOf<Aurora>(),  identityOf<Lightning>(),
        identityOf<Rainbow>(), identityOf<Snow>(),      identityOf<Sun>(),     identityOf<Water>()};
    // Each finds its own row (by class name), so together they are the
    // whole table.
    ASSERT_EQ(std::size(effects), std::size(effectTable));
    for (const Identity& e : effects) {
        SCOPED_TRACE(e.meta->className());
        const QString name = QString::fromLatin1(e.shortName);

        const EffectInfo* row = effectTableRow(e.effectId);
        ASSERT_TRUE(row) << "no effect table row for id " << e.effectId;
        EXPECT_STREQ(row->className, e.meta->className());
        EXPECT_STREQ(row->shortName, e.shortName);

        // Only the effect's own class infos, once each.
        EXPECT_EQ(e.meta->classInfoCount() - e.meta->classInfoOffset(), 3);
        EXPECT_EQ(classInfo(*e.meta, "FilterName"), name);
        EXPECT_EQ(classInfo(*e.meta, "FilterDescription"), name + QStringLiteral("_HINT"));
        const QString icon = classInfo(*e.meta, "FilterIcon");
        EXPECT_EQ(icon, QStringLiteral(":/filter/") + name.toLower());
        EXPECT_TRUE(QFile::exists(icon)) << icon.toStdString();

        const QString presets = QString::fromLatin1(e.builtInPresets);
        EXPECT_EQ(presets, QStringLiteral(":/presets/Resources/Presets/%1.xml").arg(name.toLower()));
        EXPECT_TRUE(QFile::exists(presets)) << presets.toStdString();

        // A mask effect's table carries the same names, not copies of its
        // own.
        if (e.table) {
            const MaskEffectSpec& table = e.table();
            EXPECT_EQ(table.shortName, e.shortName);
            EXPECT_EQ(table.builtInPresets, e.builtInPresets);
        }
    }
}
