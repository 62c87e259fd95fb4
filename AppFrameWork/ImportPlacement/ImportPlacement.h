// The interactive placement of imported files: the import placement state
// hands the view's messages to it. A click puts the imported objects with
// their left-top corner on the clicked point at their imported size, a
// dragged rectangle fits them to it (keeping their proportions unless Alt
// is held), Enter centres them on the document
// origin; several files one after the other. Escape abandons the files not
// yet placed. Each placement is one undo step.
#pragma once

#include <memory>
#include <vector>

#include "Strings/QvoString.h"
#include "ToolBase/IDrawViewComponent.h"

class WQZView;

// The names as one wide-character list: each followed by a 0, and one more
// 0 at the end (no name: the single 0).
std::vector<wchar_t> MakeImportFileList(const std::vector<QvoString>& files);

class ImportPlacement : public IImportPlaceState {
public:
    explicit ImportPlacement(WQZView* view) : m_view(view) {}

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
    // True once the placement is over (placed or abandoned).
    bool IsPlaced() const noexcept { return m_placed; }

    void OnMessage(IDrawViewComponent* view, uint32_t message, uint64_t wParam, int64_t lParam) override;

    // A pointer travel up to this many pixels on both axes is a click.
    static constexpr int kClickPixels = 16;
    // The dragged corner moved so the rectangle from the anchor has the
    // width-to-height ratio (positive) of the imported objects.
    static DocumentPoint KeepAspect(DocumentPoint anchor, DocumentPoint to, double ratio);

private:
    enum class Mode { Click, Drag, Centre };
    // Imports the files and moves (and for a drag scales) what came in, in
    // one step; then the placement is over.
    void Place(IDrawViewComponent* view, Mode mode, DocumentPoint from, DocumentPoint to);
    // Back to the pick state: the placement is over.
    void Finish(IDrawViewComponent* view);

    WQZView* m_view;
    QvoString m_name;
    std::vector<QvoString> m_files;
    bool m_placed = false;
    size_t m_next = 0;  // the file the next placement imports
    bool m_dragging = false;
    bool m_keepAspect = true;
    int m_anchorX = 0, m_anchorY = 0;  // device pixels of the button-down
};
