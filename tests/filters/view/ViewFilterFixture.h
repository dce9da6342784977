#pragma once
// A tool filter on an image window over a real workspace: the window as the
// filters' view, a recording palette, the effect window's Before and Show
// strokes buttons, and the filters' test seams.

#include "dataview/ViewFixture.h"

#include "filters/FilterFakes.h"
#include "filters/tools/ToolFilter.h"

#include "document/model/WorkSpace.h"
#include "gpu/Decoration.h"
#include "gpu/FastViewport.h"

#include <QAction>
#include <QPushButton>

#include <cmath>
#include <memory>
#include <vector>

namespace Zelto {
namespace Document {
namespace Filters {
namespace Test {

// The image window as the filters see it.
class WindowView : public FilterView
{
public:
    explicit WindowView(DataView::ImageWindow* w) : window(w) {}
    QWidget* widget() override { return window; }
    void setProgressWidget(QWidget* w, int delayMs) override { window->SetProgressWidget(w, delayMs); }
    void setTool(QObject* tool) override { window->SetTool(dynamic_cast<DataView::AbstractTool*>(tool)); }
    void setOverlayVisible(DataStorage::DataPyramid* p, bool show) override { overlayShown[p] = show; }
    DataView::ImageWindow* window;
    std::map<DataStorage::DataPyramid*, bool> overlayShown;
};

class Palette : public ToolPaletteHost
{
public:
    QObject* object() override { return &owner; }
    void addToolAction(QAction* a) override { actions.push_back(a); }
    void addSeparator() override { actions.push_back(nullptr); }
    bool endsWithSeparator() const override { return actions.empty() || !actions.back(); }
    void setEnabled(bool) override {}
    // Tool ids in palette order (0 for a separator).
    std::vector<int> ids() const
    {
        std::vector<int> out;
        for (QAction* a : actions)
            out.push_back(a ? a->data().toInt() : 0);
        return out;
    }
    QObject owner;
    std::vector<QAction*> actions;
};

// F: the effect under test, built with layer id 1.
template <class F>
class ViewFilterTest : public DataView::Test::WindowTest
{
protected:
    void SetUp() override
    {
        imageWidth = docWidth;
        imageHeight = docHeight;
        WindowTest::SetUp();
        window->SetImagePivotZoom({docWidth / 2.0, docHeight / 2.0}, 1.0);
        DataView::Test::settle();
        ws = makeWorkSpace(docWidth, docHeight);
        view.reset(new WindowView(window.get()));
        before.reset(new QPushButton);
        showStroke.reset(new QPushButton);
        for (QPushButton* b : {before.get(), showStroke.get()}) {
            b->setCheckable(true);
            b->setChecked(true);
        }
        host.btnBefore = before.get();
        host.btnShowStroke = showStroke.get();
        filter = makeFilter();
        filter->setHost(&host);
        filter->setView(view.get());
        ws->SetFilter(filter.get());
        filter->BuildToolPalette(&palette);
        filter->AttachView();
        DataView::Test::settle();
    }
    void TearDown() override
    {
        filter->DetachView();
        filter->Deactivate();
        ws->SetFilter(nullptr);
        WindowTest::TearDown();
    }
    virtual RefPtr<F> makeFilter() = 0;

    void select(std::uint32_t id)
    {
        QAction* a = filter->toolActionById(id);
        ASSERT_TRUE(a);
        a->setChecked(true);
        filter->OnToolPaletteTriggered(a);
        DataView::Test::settle();
    }
    QPoint viewOf(double x, double y) const
    {
        const DataView::DPoint v = window->ImageToViewport({x, y});
        return QPoint(int(std::lround(v.x)), int(std::lround(v.y)));
    }
    void click(const QPoint& v, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        moveTo(v);
        press(v, Qt::LeftButton, m);
        release(v, Qt::LeftButton, m);
        DataView::Test::settle();
    }
    // Decorations on the window's viewport that live inside the filter object.
    int filterDecorationsOnTheViewport() const
    {
        const char* begin = reinterpret_cast<const char*>(filter.get());
        int n = 0;
        for (const GPU::Decoration* d : window->GetMasterViewport()->Decorations()) {
            const char* at = reinterpret_cast<const char*>(d);
            n += at >= begin && at < begin + sizeof(F);
        }
        return n;
    }
    // The filter's one decoration leaves the viewport when the filter
    // detaches (it outlives its view at every close and effect switch) and
    // comes back when it attaches again.
    void expectDetachingTakesTheDecorationOff()
    {
        EXPECT_EQ(1, filterDecorationsOnTheViewport());
        filter->DetachView();
        EXPECT_EQ(0, filterDecorationsOnTheViewport());
        filter->AttachView();
        EXPECT_EQ(1, filterDecorationsOnTheViewport());
    }
    // Undo as the workspace of a shown window reports it (document changed).
    void undo()
    {
        ws->Undo();
        filter->OnWorkSpaceChanges(0x10);
    }
    int undoSteps()
    {
        int n = 0;
        while (ws->canUndo() && n < 50) {
            ws->Undo();
            ++n;
        }
        return n;
    }

    int docWidth = 800, docHeight = 600;
    SeamsScope seams;
    std::unique_ptr<WorkSpace> ws;
    std::unique_ptr<WindowView> view;
    std::unique_ptr<QPushButton> before, showStroke;
    FilterHostUi host;
    Palette palette;
    RefPtr<F> filter;
};

} // namespace Test
} // namespace Filters
} // namespace Document
} // namespace Zelto
