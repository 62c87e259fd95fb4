// While the user holds its modifier key, every request answers the pointer
// position itself and outranks every other kind: snapping is suspended.
#pragma once

#include "ToolBase/SnapTool.h"
#include "snapping/SnapRecords.h"

// BeginSnap decides for each request whether the tool is on, and Snap obeys the flag it leaves in
// m_active; before the first BeginSnap the tool is off.
class CAbsoluteSnap : public ISnapTool {
public:
    static constexpr const wchar_t* kCommandGuid = L"3bdee6d4-b8fb-4d2a-8153-de70a596192e";

    class CAbsoluteSnapPrefsInfo : public CSnapPrefsInfo {
    public:
        static CAbsoluteSnapPrefsInfo& Instance();
        QvoString GetIconUri() override { return L"guid://0b103811-cd89-deb8-420e-95323b9f9247"; }
        // The preferences can't switch this tool: the entry is unavailable, reads as disabled and
        // ignores SetEnabled, and Snap asks m_active alone.
        bool IsAvailable() override { return false; }
        const QvoString& GetDescription() override;
        int32_t GetPriority() override { return 1; }
        void SetEnabled(bool) override {}
        bool IsEnabled() override { return false; }
    };

    double GetSnapDistance() override { return 0.0; }
    int32_t GetSnappedObject(bool, WNodeHandle*, WNodeHandle*, uint32_t*) override { return 1; }
    int32_t Snap(POINT cursor, RECT*, const SNAPFLAG*, POINT* snapped, const POINT*, const AnchorSnapProps*) override {
        // 1 means no snap and leaves `snapped` untouched; 0 means the cursor itself is the answer,
        // written only when the caller passed a place for it.
        if (!m_active) return 1;
        if (snapped) *snapped = cursor;
        return 0;
    }
    QvoString& GetSnapDescription(QvoString& text) override;
    void CommitFeedback() override {}
    void DrawFeedback(Transient::ISurface*) override {}
    void GetCommandGuids(std::vector<SnapCommandGuid>& list) override { list.push_back({this, kCommandGuid}); }
    int32_t BeginSnap(const RECT&, const QvoString& commandGuid) override {
        // Set anew from each request's GUID, so a request for another command turns the tool off
        // again.
        m_active = commandGuid == kCommandGuid;
        return m_active;
    }
    void ResetFeedback() override {}
    int32_t GetPriority() override { return 3; }

private:
    bool m_active = false;
};
