// The interactive placement of imported files: the import placement state
// hands the view's messages to it. A click puts the imported objects with
// their left-top corner on the clicked point at their imported size, a
// dragged rectangle fits them to it (keeping their proportions unless Alt
// is held), Enter centres them on the document origin, Space keeps them
// where the importer put them; several files one after the other (after a
// file that cannot be imported the user says whether to go on). Escape
// abandons the files not yet placed, which are recorded as unused under the
// usage tag. Each placement is one undo step.
#pragma once

#include <memory>
#include <vector>

#include "Strings/QvoString.h"
#include "ToolBase/IDrawViewComponent.h"
#include "TransientDraw/PenStyle.h"
#include "TransientDraw/ObjectMgr.h"
#include "TransientDraw/Polyline.h"
#include "TransientDraw/Text.h"

class WQZView;

// The names as one wide-character list: each followed by a 0, and one more
// 0 at the end (no name: the single 0).
std::vector<wchar_t> MakeImportFileList(const std::vector<QvoString>& files);

class WQZDoc;
// The import dialog for the document, then the placement of the chosen
// files; with `linkFiles` imported bitmaps link to their files.
void ImportThroughDialog(WQZDoc& document, bool linkFiles);

class ImportPlacement : public IImportPlaceState {
public:
    explicit ImportPlacement(WQZView* view) : m_view(view) {}
    ~ImportPlacement() override;
    ImportPlacement(const ImportPlacement&) = delete;
    ImportPlacement& operator=(const ImportPlacement&) = delete;

    void SetName(const QvoString& name) { m_name = name; }
    const QvoString& GetName() const noexcept { return m_name; }
    // Placed one after the other, each by its own click, drag or key.
    void SetFiles(std::vector<QvoString> files) {
        m_files = std::move(files);
        m_next = 0;
    }
    const std::vector<QvoString>& GetFiles() const noexcept { return m_files; }
    std::vector<wchar_t> GetFileList() const { return MakeImportFileList(m_files); }
    WQZView* GetView() const noexcept { return m_view; }
    // The context file-format use is recorded under ("Import").
    void SetUsageTag(const QvoString& tag) { m_usageTag = tag; }
    // Every file placed at once where the importer puts it, as with Space.
    void SetAutomaticPlacement(bool on) noexcept { m_automatic = on; }
    // Outlines of what a drag scales scale with it.
    void SetScaleOutlines(bool on) noexcept { m_scaleOutlines = on; }
    bool GetScaleOutlines() const noexcept { return m_scaleOutlines; }
    // Imported bitmaps link to the files they were read from, which are
    // read again when they change, instead of keeping only their pixels.
    void SetLinkFiles(bool on) noexcept { m_linkFiles = on; }
    // The floating text: the file's name, then the size of the rectangle
    // being dragged (width and height in the document's units; none while
    // both are 0: what comes in is read only when it is placed); while
    // waiting, the hints for placing.
    QvoString GetText(double width, double height, bool dragging, bool hints) const;
    // True once the placement is over (placed or abandoned).
    bool IsPlaced() const noexcept { return m_placed; }

    void OnMessage(IDrawViewComponent* view, uint32_t message, uint64_t wParam, int64_t lParam) override;
    // Takes over another view's placement (the active view changed while the
    // import dialog was open): its files, where it is in them, its options
    // and its drag. 1 (nothing changed) for none or another kind of state.
    int CopyFrom(const IImportPlaceState* other);
    // The dotted rectangle that follows a drag; registered with the view's
    // feedback objects from button-down to the placement.
    const Transient::WPolyline& GetFeedback() const noexcept { return m_feedback; }
    bool IsFeedbackShown() const noexcept { return m_feedbackShown; }
    // The text that follows the pointer from its first move.
    const Transient::TransientText& GetFloatingText() const noexcept { return m_text; }
    bool IsFloatingTextShown() const noexcept { return m_textShown; }
    // A placement runs on this view: another import may not start.
    bool IsBusy() const noexcept { return !m_placed && !m_files.empty(); }

    // A pointer travel up to this many pixels on both axes is a click.
    static constexpr int kClickPixels = 16;
    // The dragged corner moved so the rectangle from the anchor has the
    // width-to-height ratio (positive) of the imported objects.
    static DocumentPoint KeepAspect(DocumentPoint anchor, DocumentPoint to, double ratio);

private:
    enum class Mode { Click, Drag, Centre, Keep };
    // Imports the files and moves (and for a drag scales) what came in, in
    // one step; then the placement is over.
    void Place(IDrawViewComponent* view, Mode mode, DocumentPoint from, DocumentPoint to);
    // Back to the pick state: the placement is over.
    void Finish(IDrawViewComponent* view);
    // The rectangle from the anchor to the pointer, or none.
    void ShowFeedback(IDrawViewComponent* view, int x, int y);
    void RemoveFeedback();
    void ShowFloatingText(IDrawViewComponent* view, int x, int y);
    // The files from `from` on that were never imported.
    void RecordUnused(size_t from) const;

    WQZView* m_view;
    QvoString m_name;
    QvoString m_usageTag;
    bool m_scaleOutlines = false;
    bool m_automatic = false;
    bool m_linkFiles = false;
    std::vector<QvoString> m_files;
    bool m_placed = false;
    size_t m_next = 0;  // the file the next placement imports
    bool m_dragging = false;
    bool m_keepAspect = true;
    int m_anchorX = 0, m_anchorY = 0;  // device pixels of the button-down
    Transient::WPolyline m_feedback{Transient::GetSecondaryColorDottedPen()};
    bool m_feedbackShown = false;
    Transient::TransientText m_text{Transient::DefaultSurfaceStyle::kQZLightBluePen,
                                    Transient::CBrushStyle(RGB(255, 255, 255), 200)};
    bool m_textShown = false;
    std::weak_ptr<Transient::IObjectMgr> m_feedbackManager;
};
