// Copy-on-write holders of document objects and the metadata tree.

#include "DocTestSupport.h"

#include "document/model/DocumentData.h"
#include "document/model/MetaData.h"
#include "document/model/WorkSpace.h"
#include "kernel/Settings.h"
#include "kernel/SettingsGroup.h"

#include <gtest/gtest.h>

using namespace Zelto;
using namespace Zelto::Document;
using DocTest::MessageCapture;

namespace {

// Counts clones so that a test can tell whether detach copied.
class Counted : public Scriptable
{
public:
    static int clones;
    int value = 0;
    int saved = 0;
    Counted() = default;
    Counted(const Counted& o) : Scriptable(o), value(o.value) {}
    Scriptable* clone() const override
    {
        ++clones;
        return new Counted(*this);
    }
    void saveParams(SettingsGroupRW& group) override
    {
        ++saved;
        group.setValue(QStringLiteral("Value"), value);
    }
};
int Counted::clones = 0;

TEST(CowPtr, DetachClonesOnlyASharedObject)
{
    Counted::clones = 0;
    CowPtr<Counted> empty;
    empty.detach();
    EXPECT_TRUE(empty.isNull());

    CowPtr<Counted> alone = makeCow<Counted>();
    Counted* before = alone.get();
    alone.detach();
    EXPECT_EQ(alone.get(), before);
    EXPECT_EQ(Counted::clones, 0);

    CowPtr<Counted> other = alone;
    ASSERT_EQ(alone->refCount(), 2u);
    alone.detach();
    EXPECT_EQ(Counted::clones, 1);
    EXPECT_NE(alone.get(), other.get());
    EXPECT_EQ(alone->refCount(), 1u);
    EXPECT_EQ(other->refCount(), 1u);
    EXPECT_NE(alone->tag(), other->tag());

    alone->value = 7;
    EXPECT_EQ(other->value, 0);
}

TEST(CowPtr, CopyKeepsParentAndNameButNotReferences)
{
    QObject parent;
    CowPtr<Counted> source = makeCow<Counted>();
    source->setParent(&parent);
    source->setObjectName(QStringLiteral("Source"));
    Counted copy(*source);
    EXPECT_EQ(copy.parent(), &parent);
    EXPECT_EQ(copy.objectName(), QStringLiteral("Source"));
    EXPECT_EQ(copy.refCount(), 0u);
    EXPECT_NE(copy.tag(), source->tag());
    copy.setParent(nullptr);
    source->setParent(nullptr);
}

TEST(CowPtr, DocumentObjectsOfferNoPanelAndKeepSettingsUntouched)
{
    std::vector<CowPtr<Scriptable>> objects{makeCow<DocumentData>(), makeCow<LayerGroup>(), makeCow<RasterLayer>(),
                                            makeCow<MetaData>()};
    SettingsMap store;
    SettingsGroupRW group(&store, QStringLiteral("G"));
    for (auto& o : objects) {
        EXPECT_EQ(o->createAutomationUI(o.get()), nullptr) << o->objectName().toStdString();
        o->saveParams(group);
        o->loadParams(group);
    }
    EXPECT_FALSE(store.hasKeys());
}

TEST(CowPtr, SendCommandReportsOnlyWhileRecording)
{
    CowPtr<Counted> owner = makeCow<Counted>();
    BaseAutomationUI panel;
    int emitted = 0;
    QObject::connect(&panel, QOverload<const char*, WorkSpace*, SettingsGroupRO*>::of(&BaseAutomationUI::WriteCommand),
                     [&](const char*, WorkSpace*, SettingsGroupRO* params) {
                         ++emitted;
                         EXPECT_EQ(params->value(QStringLiteral("Value")).toInt(), 0);
                     });
    panel.SendCommand(owner.get(), "Tag", nullptr);
    EXPECT_EQ(owner->saved, 0);
    EXPECT_EQ(emitted, 0);

    panel.recording = true;
    panel.SendCommand(owner.get(), "Tag", nullptr);
    EXPECT_EQ(owner->saved, 1);
    EXPECT_EQ(emitted, 1);
}

// --- Metadata paths -----------------------------------------------------------

TEST(MetaDataPaths, RootForEmptyPathsAndTheSameSectionForTrimmedSpellings)
{
    MetaData md;
    for (const char* p : {static_cast<const char*>(nullptr), "", " / /", "\t/"})
        EXPECT_EQ(md.section(p).get(), md.root().get()) << (p ? p : "(null)");

    MetaDataSection::ptr_t* created = md.sectionForWrite("/STD");
    ASSERT_TRUE(created && *created);
    const MetaDataSection* std = created->get();
    for (const char* p : {"/STD", "STD", "std/", "  /STD/ ", "\tSTD\n"})
        EXPECT_EQ(md.section(p).get(), std) << p;

    MessageCapture capture;
    EXPECT_FALSE(md.removeSection(" / "));
    EXPECT_TRUE(capture.messages().empty());
}

TEST(MetaDataPaths, SectionForWriteCreatesEachLevelWithItsSpelling)
{
    MetaData md;
    MetaDataSection::ptr_t* tool = md.sectionForWrite("/TMP/ToolFilter");
    ASSERT_TRUE(tool && *tool);
    EXPECT_EQ((*tool)->path(), QByteArray("/TMP/ToolFilter"));
    EXPECT_EQ((*tool)->name(), QByteArray("ToolFilter"));
    const MetaDataSection::ptr_t& tmp = md.section("tmp");
    ASSERT_TRUE(tmp);
    EXPECT_EQ(tmp->path(), QByteArray("/TMP"));
    EXPECT_EQ(tmp->name(), QByteArray("TMP"));
    ASSERT_EQ(tmp->subsections().size(), 1u);

    EXPECT_TRUE(md.removeSection("/TMP/ToolFilter"));
    EXPECT_TRUE(md.section("/TMP"));
    EXPECT_TRUE(md.section("/TMP")->isEmpty());
    EXPECT_FALSE(md.removeSection("/TMP/ToolFilter"));
}

TEST(MetaDataPaths, InvalidPathsAreReportedAndAnsweredWithNothing)
{
    MetaData md;
    MessageCapture capture;
    EXPECT_EQ(md.sectionForWrite("NEW//second"), nullptr);
    const auto messages = capture.messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].type, QtCriticalMsg);
    EXPECT_EQ(messages[0].category, QStringLiteral("lib.doc"));
    EXPECT_EQ(messages[0].text, QStringLiteral("Invalid section path /second"));
    EXPECT_EQ(messages[1].text, QStringLiteral("Invalid subsection path: NEW//second"));
    // The section before the faulty component stays.
    EXPECT_TRUE(md.section("NEW"));

    capture.clear();
    EXPECT_FALSE(md.section("NEW//second"));
    EXPECT_TRUE(capture.contains(QStringLiteral("Invalid section path /second")));
    capture.clear();
    EXPECT_FALSE(md.section("/missing/deeper"));
    EXPECT_TRUE(capture.messages().empty());
    EXPECT_FALSE(md.removeSection("NEW//x"));
    EXPECT_TRUE(capture.contains(QStringLiteral("Invalid section path /x")));
}

TEST(MetaDataPaths, LengthLimitIs4095Bytes)
{
    struct Case
    {
        int length;
        bool valid;
    };
    for (const Case& c : {Case{4095, true}, Case{4096, false}}) {
        MetaData md;
        MessageCapture capture;
        const QByteArray name(c.length, 'a');
        MetaDataSection::ptr_t* s = md.sectionForWrite(name.constData());
        EXPECT_EQ(s != nullptr, c.valid) << c.length;
        EXPECT_EQ(bool(md.section(name.constData())), c.valid) << c.length;
        EXPECT_EQ(capture.messages().empty(), c.valid) << c.length;
        // The limit holds for the whole trimmed path too ("A/" + rest).
        const QByteArray nested = "/A/" + name.left(c.length - 2);
        EXPECT_EQ(md.sectionForWrite(nested.constData()) != nullptr, c.valid) << c.length;
    }
}

TEST(MetaDataEntries, KeysCompareWithoutCaseAndKeepTheirPlace)
{
    MetaDataSection s;
    EXPECT_FALSE(s.setValue("Author", QStringLiteral("A")));
    EXPECT_FALSE(s.setValue("Copyright", QStringLiteral("C")));
    EXPECT_TRUE(s.setValue("author", QStringLiteral("B")));
    ASSERT_EQ(s.entries().size(), 2u);
    EXPECT_EQ(s.entries()[0].key, QByteArray("Author"));
    EXPECT_EQ(s.entries()[0].value.toString(), QStringLiteral("B"));
    EXPECT_TRUE(s.contains("AUTHOR"));
    ASSERT_NE(s.find("copyRIGHT"), nullptr);
    EXPECT_FALSE(s.value("missing").isValid());
    EXPECT_FALSE(s.remove("missing"));
    EXPECT_TRUE(s.remove("AUTHOR"));
    EXPECT_EQ(s.entries().size(), 1u);
}

TEST(MetaDataCow, ChangingACopyLeavesTheSourceAndSharesOffPathSections)
{
    MetaData::ptr_t a = makeCow<MetaData>();
    (*a->sectionForWrite("/STD"))->setValue("Author", QStringLiteral("first"));
    (*a->sectionForWrite("/ZELTO"))->setValue("Guidelines", QStringLiteral("1:2:0;"));

    MetaData::ptr_t b = a;
    b.detach();
    (*b->sectionForWrite("/STD"))->setValue("Author", QStringLiteral("second"));

    EXPECT_EQ(a->section("/STD")->value("Author").toString(), QStringLiteral("first"));
    EXPECT_EQ(b->section("/STD")->value("Author").toString(), QStringLiteral("second"));
    EXPECT_NE(a->section("/STD").get(), b->section("/STD").get());
    EXPECT_EQ(a->section("/ZELTO").get(), b->section("/ZELTO").get());

    b->removeSection("/ZELTO");
    EXPECT_TRUE(a->section("/ZELTO"));
}

class FlagHolder : public VariantDataHolder
{
public:
    FlagHolder() = default;
    FlagHolder(const FlagHolder& o) : VariantDataHolder(o), flag(o.flag) {}
    int flag = 0;
};

TEST(MetaDataHolders, GetOrCreateCopiesASharedHolder)
{
    MetaData::ptr_t a = makeCow<MetaData>();
    MetaDataSection::ptr_t* s = a->sectionForWrite("/TMP/ToolFilter");
    RefPtr<FlagHolder> created = (*s)->holderForWrite<FlagHolder>("haveResult");
    ASSERT_TRUE(created);
    created->flag = 1;

    MetaData::ptr_t b = a;
    b.detach();
    RefPtr<FlagHolder> copy = (*b->sectionForWrite("/TMP/ToolFilter"))->holderForWrite<FlagHolder>("haveResult");
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), created.get());
    copy->flag = 2;
    const auto readBack = [](const MetaData::ptr_t& md) {
        return static_cast<FlagHolder*>(
                   VariantDataHolder::fromVariant(md->section("/TMP/ToolFilter")->value("haveResult")).get())
            ->flag;
    };
    EXPECT_EQ(readBack(a), 1);
    EXPECT_EQ(readBack(b), 2);
}

TEST(MetaDataHolders, AnotherTypeReadsAsNullHolder)
{
    EXPECT_FALSE(VariantDataHolder::fromVariant(QVariant(5)));
    EXPECT_FALSE(VariantDataHolder::fromVariant(QVariant()));
    MetaDataSection s;
    s.setValue("Select", QStringLiteral("text"));
    EXPECT_FALSE(s.holderForWrite<FlagHolder>("Select"));
    EXPECT_EQ(QMetaType::type("Zelto::Document::VariantDataHolder::ptr_t"), VariantDataHolder::metaTypeId());
}

TEST(MetaDataHolders, NotFoundAnswersCannotBeWrittenThrough)
{
    // Failed write lookups answer no holder at all, so no caller can plant
    // an object in a process-wide "null" that later lookups would return.
    MetaData md;
    MessageCapture capture;
    EXPECT_EQ(md.sectionForWrite("a//b"), nullptr);
    DocumentData doc;
    EXPECT_EQ(doc.metaDataSectionForWrite("/STD"), nullptr);
    EXPECT_FALSE(doc.metaDataSection("/STD"));
    EXPECT_EQ(doc.rootForWrite()->findLayerForWrite(42), nullptr);
    EXPECT_EQ(doc.findLayer(42), nullptr);
    EXPECT_EQ(doc.findExtraChannel(3, false), nullptr);
}

} // namespace

TEST(MetaDataHolders, WritingThroughACopiedVersionLeavesTheOldOneAlone)
{
    // No reference to the holder is kept outside the values: only the two
    // versions' copies of the value share it.
    MetaData::ptr_t a = makeCow<MetaData>();
    (*a->sectionForWrite("/TMP/ToolFilter"))->holderForWrite<FlagHolder>("haveResult")->flag = 1;
    MetaData::ptr_t b = a;
    b.detach();
    (*b->sectionForWrite("/TMP/ToolFilter"))->holderForWrite<FlagHolder>("haveResult")->flag = 2;
    const auto readBack = [](const MetaData::ptr_t& md) {
        return static_cast<FlagHolder*>(
                   VariantDataHolder::fromVariant(md->section("/TMP/ToolFilter")->value("haveResult")).get())
            ->flag;
    };
    EXPECT_EQ(1, readBack(a));
    EXPECT_EQ(2, readBack(b));
}
