// A virtual tree control: it shows a source's rows in a window, asking only
// for the rows in view, each row an item description (a "navComposite"
// element whose container holds "itemData" items docked left, right or
// filling the rest). A click on a toggle item reports it; a second click on
// a selected row's caption edits the caption (typed characters, Enter to
// keep, Escape to drop); a pressed row moved by a few pixels is dragged,
// and the row under the pointer is the target: its upper quarter drops
// before it, its lower quarter after it, the middle onto it. Near the top
// or bottom edge a timer scrolls the rows while the drag goes on.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Strings/QvoString.h"
#include "Win32/GdiTypes.h"
#include "Win32/Types.h"
#include "Xml/WXmlNode.h"

namespace Framework {

// Where a drop goes relative to its target row.
enum TreeDropMode : std::uint32_t { TREE_DROP_NONE = 0, TREE_DROP_ONTO = 1, TREE_DROP_AFTER = 2, TREE_DROP_BEFORE = 3 };

class ITreeControlSource {
public:
    virtual ~ITreeControlSource() = default;
    virtual std::size_t GetVisibleRowCount() = 0;
    // The item description of the n-th visible row.
    virtual WXmlNode GetRowItem(std::size_t visibleRow) = 0;
    // A click on an item of the row ("caption", "show", "lock", "expanded"...),
    // with the click's MK_ keys.
    virtual void OnItemClicked(std::size_t visibleRow, const QvoString& itemId, WPARAM keys) = 0;
    // The caption's new text; false keeps the old one.
    virtual bool OnCaptionEdited(std::size_t visibleRow, const QvoString& text) = 0;
    // A drag of the row begins; false refuses it.
    virtual bool OnDragStart(std::size_t visibleRow) = 0;
    // Whether a drop there would be taken (for the marker).
    virtual bool OnDragOver(std::size_t visibleRow, TreeDropMode mode) = 0;
    virtual bool OnDrop(std::size_t visibleRow, TreeDropMode mode) = 0;
    // How far the drop marker at the row is indented, in levels.
    virtual std::uint32_t GetDropLevel(std::size_t) { return 0; }
};

class TreeControl {
public:
    static constexpr int kRowHeight = 20;
    static constexpr UINT_PTR kAutoScrollTimer = 0x7E01;
    static constexpr UINT kAutoScrollMs = 100;

    explicit TreeControl(ITreeControlSource& source) : m_source(source) {}
    ~TreeControl();
    TreeControl(const TreeControl&) = delete;
    TreeControl& operator=(const TreeControl&) = delete;

    // The window the control draws in, and its area in that window's
    // client coordinates (a docker's panel below its caption).
    void Attach(HWND window, const RECT& area);
    void SetArea(const RECT& area) { m_area = area; }
    HWND GetWindow() const noexcept { return m_window; }

    // Messages of the window: true when the control took the message.
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint(HDC dc);

    struct Hit {
        std::size_t visibleRow = static_cast<std::size_t>(-1);
        QvoString itemId;  // empty between items
        TreeDropMode dropMode = TREE_DROP_NONE;  // by the quarter of the row the point is in
    };
    // What lies at a point of the window; no row below the last one.
    std::optional<Hit> HitTest(int x, int y);
    // The first row in view and how many fit.
    std::size_t GetFirstVisibleRow() const noexcept { return m_first; }
    std::size_t GetRowsInView() const;
    void ScrollTo(std::size_t first);
    bool IsEditing() const noexcept { return m_editRow.has_value(); }
    const QvoString& GetEditText() const noexcept { return m_editText; }
    bool IsDragging() const noexcept { return m_dragging; }

private:
    // The captions' fonts, made once: a context that had no font keeps the
    // last one selected, and a selected font cannot be deleted.
    HFONT CaptionFont(bool bold);
    HFONT m_captionFonts[2] = {};
    struct ItemBox {
        QvoString id;
        RECT box;
        WXmlNode item;
    };
    // The items of a row laid out across the area's width.
    std::vector<ItemBox> LayOut(const WXmlNode& row, int top) const;
    void PaintRow(HDC dc, const WXmlNode& row, std::size_t visibleRow, int top);
    void Invalidate();
    void OnPress(int x, int y, WPARAM keys);
    void OnMove(int x, int y, WPARAM keys);
    void OnRelease(int x, int y);
    void OnAutoScroll();
    void UpdateDropTarget(int x, int y);
    bool OnKey(UINT message, WPARAM key);
    void EndEdit(bool keep);

    ITreeControlSource& m_source;
    HWND m_window = nullptr;
    RECT m_area{};
    std::size_t m_first = 0;
    std::optional<std::size_t> m_hotRow;
    // The press: where, on which row, whether its caption was already selected.
    std::optional<POINT> m_press;
    std::size_t m_pressRow = static_cast<std::size_t>(-1);
    bool m_pressOnSelectedCaption = false;
    bool m_dragging = false;
    POINT m_lastPointer{};
    std::optional<Hit> m_dropTarget;
    bool m_dropAllowed = false;
    std::optional<std::size_t> m_editRow;
    QvoString m_editText;
    bool m_editReplaces = false;  // the first character typed replaces the text
    HWND m_previousFocus = nullptr;
};

}  // namespace Framework
