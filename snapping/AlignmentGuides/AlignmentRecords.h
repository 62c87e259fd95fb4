// The alignment-guide records: what the moving object lines up with, how
// near that target lies (to keep only the nearest of a list) and what each
// draws. Records are made by the search and shared by the lists that hold
// them; all coordinates are in the active drawing plane's document units.
#pragma once

#include <cstdint>
#include <set>
#include <utility>

#include "DocEngine/DrawTypes.h"
#include "DocEngine/WNodeHandle.h"
#include "ToolBase/CSnapTip.h"
#include "snapping/AlignmentGuides/AlignmentFeedback.h"

class IDrawViewComponent;

// What one draw pass of the guides shares, process-wide (only the interface
// thread snaps and draws).
struct AlignmentDrawState {
    // Where the next label stands; the object snap puts it at the cursor.
    POINT labelAnchor{};
    std::set<QvoString> drawnLabels;
    std::set<std::pair<std::pair<long, long>, std::pair<long, long>>> drawnSpacingDimensions;
    std::set<std::uint64_t> outlinedMarginTargets;
    // Maps the records' plane coordinates to the document.
    MATRIX planeMatrix;
};
AlignmentDrawState& GetAlignmentDrawState();

class CAlignmentSnap {
public:
    CAlignmentSnap(std::uint64_t target, const RECT& targetRect) : target(target), targetRect(targetRect) {}
    virtual ~CAlignmentSnap() = default;
    // How far the target lies from the moving rectangle along the guide.
    virtual std::int32_t GetDistance(const RECT& moving) = 0;
    virtual void OnChosen() {}
    virtual void Draw(Transient::ISurface* surface, const RECT& moving, int x, int y) = 0;

    std::uint64_t target;  // the neighbour's identity
    RECT targetRect;       // its box; empty for a guideline
};

class CAlignmentSnapEdge : public CAlignmentSnap {
public:
    using CAlignmentSnap::CAlignmentSnap;
};

// An edge or centre line on the same vertical line as the target's.
class CAlignmentSnapEdgeV : public CAlignmentSnapEdge {
public:
    using CAlignmentSnapEdge::CAlignmentSnapEdge;
    std::int32_t GetDistance(const RECT& moving) override;
    void Draw(Transient::ISurface* surface, const RECT& moving, int x, int y) override;
};

// The same on a horizontal line.
class CAlignmentSnapEdgeH : public CAlignmentSnapEdge {
public:
    using CAlignmentSnapEdge::CAlignmentSnapEdge;
    std::int32_t GetDistance(const RECT& moving) override;
    void Draw(Transient::ISurface* surface, const RECT& moving, int x, int y) override;
};

// The moving rectangle a margin's distance beside (or inside) the target.
class CAlignmentSnapMargin : public CAlignmentSnapEdge {
public:
    CAlignmentSnapMargin(std::uint64_t target, const RECT& targetRect, std::int32_t margin, std::int32_t listKind,
                         bool outside)
        : CAlignmentSnapEdge(target, targetRect), margin(margin), listKind(listKind), outside(outside) {}
    std::int32_t GetDistance(const RECT& moving) override;
    // A new pass outlines each margin target again, once.
    void OnChosen() override;
    void Draw(Transient::ISurface* surface, const RECT& moving, int x, int y) override;

    std::int32_t margin;
    std::int32_t listKind;  // 0 to 5
    bool outside;
};

// As wide (list 6) or as high (list 7) as the target.
class CAlignmentSnapSize : public CAlignmentSnapEdge {
public:
    CAlignmentSnapSize(std::uint64_t target, const RECT& targetRect, IDrawViewComponent* view, std::int32_t listKind)
        : CAlignmentSnapEdge(target, targetRect), view(view), listKind(listKind) {}
    std::int32_t GetDistance(const RECT&) override { return 0; }
    void Draw(Transient::ISurface* surface, const RECT& moving, int x, int y) override;

    IDrawViewComponent* view;
    std::int32_t listKind;
    CSnapTip tip;
};

// Turned as the target is.
class CAlignmentSnapRotation : public CAlignmentSnap {
public:
    CAlignmentSnapRotation(std::uint64_t target, const RECT& targetRect, IDrawViewComponent* view, double angle)
        : CAlignmentSnap(target, targetRect), view(view), angle(angle) {}
    std::int32_t GetDistance(const RECT&) override { return 0; }
    void Draw(Transient::ISurface* surface, const RECT& moving, int x, int y) override;

    IDrawViewComponent* view;
    double angle;  // radians
    CSnapTip tip;
};

// An edge on a guideline. The guideline is held by its checked handle, so a
// guideline an undo took away draws nothing.
class CAlignmentSnapGuideline : public CAlignmentSnap {
public:
    explicit CAlignmentSnapGuideline(const WNodeHandle& guideline)
        : CAlignmentSnap(guideline.GetId(), RECT{}), guideline(guideline) {}
    std::int32_t GetDistance(const RECT&) override { return 0; }
    void Draw(Transient::ISurface* surface, const RECT& moving, int x, int y) override;

    WNodeHandle guideline;
};

// Centred between two neighbours: kind 0 between a left (A) and a right (B)
// one, kind 4 between a lower (A) and an upper (B) one.
class CAlignmentSnapIntelligentCenter : public CAlignmentSnapEdge {
public:
    CAlignmentSnapIntelligentCenter(std::uint64_t target, const RECT& targetRect, IDrawViewComponent* view,
                                    std::int32_t kind, const RECT& a, const RECT& b)
        : CAlignmentSnapEdge(target, targetRect), view(view), kind(kind), neighbourA(a), neighbourB(b) {}
    std::int32_t GetDistance(const RECT&) override { return 0; }
    void Draw(Transient::ISurface* surface, const RECT& moving, int x, int y) override;

    IDrawViewComponent* view;
    std::int32_t kind;
    RECT neighbourA, neighbourB;
    CSnapTip tip;
};

// Spaced from the nearer of two neighbours as they are from each other:
// kind 0 the pair lies to the right, 1 to the left, 3 below, 4 above; A is
// right of B (kinds 0, 1) or above B (kinds 3, 4).
class CAlignmentSnapIntelligentSpace : public CAlignmentSnapEdge {
public:
    CAlignmentSnapIntelligentSpace(std::uint64_t target, const RECT& targetRect, IDrawViewComponent* view,
                                   std::int32_t kind, const RECT& a, const RECT& b)
        : CAlignmentSnapEdge(target, targetRect), view(view), kind(kind), neighbourA(a), neighbourB(b) {}
    std::int32_t GetDistance(const RECT& moving) override;
    void Draw(Transient::ISurface* surface, const RECT& moving, int x, int y) override;

    IDrawViewComponent* view;
    std::int32_t kind;
    RECT neighbourA, neighbourB;
    CSnapTip tip;
};

// The two extents GetDistance measures (y grows upwards).
std::int32_t VerticalUnionExtent(const RECT& target, const RECT& moving);
std::int32_t HorizontalUnionExtent(const RECT& target, const RECT& moving);
