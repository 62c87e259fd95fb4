/*
 * Snaps a position to the corner or the centre of a document pixel and shows the result with a tip
 * and a disc as wide as the outline. BeginSnap decides whether snapping is on, Snap computes the
 * point and keeps it with its kind for DrawFeedback, and ResetFeedback turns both off until the
 * next BeginSnap. The tips and the disc are shared by all instances: the constructor makes them
 * when there are none, and shutdown frees them.
 */
#include "snapping/PixelSnap.h"

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <numbers>

#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "CommonUtil/Units.h"
#include "DocEngine/WAppPrefs.h"
#include "Math/Rounding.h"
#include "ResourceLib/Resources.h"
#include "ToolBase/CSnapTip.h"
#include "TransientDraw/ObjectMgr.h"
#include "Utilities/CallJournal.h"
#include "Win32/HResult.h"
#include "snapping/SnapView.h"

namespace {
struct PixelSnapShared {
    std::map<int32_t, CSnapTip> tips;
    bool showTip = false;  // the value last applied to the tips
    std::unique_ptr<PixelSnap::OutlinePreview> preview;
};
PixelSnapShared& Shared() {
    static PixelSnapShared shared;
    return shared;
}

// The disc's fill, a pale blue.
constexpr COLORREF kPreviewFill = 0x00FAEBD2;
// Points of the preview's circle.
constexpr int kCirclePoints = 48;

// Without force, an unchanged preference is skipped. New tips need force: showTip starts as false,
// so a preference of false would look already applied and the tips would never be given the
// option.
void ApplyTipOption(WAppPrefs* prefs, bool force) {
    if (!prefs) return;
    PixelSnapShared& shared = Shared();
    const bool show = prefs->GetShowSnapScreenTip();
    if (!force && show == shared.showTip) return;
    shared.showTip = show;
    for (auto& [key, tip] : shared.tips) tip.SetOption(show, 1);
}

// Converts before subtracting, so that the difference of two far-apart integer coordinates cannot
// overflow. The square is enough, as distances are only compared.
double SquaredDistance(POINT a, POINT b) {
    const double dx = double(a.x) - b.x, dy = double(a.y) - b.y;
    return dx * dx + dy * dy;
}
}  // namespace

void PixelSnap::NotifyShutdown::OnAppShuttingDown() {
    QvoUtils::JournalStep("PixelSnap::NotifyShutdown::OnAppShuttingDown");
    Shared().tips.clear();
    Shared().preview.reset();
}

PixelSnap::OutlinePreview* PixelSnap::PeekOutlinePreview() { return Shared().preview.get(); }
size_t PixelSnap::GetTipCount() { return Shared().tips.size(); }

bool PixelSnap::OutlinePreview::Display(Transient::ISurface* surface, int /*displayType*/) {
    if (!surface || GetPoints().size() < 3) return true;
    surface->SetPen(Transient::DefaultSurfaceStyle::kQZNullPen);
    surface->SetBrush(Transient::CBrushStyle(kPreviewFill));
    surface->DrawPolygon(GetPoints());
    return true;
}

PixelSnap::PixelSnap(ISnapView* view) : m_view(view) {
    PixelSnapShared& shared = Shared();
    if (!shared.tips.empty()) return;
    struct TipData {
        int32_t key;
        const wchar_t* text;
        const wchar_t* image;
    };
    // DrawFeedback looks the tips up by m_kind, so these keys must agree with the kind values; a
    // kind without a key gets no tip. Keys 15 and 16 share their text and differ in the image.
    for (const TipData& data : {TipData{13, L"8ec993b9-e50f-43ff-8a97-1c767c469c82", L"3bf05831-0de8-e9ae-4153-20f08de79856"},
                                TipData{14, L"73eb1f14-120d-4fd1-8153-4513e73ae1b7", L"d4c41505-4a8d-a798-4d52-83d1b3ab8562"},
                                TipData{15, L"da7b65d0-1d39-44d7-9b98-966f6e2fbd85", L"ab0a22ca-f44e-c08a-46d9-dac557ba9482"},
                                TipData{16, L"da7b65d0-1d39-44d7-9b98-966f6e2fbd85", L"da43ae85-7884-e89a-4a21-c223185b13d0"}})
        shared.tips[data.key].SetData(Framework::Resources::GetString(data.text), data.image);
    ApplyTipOption(view ? view->GetAppPrefs() : nullptr, true);
    shared.preview = std::make_unique<OutlinePreview>();
    // Shown only when a feedback asks for it.
    shared.preview->Show(false, false);
}

// Returns 0 in every case; the outcome is in m_enabled.
int32_t PixelSnap::BeginSnap(const RECT&, const QvoString& commandGuid) {
    m_enabled = false;
    if (!m_view || !m_view->CanSnapToPixels()) return 0;
    SnapDocumentPrefs document;
    m_enabled = m_view->GetDocumentPrefs(document) && document.snapToPixels;
    // The pixel-snap command snaps even when the document's setting is off, but the view must
    // still allow it.
    if (!m_enabled && commandGuid == kCommandGuid) m_enabled = true;
    return 0;
}

// Leaves the multiple at 0 when no outline applies. As 0 is not odd, Snap then chooses the corner
// in all modes but the nearest one, whatever the justification.
void PixelSnap::FindOutline(const SNAPFLAG& flags, double pixelWidth) {
    m_pixelMultiple = 0;
    m_outlineWidth = 0;
    SnapOutline outline;
    bool open = false;
    bool found = false;
    switch (flags.OutlineSource()) {
    case SNAPFLAG::kOutlineOfNewObjects: found = m_view->GetDefaultOutline(outline, open); break;
    case SNAPFLAG::kOutlineOfSelection: found = m_view->GetSelectionOutline(outline, open); break;
    default: return;
    }
    if (found && (outline.kind & 0xF) != 1) {
        m_outlineWidth = outline.width;
        // The width in whole pixels, at least 1: a ratio of 2.6 gives 3, and 0.3 rounds to 0 and
        // is raised to 1.
        const int k = Math::RoundHalfAway(outline.width / pixelWidth);
        m_pixelMultiple = k > 1 ? k : 1;
    }
    // An open outline counts as justification 0, whatever the outline itself says.
    if (open) m_justification = 0;
    else if (found) m_justification = outline.justification;
}

int32_t PixelSnap::Snap(POINT cursor, RECT* hint, const SNAPFLAG* flags, POINT* snapped, const POINT*,
                        const AnchorSnapProps*) {
    if (!m_view || !m_view->HasDocument()) return E_FAIL;
    m_bestDistance = std::numeric_limits<double>::max();
    // Cleared before the early returns below, so that DrawFeedback does not draw the point of an
    // earlier call.
    m_kind = kNone;
    const SNAPFLAG f = flags ? *flags : SNAPFLAG{};
    if (!m_enabled || f.Has(SNAPFLAG::kSelectedOnly)) return 1;
    const uint32_t mode = f.DragMode();
    POINT q = cursor;
    // In this mode the hint is two rectangles: the second's bottom-left is snapped.
    if (hint && mode == SNAPFLAG::kDragModeRectangles) q = {hint[1].left, hint[1].bottom};

    SnapDocumentPrefs document;
    m_view->GetDocumentPrefs(document);
    m_resolutionX = document.resolutionX;
    m_resolutionY = document.resolutionY;
    const double w = UNITConvertUnitToBase(UNIT_PIXELS, m_resolutionX, 1);
    const double h = UNITConvertUnitToBase(UNIT_PIXELS, m_resolutionY, 1);
    // A pixel without size has no grid to snap to.
    if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h)) return 1;
    using Math::RoundHalfAway;
    // The inner rounding picks the grid index and the outer one returns to whole units;
    // multiplying by the unrounded size keeps errors from adding up across the page. With w = 7.5
    // and q.x = 20, the corner is at 3 * 7.5 = 22.5, rounded to 23, and the centre at 2 * 7.5 +
    // 3.75 = 18.75, rounded to 19.
    const POINT corner{RoundHalfAway(RoundHalfAway(q.x / w) * w), RoundHalfAway(RoundHalfAway(q.y / h) * h)};
    const POINT centre{RoundHalfAway(RoundHalfAway((q.x - w / 2) / w) * w + w / 2),
                       RoundHalfAway(RoundHalfAway((q.y - h / 2) / h) * h + h / 2)};

    FindOutline(f, w);
    // Outside the nearest mode the outline decides. One 3 pixels wide reaches 1.5 pixels to each
    // side, so its edges meet the grid only from a pixel centre; one 2 pixels wide needs a corner.
    bool toCentre = false;
    if (mode == SNAPFLAG::kDragModeNearest) toCentre = SquaredDistance(centre, q) < SquaredDistance(corner, q);
    else toCentre = m_pixelMultiple % 2 == 1 && m_justification == 0 && mode != SNAPFLAG::kDragModeCorner;
    m_kind = toCentre ? kPixelCentre : kPixelCorner;
    m_point = toCentre ? centre : corner;
    m_bestDistance = SquaredDistance(m_point, q);

    // For rectangles the cursor moves by the same offset as the snapped corner: with the cursor at
    // 100 and a corner going from 130 to 128, the result is 98.
    POINT s = m_point;
    if (hint && mode == SNAPFLAG::kDragModeRectangles) s = {cursor.x + (m_point.x - q.x), cursor.y + (m_point.y - q.y)};
    if (snapped) *snapped = s;

    // Becomes 0 once the shared disc has been updated; without a disc it stays 1, although the
    // snapped point has been written.
    int32_t result = 1;
    if (OutlinePreview* preview = Shared().preview.get()) {
        const double radius = double(m_outlineWidth / 2);
        std::vector<Transient::LPoint> circle;
        circle.reserve(kCirclePoints);
        for (int i = 0; i < kCirclePoints; ++i) {
            const double angle = 2 * std::numbers::pi * i / kCirclePoints;
            circle.push_back({s.x + radius * std::cos(angle), s.y + radius * std::sin(angle)});
        }
        Transient::IObjectMgr* objects = m_view->GetTransientObjectMgr();
        // The disc is shared, so it may still be registered with another view's manager and must
        // leave that one first.
        if (objects && preview->GetManager() != objects) {
            if (Transient::IObjectMgr* previous = preview->GetManager()) previous->UnregisterObject(preview);
            objects->RegisterObject(preview);
        }
        preview->SetPoints(std::move(circle));
        preview->SetForceDirty(true);
        result = 0;
    }

    m_showPreview = false;
    // The device context is asked for last, so it is acquired only when needed and each success is
    // matched by the release below. The disc must be more than 10 device units wide; exactly 10 is
    // not enough.
    if (m_pixelMultiple > 0 && document.outlinePreview && m_view->AcquireCurrentDC()) {
        m_showPreview = m_view->LogicalToDeviceLength(m_outlineWidth) > 10.0;
        m_view->ReleaseCurrentDC();
    }
    return result;
}

QvoString& PixelSnap::GetSnapDescription(QvoString& text) {
    text = Framework::Resources::GetString(L"88ff2d18-e4f8-477a-9051-827f41d4ef73");
    return text;
}

void PixelSnap::DrawFeedback(Transient::ISurface* surface) {
    OutlinePreview* preview = Shared().preview.get();
    // A null surface is a request to hide the disc.
    if (!surface) {
        if (preview) preview->Show(false);
        return;
    }
    WAppPrefs* prefs = m_view ? m_view->GetAppPrefs() : nullptr;
    if (!prefs || !prefs->GetHighlightSnapNodes() || m_kind == kNone || !preview) return;
    // Picks up a change of the tip preference made since the last drawing.
    ApplyTipOption(prefs, false);
    const bool zoomed = m_view->IsZoomedToPixelGridThreshold();
    // The tip needs only the zoom, while the disc also needs the size test made in Snap.
    const bool show = m_showPreview && zoomed;
    if (preview->IsVisible() != show) preview->Show(show);
    const auto tip = Shared().tips.find(m_kind);
    if (zoomed && tip != Shared().tips.end()) tip->second.DrawPointFeedback(surface, m_point);
}

void PixelSnap::ResetFeedback() {
    m_enabled = false;
    m_showPreview = false;
    if (OutlinePreview* preview = Shared().preview.get()) preview->Show(false);
}

PixelSnap::PixelSnapPrefsInfo& PixelSnap::PixelSnapPrefsInfo::Instance() {
    static PixelSnapPrefsInfo info;
    return info;
}

const QvoString& PixelSnap::PixelSnapPrefsInfo::GetDescription() {
    FormatCaption(L"0ae49c14-a882-43f8-a59b-00551bc11788", kCommandGuid);
    return m_caption;
}

// The setting belongs to the active document; without one the call does nothing.
void PixelSnap::PixelSnapPrefsInfo::SetEnabled(bool enabled) {
    if (WQZDoc* document = GetActiveDocument()) document->GetDocPrefs().SetSnapToPixel(enabled);
}

// Reads as on when there is no active document.
bool PixelSnap::PixelSnapPrefsInfo::IsEnabled() {
    WQZDoc* document = GetActiveDocument();
    return document ? document->GetDocPrefs().GetSnapToPixel() : true;
}
