// Guards of the workspace against stored data and misuse: guide angles of
// any size, the value types registered for queued signals, a refused second
// transaction, and every layer kind reaching the plain visit.

#include "DocTestSupport.h"
#include "WorkSpaceFakes.h"

#include "datastorage/ChannelSet.h"
#include "datastorage/Point.h"
#include "document/model/LayerVisitor.h"
#include "document/layers/ShapesLayer.h"
#include "document/layers/TextLayer.h"
#include "document/layers/TextOnPathLayer.h"
#include "document/model/WorkSpace.h"

#include <QMetaType>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Zelto;
using namespace Zelto::Document;
using DocTest::MessageCapture;

namespace {

class WorkSpaceGuards : public ::testing::Test
{
protected:
    WorkSpaceGuards() : ws(3, true, std::make_unique<DocTest::FakeRenderer>())
    {
        snapshots_t snaps;
        snaps.list.push_back({DocTest::makeDocument(64, 64), QString()});
        ws.open(snaps, QStringLiteral("Doc"), true);
    }

    void storeGuides(const QString& text)
    {
        ws.TransactionBegin(QStringLiteral("raw"), QString(), Busy::Light);
        (*ws.metaDataSectionForWrite("/ZELTO"))->setValue("Guidelines", text);
        ws.TransactionCommit();
    }

    WorkSpace ws;
};

} // namespace

TEST_F(WorkSpaceGuards, GuideAnglesOfAnySizeAreReadInOneStep)
{
    // Angles that repeated steps of 360 would never finish (or take
    // centuries for) are brought into range at once; angles that are not
    // finite numbers are refused with a message. 295147905179353546752 is
    // 72 more than a multiple of 360 and exact as a double.
    struct Case
    {
        const char* stored;
        double angle; // NaN: refused
    };
    const double refused = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"270", -90},
        {"-540", -180},
        {"540", 180},
        {"360", 0},
        {"-720.5", -0.5},
        {"295147905179353546752", 72},
        {"-295147905179353546752", -72},
        {"1e300", 0},
        {"-1e300", 0},
        {"inf", refused},
        {"-inf", refused},
        {"nan", refused},
    };
    for (const Case& c : cases) {
        storeGuides(QStringLiteral("1:2:%1;3:4:5;").arg(QLatin1String(c.stored)));
        MessageCapture log;
        std::vector<Guide> back;
        ws.readGuides(back);
        if (std::isnan(c.angle)) {
            EXPECT_EQ(back, (std::vector<Guide>{Guide{3, 4, 5}})) << c.stored;
            EXPECT_TRUE(log.contains(QStringLiteral("angle is not a finite number"))) << c.stored;
            continue;
        }
        ASSERT_EQ(back.size(), 2u) << c.stored;
        EXPECT_TRUE(log.texts().isEmpty()) << c.stored;
        EXPECT_EQ(back[0].angle, float(c.angle)) << c.stored;
        EXPECT_EQ(back[1], (Guide{3, 4, 5})) << c.stored;
    }
}

TEST_F(WorkSpaceGuards, GuidePositionsThatAreNotFiniteAreSkipped)
{
    struct Case
    {
        const char* stored;
        bool kept;
        double x, y;
    } cases[] = {
        {"inf:2:30", false, 0, 0},
        {"1:-inf:30", false, 0, 0},
        {"nan:2:30", false, 0, 0},
        {"1:nan:30", false, 0, 0},
        {"1e308:-1e308:30", true, 1e308, -1e308},
        {"-0.5:4096:30", true, -0.5, 4096},
    };
    for (const Case& c : cases) {
        storeGuides(QStringLiteral("%1;3:4:5;").arg(QLatin1String(c.stored)));
        MessageCapture log;
        std::vector<Guide> back;
        ws.readGuides(back);
        if (!c.kept) {
            EXPECT_EQ(back, (std::vector<Guide>{Guide{3, 4, 5}})) << c.stored;
            EXPECT_TRUE(log.contains(QStringLiteral("its position is not a finite number"))) << c.stored;
            continue;
        }
        EXPECT_EQ(back, (std::vector<Guide>{Guide{c.x, c.y, 30}, Guide{3, 4, 5}})) << c.stored;
        EXPECT_TRUE(log.texts().isEmpty()) << c.stored;
    }
}

TEST_F(WorkSpaceGuards, ValueTypesAreRegisteredForQueuedSignals)
{
    const char* const names[] = {"Zelto::IPoint",
                                 "Zelto::DataStorage::ChannelSet",
                                 "Zelto::Document::MetaData",
                                 "Zelto::Document::MetaDataSection",
                                 "Zelto::Document::VariantDataHolder::ptr_t",
                                 "Zelto::Document::LayerGroup",
                                 "Zelto::Document::AdjustLayer",
                                 "Zelto::Document::RasterLayer",
                                 "Zelto::Document::ShapesLayer",
                                 "Zelto::Document::TextLayer",
                                 "Zelto::Document::TextOnPathLayer",
                                 "Zelto::Document::DocumentData",
                                 "Zelto::Document::DocumentData::ptr_t",
                                 "Zelto::Document::LayerCombiner"};
    for (const char* name : names) {
        const int id = QMetaType::type(name);
        ASSERT_NE(id, int(QMetaType::UnknownType)) << name;
        // A null source makes a default object.
        void* made = QMetaType::create(id, nullptr);
        EXPECT_NE(made, nullptr) << name;
        QMetaType::destroy(id, made);
    }
    // The values travel whole.
    const QVariant point = QVariant::fromValue(IPoint{-3, 7});
    EXPECT_EQ(QMetaType::typeName(point.userType()), QByteArray("Zelto::IPoint"));
    EXPECT_EQ(point.value<IPoint>(), (IPoint{-3, 7}));
    const QVariant set = QVariant::fromValue(DataStorage::ChannelSet{0x201C});
    EXPECT_EQ(set.value<DataStorage::ChannelSet>().mask, 0x201Cu);
}

TEST_F(WorkSpaceGuards, SecondTransactionBeginIsRefusedAndTheFirstGoesOn)
{
    const std::size_t steps = ws.history().root()->items.size();
    ws.TransactionBegin(QStringLiteral("First"), QString(), Busy::Light);
    MessageCapture log;
    // Refused with a message, in every build: no assertion ends the program.
    ws.TransactionBegin(QStringLiteral("Second"), QString(), Busy::Light);
    EXPECT_TRUE(log.contains(QStringLiteral("a transaction is already open; refused: Second")));
    EXPECT_TRUE(ws.inTransaction());
    ws.setGuides({Guide{1, 2, 3}});
    ws.TransactionCommit();
    EXPECT_FALSE(ws.inTransaction());
    ASSERT_EQ(ws.history().root()->items.size(), steps + 1);
    EXPECT_EQ(ws.history().root()->items.back().title, QStringLiteral("First"));
}

TEST(LayerVisitorRouting, EveryLayerKindReachesThePlainVisitAsItself)
{
    struct Recorder : LayerVisitor
    {
        Recorder() : LayerVisitor(true, true) {}
        void visitLayer(Layer* layer) override { seen.push_back(layer); }
        std::vector<Layer*> seen;
    };
    std::vector<Layer::ptr_t> layers = {makeCow<ShapesLayer>(), makeCow<TextLayer>(), makeCow<TextOnPathLayer>(),
                                        DocTest::makeRaster(4, 8, 8)};
    LayerGroup::ptr_t root = makeCow<LayerGroup>();
    root->childrenForWrite() = layers;
    Recorder r;
    root->accept(r);
    ASSERT_EQ(r.seen.size(), layers.size() + 1);
    EXPECT_EQ(r.seen[0], static_cast<Layer*>(root.get()));
    for (std::size_t i = 0; i < layers.size(); ++i) {
        EXPECT_EQ(r.seen[i + 1], layers[i].get()) << i;
        EXPECT_EQ(r.seen[i + 1]->type(), layers[i]->type()) << i;
    }
}
