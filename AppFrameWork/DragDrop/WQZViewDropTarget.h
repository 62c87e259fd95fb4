// A view as a drop target: files dropped on it are imported at the drop
// point, other data is pasted there in its best format, objects the program
// itself drags are moved (copied with Ctrl); a right-button drop asks first
// through a menu (import, move, copy, link, paste as a format).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Clipboard/QvoClip.h"
#include "Component/MenuMgr.h"
#include "Win32/Types.h"

class CWnd;
struct ObjectDragRecord;
class WQZView;
namespace Transient {
class TransientPolygon;
}

inline constexpr uint32_t DROPEFFECT_NONE = 0;
inline constexpr uint32_t DROPEFFECT_COPY = 1;
inline constexpr uint32_t DROPEFFECT_MOVE = 2;
inline constexpr uint32_t DROPEFFECT_LINK = 4;
inline constexpr uint32_t DROPEFFECT_SCROLL = 0x80000000;

// Commands of the right-button drop menu.
namespace DropMenuCommand {
inline constexpr UINT kCancel = 0;
inline constexpr UINT kMove = 1;
inline constexpr UINT kCopy = 2;
inline constexpr UINT kLink = 3;
inline constexpr UINT kImport = 5;
// Paste-special entries count from here, clear of the import's command.
inline constexpr UINT kFirstPasteFormat = 16;
}  // namespace DropMenuCommand

class WQZViewDropTarget {
public:
    explicit WQZViewDropTarget(WQZView* view);
    ~WQZViewDropTarget();
    WQZViewDropTarget(const WQZViewDropTarget&) = delete;
    WQZViewDropTarget& operator=(const WQZViewDropTarget&) = delete;

    uint32_t OnDragEnter(const QvoClip::DataPtr& data, uint32_t keyState, POINT point);
    uint32_t OnDragOver(const QvoClip::DataPtr& data, uint32_t keyState, POINT point);
    // True when the drop was taken.
    bool OnDrop(const QvoClip::DataPtr& data, uint32_t effect, POINT point);
    // The right-button drop: the effect carried out.
    uint32_t OnDropEx(const QvoClip::DataPtr& data, uint32_t defaultEffect, uint32_t allowedEffects, POINT point);
    void OnDragLeave();
    // DROPEFFECT_SCROLL except while a docker, menu or private drag is over the view.
    uint32_t OnDragScroll(uint32_t keyState, POINT point) const;

    // The right-button drop menu for the data, and the format each
    // paste-special command stands for.
    std::vector<QvoComponent::MenuItem> BuildDropMenu(const QvoClip::DataPtr& data, std::vector<UINT>& pasteFormats) const;
    // The right-button drop menu of the program's own objects: move, copy, cancel.
    static std::vector<QvoComponent::MenuItem> BuildObjectDropMenu();

    bool IsFeedbackShown() const noexcept { return m_feedbackShown; }
    // The feedback rectangle in device pixels, and the dotted polygon that
    // shows it among the view's feedback objects.
    RECT GetFeedbackRect() const noexcept { return m_feedbackRect; }
    const Transient::TransientPolygon* GetFeedbackPolygon() const noexcept { return m_feedbackPolygon.get(); }
    static bool IsDragInProgress();

private:
    // What the data offers a drop: files to import, a format to paste, an
    // embedding; none when nothing can take it.
    bool IsAcceptable(const QvoClip::DataPtr& data) const;
    bool DropFiles(const std::vector<QvoString>& files, POINT point);
    // The program's own dragged objects moved or copied to the point.
    bool DropObjects(const ObjectDragRecord& drag, POINT point, bool copy);
    bool PasteAt(const QvoClip::DataPtr& data, POINT point, UINT format);
    void ShowFeedback(POINT point);
    void RemoveFeedback();

    WQZView* m_view;
    bool m_feedbackShown = false;
    RECT m_feedbackRect{};
    std::unique_ptr<Transient::TransientPolygon> m_feedbackPolygon;
};

// The drop target of a view (made on first use, gone with the view).
WQZViewDropTarget* GetViewDropTarget(WQZView* view);
void ForgetViewDropTarget(WQZView* view);
// Registers the view's drop target for its window (made as the window is
// made), so drags over the window reach it; false when the registration
// fails (the view then takes no drags). Revoking also forgets the target.
bool RegisterViewDropTarget(WQZView* view, CWnd* window);
void RevokeViewDropTarget(WQZView* view);

// Drops files on the view at a device point as a file manager would: drag
// enter, drag over and drop. Answers whether the drop was taken.
bool DropFilesOnView(WQZView* view, POINT point, const std::vector<QvoString>& files);
