// Snapping to the intersections of the document grid and to the lines of
// the active page's baseline grid. When the caller moves a rectangle, its
// corners snap to the grid too and the rectangle moves with the pointer.
#pragma once

#include "Framework/Events/AppShutdownNotifier.h"
#include "ToolBase/SnapTool.h"
#include "snapping/SnapRecords.h"

class CSnapTip;
class ISnapView;

class CGridSnap : public ISnapTool {
public:
    static constexpr const wchar_t* kCommandGuid = L"0e511179-41e4-479b-a926-50e39033b2bc";
    enum ResultKind : int32_t { kNone = 0, kGrid = 1, kBaseline = 2 };

    class CGridSnapFeedBack {
    public:
        virtual ~CGridSnapFeedBack() = default;
        POINT point{};

        // Listens for the application's shutdown; created once, from load time, by Instance().
        class NotifyShutdown : public AppShutdownNotifier<NotifyShutdown> {
        public:
            // Deletes the grid snap's tip.
            void OnAppShuttingDown();

        private:
            friend AppShutdownNotifier;
            NotifyShutdown() = default;
        };
    };

    class CGridSnapPrefsInfo : public CSnapPrefsInfo {
    public:
        static CGridSnapPrefsInfo& Instance();
        QvoString GetIconUri() override { return L"guid://96733e2c-5820-c6b3-4884-7f634c3bbbff"; }
        bool IsAvailable() override { return true; }
        const QvoString& GetDescription() override;
        int32_t GetPriority() override { return 100; }
        void SetEnabled(bool enabled) override;
        bool IsEnabled() override;
    };

    explicit CGridSnap(ISnapView* view);

    double GetSnapDistance() override { return m_bestDistance; }
    int32_t GetSnappedObject(bool, WNodeHandle*, WNodeHandle*, uint32_t*) override { return 1; }
    int32_t Snap(POINT cursor, RECT* hint, const SNAPFLAG* flags, POINT* snapped, const POINT* reference,
                 const AnchorSnapProps* options) override;
    QvoString& GetSnapDescription(QvoString& text) override;
    void CommitFeedback() override { m_feedback.point = m_bestPoint; }
    void DrawFeedback(Transient::ISurface* surface) override;
    void GetCommandGuids(std::vector<SnapCommandGuid>& list) override { list.push_back({this, kCommandGuid}); }
    int32_t BeginSnap(const RECT& pickRect, const QvoString& commandGuid) override;
    void ResetFeedback() override {}
    int32_t GetPriority() override { return 1; }

    ResultKind GetResultKind() const noexcept { return m_kind; }
    POINT GetBestPoint() const noexcept { return m_bestPoint; }
    POINT GetFeedbackPoint() const noexcept { return m_feedback.point; }
    // The process's grid snap tip, made on first use (null after shutdown until then).
    static CSnapTip* PeekTip();

private:
    // Bases the tip's option on the show-tip preference; unless forced only when it changed.
    void RefreshTipOption(bool force);

    RECT m_pick{};
    double m_bestDistance;
    POINT m_bestPoint{};
    ResultKind m_kind = kNone;
    CGridSnapFeedBack m_feedback;
    ISnapView* m_view;
    double m_squaredRadius = 0;
    bool m_gridOn = false;
    bool m_baselineOn = false;
};
