#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <set>
#include <utility>

#include "datastorage/Rect.h"

using namespace Zelto::DataStorage;

namespace Zelto {
namespace Detail {
void PrintTo(const RectT<int>& r, std::ostream* os)
{
    *os << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}
} // namespace Detail
} // namespace Zelto

namespace {

using PixelSet = std::set<std::pair<int, int>>;

PixelSet pixelsOf(const Rect& r)
{
    PixelSet s;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            s.insert({x, y});
    return s;
}

PixelSet pixelsOf(const RectSet& set)
{
    PixelSet s;
    for (const Rect& r : set.rects)
        for (auto p : pixelsOf(r))
            s.insert(p);
    return s;
}

// Invariants every set must keep: non-empty, pairwise disjoint members and
// no two members that share a whole edge after an addition.
void expectDisjoint(const RectSet& set)
{
    for (std::size_t i = 0; i < set.rects.size(); ++i) {
        EXPECT_FALSE(set.rects[i].isEmpty());
        for (std::size_t j = i + 1; j < set.rects.size(); ++j)
            EXPECT_FALSE(set.rects[i].intersects(set.rects[j]))
                << "overlap between " << i << " and " << j;
    }
}

bool sharesWholeEdge(const Rect& a, const Rect& b)
{
    return (a.top == b.top && a.bottom == b.bottom && (a.right == b.left || a.left == b.right)) ||
           (a.left == b.left && a.right == b.right && (a.bottom == b.top || a.top == b.bottom));
}

std::vector<Rect> rects(const RectSet& s)
{
    return s.rects;
}

} // namespace

TEST(RectSetAdd, EmptyAndInvertedRectanglesChangeNothing)
{
    RectSet s;
    EXPECT_FALSE(rectsAdd(s, Rect(5, 5, 5, 10)));
    EXPECT_FALSE(rectsAdd(s, Rect(10, 10, 0, 0)));
    EXPECT_TRUE(s.isEmpty());
    EXPECT_EQ(s.bounds, Rect());
    EXPECT_FALSE(s.boundsDirty);
}

TEST(RectSetAdd, FirstRectangleIsTheBoundsSecondMarksThemDirty)
{
    RectSet s;
    EXPECT_TRUE(rectsAdd(s, Rect(0, 0, 10, 10)));
    EXPECT_EQ(s.bounds, Rect(0, 0, 10, 10));
    EXPECT_FALSE(s.boundsDirty);
    EXPECT_FALSE(rectsAdd(s, Rect(2, 2, 5, 5))); // contained
    EXPECT_TRUE(s.boundsDirty);
    EXPECT_EQ(rectsBoundingRect(s), Rect(0, 0, 10, 10));
}

struct AddCase
{
    const char* name;
    std::vector<Rect> initial;
    Rect added;
    bool changed;
    std::vector<Rect> expected; // in order
};

class RectSetAddTable : public ::testing::TestWithParam<AddCase>
{
};

TEST_P(RectSetAddTable, ResultAndOrder)
{
    const AddCase& c = GetParam();
    RectSet s;
    for (const Rect& r : c.initial)
        rectsAdd(s, r);
    EXPECT_EQ(rectsAdd(s, c.added), c.changed);
    EXPECT_EQ(rects(s), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RectSetAddTable,
    ::testing::Values(
        AddCase{"SideBySide", {{0, 0, 10, 10}}, {10, 0, 20, 10}, true, {{0, 0, 20, 10}}},
        AddCase{"Below", {{0, 0, 10, 10}}, {0, 10, 10, 20}, true, {{0, 0, 10, 20}}},
        AddCase{"CornerOnly", {{0, 0, 10, 10}}, {10, 10, 20, 20}, true, {{0, 0, 10, 10}, {10, 10, 20, 20}}},
        AddCase{"PartOfEdge", {{0, 0, 10, 10}}, {10, 5, 20, 15}, true, {{0, 0, 10, 10}, {10, 5, 20, 15}}},
        AddCase{"Swallows", {{5, 5, 10, 10}}, {0, 0, 20, 20}, true, {{0, 0, 20, 20}}},
        AddCase{"Contained", {{0, 0, 20, 20}}, {5, 5, 10, 10}, false, {{0, 0, 20, 20}}},
        AddCase{"SplitTopBandFirst",
                {{10, 10, 30, 30}},
                {0, 0, 20, 20},
                true,
                {{10, 10, 30, 30}, {0, 0, 20, 10}, {0, 10, 10, 20}}},
        AddCase{"CascadingMerge",
                {{0, 0, 10, 10}, {20, 0, 30, 10}},
                {10, 0, 20, 10},
                true,
                {{0, 0, 30, 10}}}),
    [](const ::testing::TestParamInfo<AddCase>& i) { return std::string(i.param.name); });

TEST(RectSetModel, RandomAdditionsMatchPixelSetModel)
{
    std::mt19937 rng(1234);
    std::uniform_int_distribution<int> coord(-8, 40);
    for (int round = 0; round < 300; ++round) {
        RectSet s;
        PixelSet model;
        const int n = 1 + round % 12;
        for (int i = 0; i < n; ++i) {
            int l = coord(rng), t = coord(rng);
            const Rect r(l, t, l + 1 + int(rng() % 20), t + 1 + int(rng() % 20));
            const std::size_t before = model.size();
            for (auto p : pixelsOf(r))
                model.insert(p);
            const bool changed = rectsAdd(s, r);
            // Growth of the area always means a change.
            if (model.size() != before) {
                EXPECT_TRUE(changed);
            }
            expectDisjoint(s);
            ASSERT_EQ(pixelsOf(s), model) << "round " << round << " step " << i;
        }
        const Rect b = rectsBoundingRect(s);
        for (auto p : model) {
            EXPECT_TRUE(b.containsPoint(p.first, p.second));
        }
        // Subtraction and clipping against the same model.
        const Rect cut(coord(rng), coord(rng), coord(rng) + 10, coord(rng) + 10);
        RectSet sub = rectsCopy(s);
        rectsSubtractRect(sub, cut);
        expectDisjoint(sub);
        PixelSet expectSub;
        for (auto p : model)
            if (!cut.containsPoint(p.first, p.second))
                expectSub.insert(p);
        EXPECT_EQ(pixelsOf(sub), expectSub);

        RectSet clipped = rectsCopy(s);
        rectsClip(clipped, cut);
        expectDisjoint(clipped);
        PixelSet expectClip;
        for (auto p : model)
            if (cut.containsPoint(p.first, p.second))
                expectClip.insert(p);
        EXPECT_EQ(pixelsOf(clipped), expectClip);
    }
}

TEST(RectSetModel, NoMergeablePairAfterAddingNeighbours)
{
    // A grid of unit cells added row by row collapses into full rows.
    RectSet s;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            rectsAdd(s, Rect(x, y, x + 1, y + 1));
    ASSERT_EQ(s.count(), 1);
    EXPECT_EQ(s.rects[0], Rect(0, 0, 5, 4));
    for (std::size_t i = 0; i < s.rects.size(); ++i)
        for (std::size_t j = i + 1; j < s.rects.size(); ++j)
            EXPECT_FALSE(sharesWholeEdge(s.rects[i], s.rects[j]));
}

TEST(RectSetBounds, EmptiedSetHasZeroBounds)
{
    RectSet s(Rect(0, 0, 10, 10));
    rectsSubtractRect(s, Rect(0, 0, 10, 10));
    EXPECT_TRUE(s.isEmpty());
    EXPECT_EQ(rectsBoundingRect(s), Rect());
}

TEST(RectSetClip, EmptyClipEmptiesWholeClipReversesOrder)
{
    RectSet s;
    rectsAdd(s, Rect(0, 0, 10, 10));
    rectsAdd(s, Rect(20, 20, 30, 30));
    rectsAdd(s, Rect(40, 0, 50, 10));
    RectSet all = rectsCopy(s);
    rectsClip(all, Rect(-100, -100, 100, 100));
    EXPECT_EQ(rects(all), (std::vector<Rect>{{40, 0, 50, 10}, {20, 20, 30, 30}, {0, 0, 10, 10}}));
    rectsClip(s, Rect(5, 5, 5, 5));
    EXPECT_TRUE(s.isEmpty());
    EXPECT_EQ(s.bounds, Rect());
    EXPECT_FALSE(s.boundsDirty);
}

struct SubCase
{
    const char* name;
    Rect a, b;
    std::vector<Rect> pieces;
};

class RectSubtractTable : public ::testing::TestWithParam<SubCase>
{
};

TEST_P(RectSubtractTable, Pieces)
{
    const SubCase& c = GetParam();
    Rect out[4];
    const int n = rectSubtract(c.a, c.b, out);
    EXPECT_EQ(std::vector<Rect>(out, out + n), c.pieces);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RectSubtractTable,
    ::testing::Values(SubCase{"Self", {0, 0, 10, 10}, {0, 0, 10, 10}, {}},
                      SubCase{"EmptyA", {0, 0, 0, 10}, {0, 0, 10, 10}, {}},
                      SubCase{"EmptyB", {0, 0, 10, 10}, {3, 3, 3, 3}, {}},
                      SubCase{"Disjoint", {0, 0, 10, 10}, {20, 20, 30, 30}, {{0, 0, 10, 10}}},
                      SubCase{"Covered", {2, 2, 4, 4}, {0, 0, 10, 10}, {}},
                      SubCase{"Middle",
                              {0, 0, 30, 30},
                              {10, 10, 20, 20},
                              {{0, 0, 30, 10}, {0, 10, 10, 20}, {20, 10, 30, 20}, {0, 20, 30, 30}}}),
    [](const ::testing::TestParamInfo<SubCase>& i) { return std::string(i.param.name); });

TEST(RectSetSubtract, MiddleCutReplacesInPlaceAndAppends)
{
    RectSet s;
    rectsAdd(s, Rect(100, 100, 110, 110));
    rectsAdd(s, Rect(0, 0, 30, 30));
    EXPECT_TRUE(rectsSubtractRect(s, Rect(10, 10, 20, 20)));
    EXPECT_EQ(rects(s), (std::vector<Rect>{{100, 100, 110, 110},
                                          {0, 0, 30, 10},
                                          {0, 10, 10, 20},
                                          {20, 10, 30, 20},
                                          {0, 20, 30, 30}}));
    EXPECT_TRUE(s.boundsDirty);
    EXPECT_FALSE(rectsSubtractRect(s, Rect(500, 500, 510, 510)));
}

TEST(RectSetSubtract, SetMinusItselfIsEmpty)
{
    RectSet s;
    rectsAdd(s, Rect(0, 0, 10, 10));
    rectsAdd(s, Rect(20, 0, 25, 10));
    rectsSubtract(s, s);
    EXPECT_TRUE(s.isEmpty());
    EXPECT_EQ(rectsBoundingRect(s), Rect());
}

TEST(RectSetAdjust, OneRectangleMovesItsEdgesUnchecked)
{
    RectSet s(Rect(10, 10, 20, 20));
    rectsAdjust(s, -2, -2, 2, 2);
    EXPECT_EQ(rects(s), (std::vector<Rect>{{8, 8, 22, 22}}));
    rectsAdjust(s, 20, 0, 0, 0);
    EXPECT_EQ(s.rects[0], Rect(28, 8, 22, 22)); // inverted, as asked
    EXPECT_FALSE(s.boundsDirty);
}

TEST(RectSetAdjust, GrowingTwoRectanglesCutsTheSecondAroundTheFirst)
{
    RectSet s;
    rectsAdd(s, Rect(0, 0, 10, 10));
    rectsAdd(s, Rect(12, 0, 22, 10));
    rectsAdjust(s, -2, -2, 2, 2);
    expectDisjoint(s);
    // The second is cut to its part right of the first, which then shares a
    // whole edge with the first and merges into it.
    EXPECT_EQ(rects(s), (std::vector<Rect>{{-2, -2, 24, 12}}));
    EXPECT_EQ(pixelsOf(s), [] {
        PixelSet p = pixelsOf(Rect(-2, -2, 12, 12));
        for (auto q : pixelsOf(Rect(10, -2, 24, 12)))
            p.insert(q);
        return p;
    }());
}

TEST(RectSetAdjust, ShrinkingActsOnTheOutlineOnly)
{
    RectSet s;
    rectsAdd(s, Rect(0, 0, 100, 10));   // top band
    rectsAdd(s, Rect(0, 10, 10, 20));   // left
    rectsAdd(s, Rect(40, 40, 50, 50));  // interior
    rectsAdd(s, Rect(90, 90, 100, 100)); // corner
    rectsAdjust(s, 2, 2, -2, -2);
    PixelSet p = pixelsOf(s);
    const auto interior = std::count_if(p.begin(), p.end(), [](auto q) {
        return Rect(40, 40, 50, 50).containsPoint(q.first, q.second);
    });
    EXPECT_EQ(std::size_t(interior), pixelsOf(Rect(40, 40, 50, 50)).size());
    EXPECT_FALSE(p.count({0, 0}));
    EXPECT_TRUE(p.count({2, 2}));
    EXPECT_FALSE(p.count({99, 99}));
    EXPECT_TRUE(p.count({97, 97}));
}

TEST(RectSplitAtTiles, CutsAlongTheShiftedGrid)
{
    const Rect all(-100000, -100000, 100000, 100000);
    std::vector<Rect> out;
    int count = 0;
    rectSplitAtTiles(Rect(60, 0, 70, 10), out, count, all, all, 0, 0);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(out[0], Rect(60, 0, 64, 10));
    EXPECT_EQ(out[1], Rect(64, 0, 70, 10));

    out.clear();
    count = 0;
    rectSplitAtTiles(Rect(60, 0, 70, 10), out, count, all, all, 4, 0);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(out[0], Rect(60, 0, 70, 10));
}

TEST(RectSplitAtTiles, PiecesCoverTheClippedRectangleWithinSingleCells)
{
    const Rect clip(-30, -30, 150, 120);
    const Rect grid(-1000, -1000, 1000, 1000);
    const Rect a(-70, -5, 200, 140);
    std::vector<Rect> out;
    int count = 0;
    rectSplitAtTiles(a, out, count, clip, grid, 7, -3);
    PixelSet covered;
    for (int i = 0; i < count; ++i) {
        const Rect& p = out[std::size_t(i)];
        if (p.isEmpty())
            continue;
        // Every piece lies inside one cell of the shifted grid.
        EXPECT_EQ((p.left + 7) >> 6, (p.right - 1 + 7) >> 6);
        EXPECT_EQ((p.top - 3) >> 6, (p.bottom - 1 - 3) >> 6);
        for (auto q : pixelsOf(p))
            EXPECT_TRUE(covered.insert(q).second) << "pieces overlap";
    }
    EXPECT_EQ(covered, pixelsOf(a.intersected(clip)));
}
