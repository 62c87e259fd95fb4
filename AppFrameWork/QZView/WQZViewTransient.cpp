// The view's feedback objects: one object manager per view, drawn over every
// paint's blitted pixels; the view as the objects see it; the pen override
// of the active layer's wireframe colour.
#include <algorithm>

#include "AppFrameWork/QZView/ViewImageHost.h"
#include "AppFrameWork/QZView/ViewWindowCalls.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "AppFrameWork/ViewImage/WViewImageMgr.h"
#include "Colour/ColorConverter.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/LayerWireframeColor.h"
#include "TransientDraw/ObjectMgr.h"

// Holds what the view's feedback drawing needs: the view as a drawing surface, the pen override
// and the object manager. The first two exist from the start; the manager is made on the first
// GetManager call and is given a pointer to the surface.
class WQZView::TransientParts {
public:
    explicit TransientParts(WQZView& view) : m_view(view), m_surfaceView(view), m_penOverride(view) {}
    // Detaching clears the manager's link to m_surfaceView, which dies with this object.
    ~TransientParts() {
        // Objects and holders may keep the manager beyond the view.
        if (m_manager) m_manager->DetachView();
    }

    Transient::IView& GetView() { return m_surfaceView; }
    Transient::IPenStyleOverride& GetPenOverride() { return m_penOverride; }
    const std::shared_ptr<Transient::IObjectMgr>& GetManager() {
        if (!m_manager) m_manager = Transient::IObjectMgr::CreateInstance(&m_surfaceView);
        return m_manager;
    }
    // Returns null when no manager was made yet, so a paint can ask without creating one.
    const std::shared_ptr<Transient::IObjectMgr>& PeekManager() const { return m_manager; }

private:
    class SurfaceView : public Transient::IView {
    public:
        explicit SurfaceView(WQZView& view) : m_view(view) {}
        RECT GetClientRect() const override {
            int width = 0, height = 0;
            m_view.GetClientSize(&width, &height);
            return RECT{0, 0, width, height};
        }
        bool IsDrawingBuffered() const override {
            ViewImage::WViewImageMgr* images = m_view.GetViewImageManager();
            return images && images->UsesOffScreenImage();
        }
        // Maps document to device points: x becomes (x - origin.x) * s and y becomes (origin.y -
        // y) * s, since document y grows upwards. With a scale of 2 and the origin at (10, 100),
        // the point (15, 90) lands on pixel (10, 20).
        Transient::Matrix GetCurrentDC() override {
            const WQZZoomManager& zoom = m_view.GetZoom();
            const double s = zoom.GetScale();
            const DocumentPoint o = zoom.GetOrigin();
            return Transient::Matrix{s, 0, 0, -s, -o.x * s, o.y * s};
        }
        // Null until the image host exists; callers have to check.
        RIPImage* GetTransientDC() override {
            return m_view.m_imageHost ? m_view.m_imageHost->GetWindowSurface() : nullptr;
        }
        void RequestRedraw(const RECT* deviceRect) override {
            // Only the window: the document's image stays as drawn.
            InvalidateViewWindowRect(m_view.m_window, deviceRect, false);
        }
        void ReleaseCurrentDC() override {}
        Transient::WindowMetrics GetWindowMetrics() const override { return {}; }
        // Converts the corners with one matrix and joins their pixels. A region without corners
        // gives an empty box.
        RECT GetRegionBoundingBox(const Transient::Region& region) override {
            const Transient::Matrix m = GetCurrentDC();
            RECT box{};
            for (const Transient::LPoint& corner : region.corners) {
                const POINT p = m.ToDevice(corner);
                // The right and bottom edges of a RECT are exclusive, so a corner on pixel (2, 3)
                // needs the box {2, 3, 3, 4}; without the added 1 it would be empty.
                box = Transient::Union(box, RECT{p.x, p.y, p.x + 1, p.y + 1});
            }
            return box;
        }

    private:
        WQZView& m_view;
    };

    // Both queries go through WireframeColour, so they agree on whether there is an override. The
    // colour is worked out each time and follows a change of active layer at once.
    class PenOverride : public Transient::IPenStyleOverride {
    public:
        explicit PenOverride(WQZView& view) : m_view(view) {}
        bool IsPenStyleOverridden() const override { return WireframeColour().has_value(); }
        Transient::CPenStyle GetOverridePenStyle() const override {
            const std::optional<CLR_COLORSPEC> colour = WireframeColour();
            // Callers that skip IsPenStyleOverridden still get a usable pen.
            if (!colour) return Transient::DefaultSurfaceStyle::kQZBlackPen;
            const ColorConverter converter(GetActiveColorContext());
            return Transient::CPenStyle(converter.ToDisplayColor(*colour).value_or(RGB(0, 0, 0)));
        }

    private:
        // Empty without a document, model or active layer, or when the layer has no wireframe
        // colour.
        std::optional<CLR_COLORSPEC> WireframeColour() const {
            CDrawlibDoc* document = m_view.GetDrawlibDocument();
            const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
            if (!model || !model->GetActiveLayer()) return std::nullopt;
            std::optional<CLR_COLORSPEC> colour = GetWireframeColor(*model, model->GetActiveLayer());
            // A colour the display cannot show is no override.
            if (colour && !ColorConverter(GetActiveColorContext()).ToDisplayColor(*colour)) return std::nullopt;
            return colour;
        }
        WQZView& m_view;
    };

    WQZView& m_view;
    SurfaceView m_surfaceView;
    PenOverride m_penOverride;
    // Declared last, so it is released before the surface view it was created with.
    std::shared_ptr<Transient::IObjectMgr> m_manager;
};

// Created on first use, so a view that never shows feedback carries none of this.
WQZView::TransientParts& WQZView::GetTransientParts() {
    if (!m_transientParts) m_transientParts = std::make_shared<TransientParts>(*this);
    return *m_transientParts;
}

void WQZView::GetTransientObjectMgr(std::shared_ptr<Transient::IObjectMgr>& manager) {
    manager = GetTransientParts().GetManager();
}

std::shared_ptr<Transient::IObjectMgr> WQZView::GetTransientObjectMgr() { return GetTransientParts().GetManager(); }

// The surface pairs the window's pixels with the matrix of this moment. After a scroll or zoom a
// new one has to be fetched. Null means that there are no pixels yet or that they cannot be drawn
// on.
std::shared_ptr<Transient::ISurface> WQZView::GetTransientSurface() {
    Transient::IView& view = GetTransientParts().GetView();
    RIPImage* pixels = view.GetTransientDC();
    if (!pixels) return nullptr;
    auto surface = std::make_shared<Transient::RasterSurface>(pixels, view.GetCurrentDC());
    if (!surface->IsValid()) return nullptr;
    return surface;
}

Transient::IView* WQZView::GetTransientDrawingInterface() { return &GetTransientParts().GetView(); }

Transient::IPenStyleOverride* WQZView::GetPenStyleOverride() { return &GetTransientParts().GetPenOverride(); }

// Uses the member and PeekManager rather than the creating getters, so a paint without feedback
// objects does not build the manager.
void WQZView::DrawTransientObjects(RIPImage* window) {
    if (!m_transientParts || !window) return;
    if (const auto& manager = m_transientParts->PeekManager()) manager->DrawObjects(window);
}
