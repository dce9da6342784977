// Each mask effect is named once, in its header: the class infos the window
// shows, its place in the effect table, its document key, its icon and its
// presets file all follow from that name. Here they are held against what
// the rest of the program knows independently: the effect table's row and
// the bundled resources.

#include "filters/EffectTable.h"
#include "filters/clouds/Cumulus.h"
#include "filters/fire/Fire.h"
#include "filters/frost/Frost.h"
#include "filters/ice/Ice7.h"
#include "filters/nightsky/NightSky.h"
#include "filters/rain/Rain.h"
#include "resources/Resources.h"

#include <QFile>
#include <QMetaClassInfo>
#include <QMetaObject>
#include <QString>

#include <gtest/gtest.h>

#include <cstring>

using namespace Zelto::Document::Filters;

namespace {

struct Identity
{
    const QMetaObject* meta;
    int effectId;
    const char* shortName;
    const char* builtInPresets;
    const MaskEffectSpec& (*table)();
};

template <class Effect>
Identity identityOf()
{
    return {&Effect::staticMetaObject, Effect::kEffectId, Effect::kShortName, Effect::kBuiltInPresets,
            &Effect::effectSpec};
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

TEST(MaskEffectIdentity, NameAgreesWithTheEffectTableTheWindowAndTheResources)
{
    Zelto::Resources::registerBundles();
    const Identity effects[] = {identityOf<Cumulus>(), identityOf<Fire>(),     identityOf<Frost>(),
                                identityOf<Ice7>(),    identityOf<NightSky>(), identityOf<Rain>()};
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

        // The table carries the same names, not copies of its own.
        const MaskEffectSpec& table = e.table();
        EXPECT_EQ(table.shortName, e.shortName);
        EXPECT_EQ(table.builtInPresets, e.builtInPresets);
    }
}
