#pragma once
// The overlays a placing tool draws over the image (the sun's disc and
// frame, the rainbow's arc and handles, the water's horizon): on the master
// viewport of the image
// window the window layer hands in as the view's widget, hidden until the
// effect draws them, redrawn when the show-strokes button is clicked or the
// document changes, and off the viewport before the view goes.

#include "filters/tools/EffectOwnTools.h"
#include "filters/base/FilterSeams.h"
#include "filters/tools/ToolFilter.h"

#include "dataview/ImageWindow.h"
#include "document/model/WorkSpace.h"
#include "gpu/Decoration.h"
#include "gpu/FastViewport.h"

#include <QAbstractButton>
#include <QPointF>
#include <QSize>

#include <array>
#include <cstdint>
#include <initializer_list>

namespace Zelto::Document::Filters {
namespace PlacementOverlays {

// The attached view's master viewport; null without one.
inline GPU::FastViewport* viewportOf(const ToolFilter& effect)
{
    FilterView* v = effect.view();
    auto* window = v ? qobject_cast<DataView::ImageWindow*>(v->widget()) : nullptr;
    return window ? window->GetMasterViewport() : nullptr;
}

// On AttachView, after the base's: Effect::UpdateDecoration redraws them.
// Answers the workspace's document (the workspace keeps it), or null and
// attaches nothing without one.
template <class Effect, class Overlays>
const DocumentData* attach(Effect& effect, const Overlays& overlays)
{
    WorkSpace* ws = effect.workSpace();
    if (!ws || !ws->document())
        return nullptr;
    if (GPU::FastViewport* viewport = viewportOf(effect))
        for (GPU::Decoration* d : overlays) {
            d->SetVisible(false);
            if (!viewport->IsConnected(d))
                viewport->ConnectDecoration(d, 1, nullptr);
        }
    if (FilterHostUi* ui = effect.host())
        if (ui->btnShowStroke)
            QObject::connect(ui->btnShowStroke, &QAbstractButton::clicked, &effect, &Effect::UpdateDecoration,
                             Qt::UniqueConnection);
    return ws->document().get();
}

template <class Effect>
const DocumentData* attach(Effect& effect, std::initializer_list<GPU::Decoration*> overlays)
{
    return attach<Effect, std::initializer_list<GPU::Decoration*>>(effect, overlays);
}

// On DetachView, before the base's: once detached the effect no longer sees
// its view.
template <class Effect, class Overlays>
void detach(Effect& effect, const Overlays& overlays)
{
    if (GPU::FastViewport* viewport = viewportOf(effect))
        for (GPU::Decoration* d : overlays)
            if (viewport->IsConnected(d))
                viewport->DisconnectDecoration(d);
    if (FilterHostUi* ui = effect.host())
        if (ui->btnShowStroke)
            QObject::disconnect(ui->btnShowStroke, &QAbstractButton::clicked, &effect, &Effect::UpdateDecoration);
}

template <class Effect>
void detach(Effect& effect, std::initializer_list<GPU::Decoration*> overlays)
{
    detach<Effect, std::initializer_list<GPU::Decoration*>>(effect, overlays);
}

// Whether a workspace notification is the effect's to follow: a change of
// the document (flag 0x10) outside a transaction. Inside one it is none of
// the effect's business: the framework would roll back the transaction its
// owner has open.
inline bool followsWorkSpaceChange(const ToolFilter& effect, std::uint32_t flags)
{
    WorkSpace* ws = effect.workSpace();
    return (flags & 0x10u) && ws && !ws->inTransaction();
}

} // namespace PlacementOverlays

// The view side of an effect with a placing tool and overlays (Effect
// derives from PlacementFilter<Effect> through its frame; declare `friend
// Placement;` for private hooks): the overlays go on the view's viewport
// while it is attached and are redrawn as the view zooms, moves or resizes
// and as the document changes outside a transaction. Effect has
//
//   std::array<GPU::Decoration*, N> overlays()
//   void documentAttached(const DocumentData&)   after the overlays attached
//   slot UpdateDecoration()
//
// and may hide documentChanged() (default: UpdateDecoration).
template <class Effect, class Base = OwnToolsFilter<Effect>>
class PlacementFilter : public Base
{
public:
    using Placement = PlacementFilter;
    using Base::Base;

    void AttachView() override
    {
        Base::AttachView();
        if (const DocumentData* document = PlacementOverlays::attach(self(), self().overlays()))
            self().documentAttached(*document);
    }

    void DetachView() override
    {
        PlacementOverlays::detach(self(), self().overlays());
        Base::DetachView();
    }

    void OnWorkSpaceChanges(std::uint32_t flags) override
    {
        if (!PlacementOverlays::followsWorkSpaceChange(*this, flags))
            return;
        Base::OnWorkSpaceChanges(flags);
        self().documentChanged();
    }

    void ViewZoomed(double) override { self().UpdateDecoration(); }
    void ViewMoved(const QPointF&) override { self().UpdateDecoration(); }
    void ViewResized(const QSize&) override { self().UpdateDecoration(); }

protected:
    void documentChanged() { self().UpdateDecoration(); }

private:
    Effect& self() { return static_cast<Effect&>(*this); }
};

} // namespace Zelto::Document::Filters
