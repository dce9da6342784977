// Opening: snapshots from a host image, standard metadata, naming of
// unnamed layers and checkpoints, and the history that opening fills.

#include "DocTestSupport.h"
#include "WorkSpaceFakes.h"

#include "datastorage/PixelFormat.h"
#include "document/layers/RasterLayer.h"
#include "document/model/WorkSpace.h"
#include "kernel/Settings.h"

#include <QDateTime>
#include <QLoggingCategory>

#include <gtest/gtest.h>

using namespace Zelto;
using namespace Zelto::Document;
using DataStorage::PixelPlane;
using DocTest::MessageCapture;

namespace {

OpeningEnvironment environment(SettingsMap* store, const QString& fullName)
{
    OpeningEnvironment env;
    env.settings = store;
    env.userFullName = [fullName] { return fullName; };
    return env;
}

TEST(CreateSnapshots, DefaultsWithoutSettings)
{
    snapshots_t snaps;
    PixelPlane::ptr_t plane = DocTest::makePlane(30, 20);
    Layer::ptr_t layer = createSnapshotsFromImage(snaps, 1, plane, nullptr, -1, environment(nullptr, QString()));
    ASSERT_EQ(snaps.list.size(), 1u);
    EXPECT_EQ(snaps.current, -1);
    const DocumentData::ptr_t& doc = snaps.list[0].document;
    EXPECT_TRUE(snaps.list[0].name.isEmpty());
    EXPECT_EQ(doc->format(), 0x201Cu);
    EXPECT_EQ(doc->size(), QSize(30, 20));
    EXPECT_EQ(layer->name(), QStringLiteral("Layer 1"));
    EXPECT_EQ(layer->id(), 1u);
    EXPECT_EQ(layer->channels(), 0x201Cu);
    EXPECT_TRUE(layer->combiner());
    EXPECT_EQ(doc->viewState.selectedLayers, (std::vector<std::uint32_t>{1}));
    const MetaDataSection::ptr_t& std = doc->metaDataSection("/STD");
    ASSERT_TRUE(std);
    EXPECT_EQ(std->value("XResolution").toInt(), 72);
    EXPECT_EQ(std->value("YResolution").toInt(), 72);
    EXPECT_EQ(std->value("ResolutionUnit").toInt(), 2);
    EXPECT_TRUE(std->value("CreationDate").toDateTime().isValid());
    EXPECT_FALSE(std->contains("Author")) << "no entry when both the setting and the account name are empty";
    EXPECT_FALSE(std->contains("Copyright"));
    double x, y;
    doc->resolution(x, y);
    EXPECT_EQ(x, 72.0);
    EXPECT_EQ(y, 72.0);
}

TEST(CreateSnapshots, SettingsAndAccountName)
{
    SettingsMap store;
    store.setValue(QStringLiteral("Units/ScreenResolution"), 96);
    store.setValue(QStringLiteral("UserInfo/Copyright"), QStringLiteral("(c) Someone"));
    snapshots_t snaps;
    PixelPlane::ptr_t plane = DocTest::makePlane(8, 8);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
    MessageCapture capture;
    createSnapshotsFromImage(snaps, 1, plane, nullptr, 0, environment(&store, QStringLiteral("Jane Q. Private")));
    const MetaDataSection::ptr_t& std = snaps.list[0].document->metaDataSection("/STD");
    EXPECT_EQ(std->value("Author").toString(), QStringLiteral("Jane Q. Private"));
    EXPECT_EQ(std->value("Copyright").toString(), QStringLiteral("(c) Someone"));
    EXPECT_EQ(std->value("XResolution").toInt(), 96);
    for (const QString& text : capture.texts())
        EXPECT_FALSE(text.contains(QStringLiteral("Jane"))) << "the account name reached a log: " << text.toStdString();

    // Open the version too: the name stays out of every message.
    WorkSpace ws(3, true);
    ws.open(snaps, QStringLiteral("t"), true);
    for (const QString& text : capture.texts())
        EXPECT_FALSE(text.contains(QStringLiteral("Jane"))) << text.toStdString();
    QLoggingCategory::setFilterRules(QString());

    store.setValue(QStringLiteral("UserInfo/Author"), QStringLiteral("Set Author"));
    snapshots_t again;
    PixelPlane::ptr_t plane2 = DocTest::makePlane(8, 8);
    createSnapshotsFromImage(again, 1, plane2, nullptr, 150, environment(&store, QStringLiteral("Jane")));
    const MetaDataSection::ptr_t& std2 = again.list[0].document->metaDataSection("/STD");
    EXPECT_EQ(std2->value("Author").toString(), QStringLiteral("Set Author"));
    EXPECT_EQ(std2->value("XResolution").toInt(), 150);
}

TEST(CreateSnapshots, TransparencyIsAddedOnlyWhenMissing)
{
    // 16-bit RGB without transparency: a full-value channel appears.
    PixelPlane::ptr_t rgb16(new PixelPlane(0x1C, DataStorage::ElemU16, QSize(70, 70)));
    PixelPlane::ptr_t callerCopy = rgb16;
    snapshots_t snaps;
    createSnapshotsFromImage(snaps, 1, rgb16, nullptr, 72, environment(nullptr, QString()));
    ASSERT_TRUE(rgb16->hasChannel(13));
    std::uint16_t v = 0;
    EXPECT_TRUE(rgb16->channel(13)->isUniform(&v));
    EXPECT_EQ(v, 65535);
    EXPECT_EQ(snaps.list[0].document->format(), 0x201Cu);
    EXPECT_EQ(snaps.list[0].document->elementType(), DataStorage::ElemU16);
    EXPECT_FALSE(callerCopy->hasChannel(13)) << "the caller's other holder is left alone";

    PixelPlane::ptr_t withAlpha = DocTest::makePlane(10, 10, 0, 17);
    const DataStorage::DataChannel* alpha = withAlpha->channel(13);
    createSnapshotsFromImage(snaps, 1, withAlpha, nullptr, 72, environment(nullptr, QString()));
    EXPECT_EQ(withAlpha->channel(13), alpha);
    EXPECT_EQ(DocTest::pixelAt(*withAlpha, 13, 3, 3), 17);
}

TEST(CreateSnapshots, ThumbnailIsStoredTwiceWithFreshKeys)
{
    QImage thumb(512, 256, QImage::Format_ARGB32);
    thumb.fill(Qt::white);
    snapshots_t snaps;
    PixelPlane::ptr_t plane = DocTest::makePlane(8, 8);
    Layer::ptr_t layer = createSnapshotsFromImage(snaps, 1, plane, &thumb, 72, environment(nullptr, QString()));
    const DocumentData::ptr_t& doc = snaps.list[0].document;
    const QString docKey = doc->root()->thumbnailText(false);
    const QString layerKey = layer->thumbnailText(false);
    EXPECT_TRUE(docKey.startsWith(QStringLiteral("ShapeCache_")));
    EXPECT_NE(docKey, layerKey);
    EXPECT_EQ(doc->root()->thumbnails(false).first().size(), QSize(256, 128));
}

class OpeningTest : public ::testing::Test
{
protected:
    DocumentData::ptr_t version(std::vector<QString> layerNames)
    {
        DocumentData::ptr_t doc = makeCow<DocumentData>();
        doc->setSize(QSize(16, 16));
        for (const QString& n : layerNames) {
            RasterLayer::ptr_t l = DocTest::makeRaster(0, 16, 16);
            l->setName(n);
            doc->addLayer(l, 0, 0, LayerGroup::kBelow);
        }
        return doc;
    }
    WorkSpace ws{3, true};
};

TEST_F(OpeningTest, UnnamedLayersAndCheckpointsGetNumbers)
{
    snapshots_t snaps;
    DocumentData::ptr_t working =
        version({QStringLiteral("Layer 2"), QStringLiteral("Layer 7 copy"), QStringLiteral("Background"),
                 QStringLiteral("Layer x"), QString()});
    LayerGroup::ptr_t group = makeCow<LayerGroup>();
    working->addLayer(group, 0, 0, LayerGroup::kBelow);
    snaps.list = {{version({}), QStringLiteral("A 3")}, {version({}), QString()}, {working, QString()}};
    ws.open(snaps, QStringLiteral("Title"), true);
    EXPECT_EQ(snaps.list[0].name, QStringLiteral("A 3"));
    EXPECT_EQ(snaps.list[1].name, QStringLiteral("4"));
    EXPECT_TRUE(snaps.list[2].name.isEmpty());
    std::vector<QString> names;
    for (const auto& l : ws.document()->root()->children())
        names.push_back(l->name());
    // Each layer was added on top, so the list reads bottom-up.
    EXPECT_EQ(names, (std::vector<QString>{QStringLiteral("Group 1"), QStringLiteral("Layer 8"),
                                           QStringLiteral("Layer x"), QStringLiteral("Background"),
                                           QStringLiteral("Layer 7 copy"), QStringLiteral("Layer 2")}));
    EXPECT_EQ(ws.newLayerName(true), QStringLiteral("Layer 9"));
    EXPECT_EQ(ws.newLayerName(false), QStringLiteral("Group 2"));

    std::vector<QString> titles;
    for (const auto& item : ws.history().root()->items)
        titles.push_back(item.title);
    EXPECT_EQ(titles, (std::vector<QString>{QStringLiteral("A 3"), QStringLiteral("4"), QStringLiteral("Open")}));
    EXPECT_FALSE(ws.isModified());
    EXPECT_EQ(ws.title(), QStringLiteral("Title"));
    // Every version carries metadata and validated layers once opened.
    EXPECT_TRUE(ws.document()->metaData());
    EXPECT_FALSE((*ws.document()->findLayer(1))->hasFlag(LayerFlags::ContentChanged));
}

TEST_F(OpeningTest, OpeningAnnouncesAndReplacesTheHistory)
{
    std::vector<std::uint32_t> announced;
    QObject::connect(&ws, &WorkSpace::WorkSpaceChanges, [&](int c) { announced.push_back(std::uint32_t(c)); });
    snapshots_t first;
    first.list = {{version({QStringLiteral("a")}), QString()}};
    ws.open(first, QStringLiteral("one"), false);
    EXPECT_TRUE(ws.isModified()) << "not marked as saved";
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0] & 0x4015u, 0x4015u);
    ws.setUndoLevels(3);
    ws.TransactionBegin(QStringLiteral("t"), QString(), Busy::Light);
    ws.documentForWrite().detach();
    ws.TransactionCommit();
    EXPECT_EQ(ws.history().root()->items.size(), 2u);

    snapshots_t second;
    second.list = {{version({QStringLiteral("b")}), QString()}};
    ws.open(second, QStringLiteral("two"), true);
    EXPECT_EQ(ws.history().root()->items.size(), 1u);
    EXPECT_EQ(ws.history().undoLevels(), 3) << "only the undo levels carry over";

    snapshots_t none;
    ws.open(none, QStringLiteral("none"), true);
    EXPECT_FALSE(ws.document());
}

} // namespace
