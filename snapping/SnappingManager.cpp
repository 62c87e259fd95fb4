/*
 * Answers a view's snap requests: the three SnapPoint calls end in Request, which drops the last
 * winner, lets CollectTools choose who takes part, tries those tools in turn and hands the outcome
 * to UpdateFeedback. The winner stays in m_current, and the queries about object, description and
 * point answer from it until the next request or ClearFeedback. The top of the state stack steers
 * hint handling and feedback, so flags must be pushed before a point is asked for. The feedback
 * object and m_objectGuides refer to tools owned here, so the tools must outlive them.
 */
#include "snapping/SnappingManager.h"

#include <algorithm>

#include "DocEngine/WAppPrefs.h"
#include "DocEngine/WNodeHandle.h"
#include "Framework/ModifierKeyMgr.h"
#include "TransientDraw/ObjectMgr.h"
#include "Win32/HResult.h"
#include "snapping/AbsoluteSnap.h"
#include "snapping/GridSnap.h"
#include "snapping/ObjectSnap.h"
#include "snapping/PixelSnap.h"
#include "snapping/SnapConstants.h"
#include "snapping/SnapView.h"
#include "snapping/SnappingPreferences.h"

CSnappingManager::CSnappingManager(ISnapView* view)
    : AppEventListener(true),
      m_view(view),
      m_feedback(std::make_unique<CTransientSnapping>(view ? view->GetPenStyleOverride() : nullptr)),
      m_guides(std::make_unique<CDynamicGuideManager>()) {
    // The stack starts with one default entry and PopState keeps the last one, so m_states.back()
    // can be used without a check.
    m_states.push_back(SNAPFLAG{});
    auto* objects = new CObjectSnap(view);
    // The object snap borrows the manager's guides, and m_objectGuides borrows the snap's own. The
    // destructor body deletes the tools before the m_guides member goes, so the borrowed pointer
    // stays valid for as long as the tool lives.
    objects->SetSecondGuides(m_guides.get());
    m_objectGuides = &objects->GetGuides();
    AddTool(objects);
    // Creation order is the order of asking. As a later tool must be strictly closer to win, the
    // object snap keeps a tie against the grid.
    AddTool(new CGridSnap(view));
    AddTool(new CAbsoluteSnap());
    AddTool(new PixelSnap(view));
}

CSnappingManager::~CSnappingManager() {
    m_current = nullptr;
    // With m_current null this takes the path that unregisters the feedback object and lets go of
    // its tool. It has to come before the tools are deleted, since the feedback object may still
    // point at one of them.
    UpdateFeedback();
    for (ISnapTool* tool : m_tools) delete tool;
}

void CSnappingManager::InitEventMap() {
    EventRegister0<CSnappingManager>::Create(*this, L"SnapOffChanged", this, &CSnappingManager::OnSnapOffChanged);
}

void CSnappingManager::AddTool(ISnapTool* tool) {
    m_tools.push_back(tool);
    tool->GetCommandGuids(m_commandGuids);
}

void CSnappingManager::RegisterSnapTool(ISnapTool* tool) {
    if (tool) AddTool(tool);
}

int32_t CSnappingManager::GetSnappedObject(bool includeGrouped, WNodeHandle* node, WNodeHandle* owner,
                                           uint32_t* subIndex) {
    if (m_current) return m_current->GetSnappedObject(includeGrouped, node, owner, subIndex);
    if (node) *node = WNodeHandle();
    if (owner) *owner = WNodeHandle();
    if (subIndex) *subIndex = 0xFFFFFFFFu;
    return 1;
}

int32_t CSnappingManager::SnapPoint(POINT cursor, RECT* hint, POINT* snapped) {
    return Request(cursor, hint, hint, snapped, nullptr, nullptr);
}

int32_t CSnappingManager::SnapPointNoHint(POINT cursor, int32_t, int32_t, POINT* snapped) {
    return Request(cursor, nullptr, nullptr, snapped, nullptr, nullptr);
}

int32_t CSnappingManager::SnapPointEx(POINT cursor, int32_t, int32_t, POINT* snapped, const POINT* reference,
                                      const AnchorSnapProps* options, const RECT* hint) {
    // The caller's rectangle stays put.
    return Request(cursor, hint, nullptr, snapped, reference, options);
}

bool CSnappingManager::CollectTools(std::vector<ISnapTool*>& tools, QvoString& commandGuid, int& pickSize) {
    commandGuid = QvoString();
    pickSize = 0;
    tools.clear();
    WAppPrefs* prefs = m_view->GetAppPrefs();
    const ICmnUI_ModifierKeyMgr* keys = m_view->GetModifierKeyMgr();
    if (!prefs || !keys) return false;
    pickSize = prefs->GetGravityRadius();
    bool held = false;
    // Held keys narrow the request to their own tools. Entries that share one GUID all add their
    // tools, while a second, different GUID cancels the choice and leaves it to the preferences
    // below.
    for (const SnapCommandGuid& entry : m_commandGuids) {
        if (!keys->IsModifierKeyPressed(entry.guid)) continue;
        if (!commandGuid.empty() && commandGuid != entry.guid) {
            // Two kinds' keys at once: as if none were held.
            commandGuid = QvoString();
            tools.clear();
            held = false;
            break;
        }
        held = true;
        commandGuid = entry.guid;
        tools.push_back(entry.tool);
    }
    // A held key triples the reach and passes over the preferences: a gravity radius of 10 gives a
    // pick size of 30.
    if (held) {
        pickSize *= 3;
        return true;
    }
    // Without a held key it is all tools or none. An empty list still returns true, so that
    // Request can go on to UpdateFeedback and take down earlier feedback.
    if (SnapConstants::kSnapToObjectsFeature || prefs->GetGravitySnap() || prefs->GetDynamicGuides() ||
        QZPrefs::Gravity::AlignmentGuides.GetValue())
        tools = m_tools;
    return true;
}

int32_t CSnappingManager::Request(POINT cursor, const RECT* hint, RECT* movedHint, POINT* snapped,
                                  const POINT* reference, const AnchorSnapProps* options) {
    if (m_view) {
        // With snapping off the call ends before anything changes: the caller's point, the winner
        // and the last point keep their values.
        if (WAppPrefs* prefs = m_view->GetAppPrefs(); prefs && prefs->GetSnapOff()) return 1;
    }
    m_current = nullptr;
    if (!m_view) {
        if (snapped) m_lastPoint = *snapped;
        return E_INVALIDARG;
    }
    // Starting from the caller's value means that a request without a winner hands the same point
    // back.
    POINT result = snapped ? *snapped : POINT{};
    int32_t answer = 1;
    // A tool that snaps the hint's corners moves the rectangle it is given:
    // each tool works on its own copy of the caller's, and the winner's copy
    // is the one handed back. In the two-rectangle drag mode the hint is
    // two rectangles.
    const size_t hints = !hint ? 0 : m_states.back().DragMode() == SNAPFLAG::kDragModeRectangles ? 2 : 1;
    RECT work[2]{}, won[2]{};
    // In the rectangle drag mode the hint must point at two RECTs, since two are read here and two
    // are written back to movedHint.
    if (hints) std::copy(hint, hint + hints, won);
    if (m_view->AcquireCurrentDC()) {
        std::vector<ISnapTool*> tools;
        QvoString commandGuid;
        int pickSize = 0;
        const POINT device = m_view->LogicalToDevice(cursor);
        if (CollectTools(tools, commandGuid, pickSize) && device.x >= 0 && device.y >= 0) {
            const RECT pick = m_view->ComputePickRect(device.x, device.y, pickSize);
            for (ISnapTool* tool : tools) {
                if (!tool) continue;
                tool->BeginSnap(pick, commandGuid);
                POINT candidate{};
                const AnchorSnapProps props = options ? *options : AnchorSnapProps{};
                if (hints) std::copy(hint, hint + hints, work);
                if (tool->Snap(cursor, hints ? work : nullptr, &m_states.back(), &candidate, reference, &props) != 0)
                    continue;
                // The first tool that answers takes the lead; a later one must be strictly closer
                // and of at least equal priority. Against a leader at distance 5 with priority 2,
                // distance 3 with priority 1 loses, distance 3 with priority 2 wins, and distance
                // 5 loses at any priority.
                const bool wins = !m_current || (m_current->GetSnapDistance() > tool->GetSnapDistance() &&
                                                 tool->GetPriority() >= m_current->GetPriority());
                if (!wins) continue;
                answer = 0;
                m_current = tool;
                result = candidate;
                std::copy(work, work + hints, won);
            }
            UpdateFeedback();
        }
        m_view->ReleaseCurrentDC();
    }
    m_view->ShowSelectionDescription();
    if (snapped) *snapped = result;
    if (movedHint && m_current) std::copy(won, won + hints, movedHint);
    m_lastPoint = result;
    return answer;
}

void CSnappingManager::UpdateFeedback() {
    if (!m_view || !m_feedback) return;
    Transient::IObjectMgr* objects = m_view->GetTransientObjectMgr();
    if (!objects) return;
    if (m_current) m_current->CommitFeedback();
    if (m_current && m_states.back().Has(SNAPFLAG::kShowFeedback)) {
        objects->RegisterObject(m_feedback.get());
        m_feedbackShown = true;
        m_feedback->SetTool(m_current);
        m_feedback->MarkChanged();
        return;
    }
    // No winner, or one whose feedback is not wanted: an earlier one goes.
    if (m_feedbackShown) {
        objects->UnregisterObject(m_feedback.get());
        m_feedbackShown = false;
    }
    if (ISnapTool* tool = m_feedback->GetTool()) tool->DrawFeedback(nullptr);
    m_feedback->SetTool(nullptr);
    m_feedback->MarkChanged();
}

QvoString& CSnappingManager::GetSnapDescription(QvoString& text) {
    if (m_current) return m_current->GetSnapDescription(text);
    text = QvoString();
    return text;
}

void CSnappingManager::PushState(const SNAPFLAG& flags) { m_states.push_back(flags); }

// Returns the depth before the pop: three entries give 3 and leave two, while a single entry gives
// 1 and stays.
size_t CSnappingManager::PopState() {
    const size_t count = m_states.size();
    if (count > 1) m_states.pop_back();
    return count;
}

SNAPFLAG* CSnappingManager::GetTopState(SNAPFLAG* flags) {
    if (flags) *flags = m_states.empty() ? SNAPFLAG{} : m_states.back();
    return flags;
}

void CSnappingManager::ClearFeedback() {
    m_current = nullptr;
    if (m_feedback) {
        if (ISnapTool* tool = m_feedback->GetTool()) tool->DrawFeedback(nullptr);
        m_feedback->SetTool(nullptr);
        m_feedback->MarkChanged();
    }
    for (ISnapTool* tool : m_tools) tool->ResetFeedback();
    m_guides->Clear();
}

bool CSnappingManager::AddDirectionalPoint(POINT point, POINT direction) {
    GuidePointRecord record;
    record.point = point;
    record.directions.Add(direction);
    const bool same = point.x == direction.x && point.y == direction.y;
    if (CDynamicGuideManager* guides = same ? m_objectGuides : m_guides.get()) guides->AddOrMergeGuidePoint(record);
    return true;
}

bool CSnappingManager::GetSnappedPoint(POINT* point) {
    if (!m_current) return false;
    if (point) *point = m_lastPoint;
    return true;
}

// The handler does not look at the new setting, so feedback goes whichever way it changed. If
// snapping is on, the next request with a winner whose feedback is wanted registers the object
// again.
void CSnappingManager::OnSnapOffChanged() {
    if (!m_view) return;
    Transient::IObjectMgr* objects = m_view->GetTransientObjectMgr();
    if (!objects || !objects->IsObjectRegistered(m_feedback.get())) return;
    objects->UnregisterObject(m_feedback.get());
    m_feedbackShown = false;
}

void CSnappingManager::GetSnapPrefsInfos(std::vector<CSnapPrefsInfo*>& list) {
    CObjectSnap::GetSnapPrefsInfos(list);
    if (!SnapConstants::kSnapToObjectsFeature) {
        list.push_back(&CGridSnap::CGridSnapPrefsInfo::Instance());
        list.push_back(&CAbsoluteSnap::CAbsoluteSnapPrefsInfo::Instance());
        list.push_back(&PixelSnap::PixelSnapPrefsInfo::Instance());
    }
    // An ascending sort and a reverse put the highest key first, but also turn equal keys round:
    // A(1), B(2), C(2) end as C, B, A.
    std::stable_sort(list.begin(), list.end(),
                     [](CSnapPrefsInfo* a, CSnapPrefsInfo* b) { return a->GetPriority() < b->GetPriority(); });
    std::reverse(list.begin(), list.end());
}
