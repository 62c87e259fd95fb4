// The snapping manager of one view: builds the pick rectangle, asks the snap
// kinds in list order (only those of a held modifier key), keeps one winner
// by distance and priority and shows its feedback through one transient
// object of the view. It decides nothing about geometry itself.
#pragma once

#include <memory>
#include <vector>

#include "Framework/Events/AppEventListener.h"
#include "ToolBase/ISnappingManager.h"
#include "ToolBase/SnapTool.h"
#include "snapping/DynamicGuides/CDynamicGuideManager.h"
#include "snapping/SnapRecords.h"

class ISnapView;

class CSnappingManager : public ISnappingManager, public AppEventListener {
public:
    // Creates the object, grid, absolute and pixel kinds for the view (may be null).
    explicit CSnappingManager(ISnapView* view);
    ~CSnappingManager() override;
    CSnappingManager(const CSnappingManager&) = delete;
    CSnappingManager& operator=(const CSnappingManager&) = delete;

    void RegisterSnapTool(ISnapTool* tool) override;
    int32_t GetSnappedObject(bool includeGrouped, WNodeHandle* node, WNodeHandle* owner, uint32_t* subIndex) override;
    int32_t SnapPoint(POINT cursor, RECT* hint, POINT* snapped) override;
    int32_t SnapPointNoHint(POINT cursor, int32_t unused1, int32_t unused2, POINT* snapped) override;
    int32_t SnapPointEx(POINT cursor, int32_t unused1, int32_t unused2, POINT* snapped, const POINT* reference,
                        const AnchorSnapProps* options, const RECT* hint) override;
    QvoString& GetSnapDescription(QvoString& text) override;
    void PushState(const SNAPFLAG& flags) override;
    size_t PopState() override;
    void ClearFeedback() override;
    SNAPFLAG* GetTopState(SNAPFLAG* flags) override;
    // Remembers the point, with the direction towards `direction`, as a
    // dynamic guide; equal points go to the object snap's own guides.
    bool AddDirectionalPoint(POINT point, POINT direction) override;
    bool GetSnappedPoint(POINT* point) override;

    // The entries of the snapping settings list, highest key first.
    static void GetSnapPrefsInfos(std::vector<CSnapPrefsInfo*>& list);

    // For tests and the status bar.
    const std::vector<ISnapTool*>& GetTools() const noexcept { return m_tools; }
    ISnapTool* GetCurrentTool() const noexcept { return m_current; }
    const CTransientSnapping& GetFeedback() const noexcept { return *m_feedback; }
    bool IsFeedbackShown() const noexcept { return m_feedbackShown; }
    // The manager's own dynamic guides, and those of the object snap (which
    // it names once it exists; none before).
    CDynamicGuideManager& GetGuides() noexcept { return *m_guides; }
    void SetObjectGuides(CDynamicGuideManager* guides) noexcept { m_objectGuides = guides; }

protected:
    void InitEventMap() override;

private:
    // `movedHint` (may be null) takes the hint as the winning tool moved it.
    int32_t Request(POINT cursor, const RECT* hint, RECT* movedHint, POINT* snapped, const POINT* reference,
                    const AnchorSnapProps* options);
    // False when the application or its modifier keys are missing.
    bool CollectTools(std::vector<ISnapTool*>& tools, QvoString& commandGuid, int& pickSize);
    void UpdateFeedback();
    void OnSnapOffChanged();
    void AddTool(ISnapTool* tool);

    ISnapView* m_view;
    std::vector<ISnapTool*> m_tools;  // owned
    std::vector<SnapCommandGuid> m_commandGuids;
    ISnapTool* m_current = nullptr;
    std::vector<SNAPFLAG> m_states;
    std::unique_ptr<CTransientSnapping> m_feedback;
    bool m_feedbackShown = false;
    POINT m_lastPoint{};
    std::unique_ptr<CDynamicGuideManager> m_guides;
    CDynamicGuideManager* m_objectGuides = nullptr;  // not owned
};
