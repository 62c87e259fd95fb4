// Snapping to the document's pixel grid: to a pixel's centre when the
// outline the shape will carry is an odd number of pixels wide and centred
// on the path, else to a pixel's corner. While it snaps it shows the
// outline's width as a light disc around the point, and a tip.
#pragma once

#include "Framework/Events/AppShutdownNotifier.h"
#include "ToolBase/SnapTool.h"
#include "TransientDraw/Polyline.h"
#include "snapping/SnapRecords.h"

class ISnapView;

class PixelSnap : public ISnapTool {
public:
    static constexpr const wchar_t* kCommandGuid = L"e0bef000-e724-31a2-44a7-1e4aa6fbae5d";
    // Result kinds, also the keys of the tip table.
    static constexpr int32_t kNone = 0;
    static constexpr int32_t kPixelCentre = 13;
    static constexpr int32_t kPixelCorner = 14;

    // Listens for the application's shutdown; created once, from load time, by Instance().
    class NotifyShutdown : public AppShutdownNotifier<NotifyShutdown> {
    public:
        // Deletes the tips and the outline preview.
        void OnAppShuttingDown();

    private:
        friend AppShutdownNotifier;
        NotifyShutdown() = default;
    };

    class PixelSnapPrefsInfo : public CSnapPrefsInfo {
    public:
        static PixelSnapPrefsInfo& Instance();
        QvoString GetIconUri() override { return L"guid://42a9939d-43f2-13b8-45ce-79c2f002109d"; }
        bool IsAvailable() override { return true; }
        const QvoString& GetDescription() override;
        int32_t GetPriority() override { return 1200; }
        // The active document's snap-to-pixels preference (true without a document).
        void SetEnabled(bool enabled) override;
        bool IsEnabled() override;
    };

    // The outline's width as a filled disc without outline.
    class OutlinePreview : public Transient::TransientPolygon {
    public:
        OutlinePreview() : TransientPolygon(Transient::DefaultSurfaceStyle::kQZLightBluePen) {}
        bool Display(Transient::ISurface* surface, int displayType) override;
    };

    explicit PixelSnap(ISnapView* view);

    double GetSnapDistance() override { return 4 * m_bestDistance; }
    int32_t GetSnappedObject(bool, WNodeHandle*, WNodeHandle*, uint32_t*) override { return 1; }
    int32_t Snap(POINT cursor, RECT* hint, const SNAPFLAG* flags, POINT* snapped, const POINT* reference,
                 const AnchorSnapProps* options) override;
    QvoString& GetSnapDescription(QvoString& text) override;
    void CommitFeedback() override {}
    void DrawFeedback(Transient::ISurface* surface) override;
    void GetCommandGuids(std::vector<SnapCommandGuid>& list) override { list.push_back({this, kCommandGuid}); }
    int32_t BeginSnap(const RECT& pickRect, const QvoString& commandGuid) override;
    void ResetFeedback() override;
    int32_t GetPriority() override { return 1; }

    int32_t GetResultKind() const noexcept { return m_kind; }
    POINT GetSnappedPoint() const noexcept { return m_point; }
    int GetPixelMultiple() const noexcept { return m_pixelMultiple; }
    bool IsOutlinePreviewWanted() const noexcept { return m_showPreview; }
    // The process's preview (null after shutdown until the next pixel snap is made).
    static OutlinePreview* PeekOutlinePreview();
    static size_t GetTipCount();

private:
    void FindOutline(const SNAPFLAG& flags, double pixelWidth);

    ISnapView* m_view;
    bool m_enabled = false;
    bool m_showPreview = false;
    double m_bestDistance = 0;
    int32_t m_kind = kNone;
    POINT m_point{};
    double m_resolutionX = 0, m_resolutionY = 0;
    int m_pixelMultiple = 0;
    int m_outlineWidth = 0;
    int m_justification = 0;
};
