// The one renderer of the drawing: views, page thumbnails, the navigator
// and the PNG, JPEG and PDF exports all draw objects through it, onto a
// cairo context whose matrix maps document units (y up) onto the target.
//
// A page's drawing is the master page's layers (in their order, under the
// page's own), then the page's layers. Hidden layers and objects are not
// drawn; non-printable ones only when asked (on screen); symbol definitions
// and grid layers never. Guidelines are drawn apart, over everything, on
// screen only.
#pragma once

#include <cairo.h>

#include <functional>

#include "Colour/ColorConverter.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/EffectRecords.h"
#include "DocEngine/RenderPath.h"
#include "DocEngine/TextLayout.h"

class CDrawlibDoc;

struct RenderOptions {
    enum class Mode {
        Wireframe,  // outlines only, in black, one device pixel wide
        Draft,      // fills and outlines, bitmaps as boxes
        Normal,     // fills, outlines, bitmaps and text
        Pattern,    // as normal, fills as a checker of their colour
    };
    Mode mode = Mode::Normal;
    bool includeNonPrintables = true;  // false for exports and thumbnails
    // Screens: outlines thinner than a device pixel are drawn one pixel wide
    // on pixel centres, so that they stay visible and crisp.
    bool thinOutlinesAsHairlines = false;
    // The document whose active view is drawn, the device being its
    // window's pixels; texts then ask the application whether they show and
    // enter their links in its URL table. Null for any other drawing.
    CDrawlibDoc* viewDocument = nullptr;
};

// The named property of a node that holds its colour context, packaged.
inline constexpr const wchar_t* kColorContextProperty = L"ColorContext";

// The document's colour context (the root's), for its display colours.
ColorContext GetModelColorContext(const CDrawModel& model);

// The page's area in document units (PageRect: where pages lie).
struct PageArea {
    double left = 0, bottom = 0, right = 0, top = 0;
};
PageArea GetPageArea(const CDrawModel& model, const WNodeHandle& page);

// The walk of a page's drawing, depth first (groups before what they hold):
// the master page's nodes (of the master layers that show on the page),
// then the page's.
class DrawingWalk {
public:
    // From `from` (a node of the page or of the master page), or from the
    // beginning when it is null or the page itself.
    DrawingWalk(const CDrawModel& model, const WNodeHandle& page, const WNodeHandle& from = WNodeHandle());
    // Null after the last node.
    const WNodeHandle& Current() const noexcept { return m_node; }
    void Next();

private:
    // From `node` on, past the master layers the page does not show.
    void SkipHiddenMasterLayers(WNodeHandle node);

    const CDrawModel& m_model;
    WNodeHandle m_page, m_master, m_node;
    int m_pageIndex;
    bool m_inMaster = false;
};

class DrawRenderer {
public:
    DrawRenderer(const CDrawModel& model, RenderOptions options);

    const RenderOptions& Options() const noexcept { return m_options; }
    const ColorConverter& Colours() const noexcept { return m_colours; }

    // True when the node of the page's drawing is drawn with these options
    // (it and every node above it are shown), with its matrix onto the page
    // (its own and those above it) in `world`.
    bool IsDrawn(const WNodeHandle& node, MATRIX* world = nullptr) const;

    // Draws one node when it is drawn (objects only: groups draw through
    // their members); true when it was an object that is drawn.
    bool DrawNode(cairo_t* cr, const WNodeHandle& node) const;
    // Draws an object's own content under its matrix onto the page.
    void DrawObject(cairo_t* cr, const NodeData& data, const MATRIX& world) const;
    // Every node of the page's drawing, then (with non-printables) the guidelines.
    void DrawPage(cairo_t* cr, const WNodeHandle& page) const;
    // The master page's guidelines across the context's clip.
    void DrawGuidelines(cairo_t* cr) const;
    // The page whose number page-number fields show (DrawPage sets it);
    // without one a field shows the number of its own page, or of the
    // active page on a master layer.
    void SetDrawnPage(const WNodeHandle& page) const { m_drawnPage = page; }

private:
    bool IsDrawn(const WNodeHandle& node, const NodeData& data, MATRIX* world) const;
    // `fillable`: the object's matrix keeps an area to fill.
    void DrawShape(cairo_t* cr, const NodeData& data, const MATRIX& world, const cairo_matrix_t& toDevice,
                   bool fillable) const;
    void DrawText(cairo_t* cr, const NodeData& data, const cairo_matrix_t& toDevice,
                  const cairo_matrix_t& objectToDevice) const;
    // For a view: false when the application says the text, grown by
    // `margin` pixels, is out of sight (asked before the text is laid out).
    // The number page-number fields show now.
    int DrawnPageNumber() const;
    bool ShowsOnScreen(const NodeData& data, const cairo_matrix_t& objectToDevice, double margin) const;
    // Inside the current path: the objects beneath the node being drawn, as
    // a wireframe lens shows them (`pixel`: a device pixel in page units).
    void DrawWireframeBeneath(cairo_t* cr, const KBN_LENS& lens, double pixel) const;
    // The objects of the drawn page beneath the node being drawn, drawn
    // again onto `cr` (its matrix maps the page onto its target), each as
    // `seen` changes it when given.
    void DrawObjectsBeneath(cairo_t* cr, const std::function<void(NodeData&)>& seen = {}) const;
    // An object inside the frames of the containers that hold it.
    void DrawInFrames(cairo_t* cr, const WNodeHandle& node, const NodeData& data, const MATRIX& world) const;
    void DrawBitmap(cairo_t* cr, const NodeData& data, const cairo_matrix_t& objectToDevice) const;
    void DrawMesh(cairo_t* cr, const NodeData& data, const cairo_matrix_t& objectToDevice) const;
    // False when the device box, grown by `margin` pixels, misses the clip.
    bool MeetsClip(cairo_t* cr, double x0, double y0, double x1, double y1, double margin) const;

    const CDrawModel& m_model;
    RenderOptions m_options;
    ColorConverter m_colours;
    // The last parent asked about: whether it is drawn, and its matrix onto
    // the page (the drawing does not change while a renderer draws it).
    struct Parent {
        WNodeHandle node;
        bool drawn = false;
        MATRIX world;
    };
    mutable Parent m_parent;
    mutable ShapePath m_path;  // reused from object to object
    mutable std::unique_ptr<TextLayout> m_text;
    // The clip's device extents, found once per context.
    mutable cairo_t* m_clipOf = nullptr;
    mutable double m_clip[4] = {};
    mutable WNodeHandle m_drawnPage;
    mutable WNodeHandle m_drawnNode;  // the node DrawNode is drawing
};
