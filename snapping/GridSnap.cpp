/*
 * Snaps a pointer, or a rectangle moved with it, to the nearest grid point or baseline within the
 * gravity radius. A pick starts with BeginSnap, which clears the last result and settles which of
 * the two snaps are on; Snap then keeps the nearest candidate by squared distance. CommitFeedback,
 * in the header, copies that point for DrawFeedback to show. All instances share one tip, made on
 * demand and deleted at shutdown, whose show option follows the preference.
 */
#include "snapping/GridSnap.h"

#include <cstdlib>
#include <limits>
#include <memory>

#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/WAppPrefs.h"
#include "ResourceLib/Resources.h"
#include "ToolBase/CSnapTip.h"
#include "Utilities/CallJournal.h"
#include "snapping/SnapConstants.h"
#include "snapping/SnapView.h"

namespace {
constexpr double kNoCandidate = std::numeric_limits<double>::max();

struct GridTip {
    std::unique_ptr<CSnapTip> tip;
    bool setUp = false;
    bool showTip = false;  // the value last applied to the tip
};
GridTip& TheTip() {
    static GridTip tip;
    return tip;
}

CSnapTip& Tip() {
    GridTip& grid = TheTip();
    if (!grid.tip) grid.tip = std::make_unique<CSnapTip>();
    return *grid.tip;
}

WAppPrefs* ApplicationPrefs() {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    return app ? &app->GetAppPrefs() : nullptr;
}
}  // namespace

using GridShutdown = CGridSnap::CGridSnapFeedBack::NotifyShutdown;

void GridShutdown::OnAppShuttingDown() {
    QvoUtils::JournalStep("CGridSnap::CGridSnapFeedBack::NotifyShutdown::OnAppShuttingDown");
    TheTip().tip.reset();
}

CSnapTip* CGridSnap::PeekTip() { return TheTip().tip.get(); }

// The tip's texts are loaded once for the process, by the first instance. The option is forced
// here because showTip starts false: a preference that is also off would look unchanged and not
// reach the tip.
CGridSnap::CGridSnap(ISnapView* view) : m_bestDistance(kNoCandidate), m_view(view) {
    GridTip& grid = TheTip();
    if (grid.setUp) return;
    grid.setUp = true;
    Tip().SetData(Framework::Resources::GetString(L"8322e0b7-5c2d-4905-bf51-d67771a2ea23"),
                  L"1c726e6a-0551-4389-460f-6a6dd60b0c5a");
    RefreshTipOption(true);
}

void CGridSnap::RefreshTipOption(bool force) {
    WAppPrefs* prefs = m_view ? m_view->GetAppPrefs() : ApplicationPrefs();
    if (!prefs) return;
    GridTip& grid = TheTip();
    const bool show = prefs->GetShowSnapScreenTip();
    if (!force && show == grid.showTip) return;
    grid.showTip = show;
    Tip().SetOption(show, 1);
}

// Must run before each new pick, since Snap measures candidates against m_bestDistance and does
// not reset it. Without preferences both snaps stay off, even for the forcing command.
int32_t CGridSnap::BeginSnap(const RECT& pickRect, const QvoString& commandGuid) {
    m_bestDistance = kNoCandidate;
    m_bestPoint = {};
    m_kind = kNone;
    m_gridOn = false;
    m_baselineOn = false;
    m_pick = pickRect;
    m_squaredRadius = SquaredGravityRadius(pickRect);
    WAppPrefs* prefs = m_view ? m_view->GetAppPrefs() : nullptr;
    if (!prefs) return 0;
    SnapDocumentPrefs document;
    const bool hasDocument = m_view->GetDocumentPrefs(document);
    // The conditional covers the whole && expression: the document's setting counts when the
    // feature is on and there is a document, otherwise the application's.
    m_gridOn = SnapConstants::kSnapToObjectsFeature && hasDocument ? document.snapToGrid : prefs->GetSnapToGrid();
    if (hasDocument) m_baselineOn = document.baselineGridSnap;
    // Holding the grid's key forces both on.
    const bool forced = commandGuid == kCommandGuid;
    m_gridOn = m_gridOn || forced;
    m_baselineOn = m_baselineOn || forced;
    return 0;
}

// Returns 0 when something was snapped to and 1 when not. The baseline is tried first and the grid
// must then come strictly nearer, so a tie keeps the baseline.
int32_t CGridSnap::Snap(POINT cursor, RECT* hint, const SNAPFLAG* flags, POINT* snapped, const POINT*,
                        const AnchorSnapProps* options) {
    const bool selectedOnly = flags && flags->Has(SNAPFLAG::kSelectedOnly);
    if (m_view && m_view->HasDocument() && !selectedOnly) {
        SnapDocumentPrefs document;
        RECT page{};
        if (m_baselineOn && m_view->GetDocumentPrefs(document) && m_view->GetActivePageRect(page)) {
            const int32_t s = document.baselineGridSpacing;
            // The page's top as the first line; y grows upwards.
            const int64_t top = int64_t(std::max(page.top, page.bottom)) - document.baselineGridOffset;
            page.top < page.bottom ? page.bottom = LONG(top) : page.top = LONG(top);
            // A spacing of 0 (or less) has no lines to snap to.
            if (s > 0 && IsPointInSnapRect(page, cursor)) {
                // r is the distance up to the next line above the cursor, s - r the distance down.
                // With top 1000 and s 300, a cursor at 650 gives r 50 and y 700; one at 450 gives
                // r 250 and y 400. This holds below the first line, which is why the page
                // rectangle was cut there.
                const int64_t r = std::llabs((top - cursor.y) % s);
                const int64_t y = s - r >= r ? cursor.y + r : cursor.y - (s - r);
                const double d = double(y - cursor.y) * double(y - cursor.y);
                if (d < m_squaredRadius) {
                    m_bestPoint = {cursor.x, LONG(y)};
                    m_bestDistance = d;
                    if (snapped) *snapped = m_bestPoint;
                    m_kind = kBaseline;
                }
            }
        }
        if (m_gridOn) {
            std::vector<POINT> offsets{{0, 0}};
            const bool matching = options && (options->widthMatching || options->heightMatching);
            if (hint && !SnapConstants::kCornerSnapFeature && !matching) {
                for (const POINT corner : {POINT{hint->left, hint->top}, POINT{hint->left, hint->bottom},
                                           POINT{hint->right, hint->top}, POINT{hint->right, hint->bottom}})
                    offsets.push_back({corner.x - cursor.x, corner.y - cursor.y});
            }
            for (const POINT o : offsets) {
                POINT p{cursor.x + o.x, cursor.y + o.y};
                if (!m_view->SnapToGrid(p)) break;  // the document has no grid
                // p is the grid point and c the pointer position that brings the corner onto it.
                // With the cursor at (100, 100), a corner at (130, 100) and a grid point at (125,
                // 100), c is (95, 100) and d is 25. The best point keeps p for the feedback while
                // the caller gets c.
                const POINT c{p.x - o.x, p.y - o.y};
                const double dx = double(c.x) - cursor.x, dy = double(c.y) - cursor.y;
                const double d = dx * dx + dy * dy;
                if (!IsPointInSnapRect(m_pick, c) || !(d < m_bestDistance) || !(d < m_squaredRadius)) continue;
                m_bestPoint = p;
                m_bestDistance = d;
                m_kind = kGrid;
                if (snapped) *snapped = c;
            }
        }
        // A baseline result moves the pointer but leaves the caller's rectangle alone.
        if (hint && m_kind == kGrid && snapped) {
            const LONG dx = snapped->x - cursor.x, dy = snapped->y - cursor.y;
            hint->left += dx, hint->right += dx, hint->top += dy, hint->bottom += dy;
        }
    }
    return m_kind == kNone ? 1 : 0;
}

QvoString& CGridSnap::GetSnapDescription(QvoString& text) {
    text = Framework::Resources::GetString(L"de3fc74d-bbe6-4e15-8ccd-5f4e476f7af8");
    return text;
}

void CGridSnap::DrawFeedback(Transient::ISurface* surface) {
    if (!surface) return;
    WAppPrefs* prefs = m_view ? m_view->GetAppPrefs() : nullptr;
    if (!prefs || !prefs->GetHighlightSnapNodes()) return;
    RefreshTipOption(false);
    Tip().DrawPointFeedback(surface, m_feedback.point);
}

CGridSnap::CGridSnapPrefsInfo& CGridSnap::CGridSnapPrefsInfo::Instance() {
    static CGridSnapPrefsInfo info;
    return info;
}

const QvoString& CGridSnap::CGridSnapPrefsInfo::GetDescription() {
    FormatCaption(L"fe40b414-1c5f-4455-8986-dd0f2b1a1ef5", kCommandGuid);
    return m_caption;
}

// With the feature on, BeginSnap prefers the document's setting, so the application's switch is
// neither written here nor reported by IsEnabled.
void CGridSnap::CGridSnapPrefsInfo::SetEnabled(bool enabled) {
    if (SnapConstants::kSnapToObjectsFeature) return;
    if (WAppPrefs* prefs = ApplicationPrefs()) prefs->SetSnapToGrid(enabled);
}

bool CGridSnap::CGridSnapPrefsInfo::IsEnabled() {
    WAppPrefs* prefs = ApplicationPrefs();
    return !SnapConstants::kSnapToObjectsFeature && prefs && prefs->GetSnapToGrid();
}
