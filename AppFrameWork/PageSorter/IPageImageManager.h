// The interface of a view's page-sorter manager, present only while the
// view shows the page sorter.
#pragma once

#include <cstdint>
#include <vector>

#include "COM/Unknown.h"
#include "DocEngine/WNodeHandle.h"
#include "Win32/GdiTypes.h"
#include "Win32/Windows.h"

// {D2613C02-8518-11D5-B84B-009027575A11}
inline constexpr IID IID_IPageImageManager{0xD2613C02, 0x8518, 0x11D5, {0xB8, 0x4B, 0x00, 0x90, 0x27, 0x57, 0x5A, 0x11}};

// Lets the view hand painting, mouse input, scrolling and page-change notices to the sorter, and
// read back its selection, size and scroll position, without knowing the class behind it. Places
// are given in two ways, as page numbers or as page nodes, and GetPageNodeAtPoint and
// GetPageAtPoint answer the same kind of question in each form. Every method is pure virtual, so
// an implementation has to supply the whole set. The methods follow those of IUnknown in the
// vtable, so their order is part of the binary interface: adding or moving one means rebuilding
// both callers and implementation.
class IPageImageManager : public IUnknown {
public:
    virtual void EraseBackground(HDC dc) = 0;
    virtual void Paint(HDC dc) = 0;
    virtual int GetDocumentWidth() = 0;
    virtual int GetDocumentHeight() = 0;
    virtual void GetClientSize(int* width, int* height) = 0;
    virtual POINT GetScrollPosition() = 0;
    virtual WNodeHandle GetPageNodeAtPoint(POINT point) = 0;
    // The page (1-based) at a client point, 0 for an empty sorter.
    virtual int GetPageAtPoint(POINT point, int* exact) = 0;
    virtual bool ArrangePreview(int targetPage, bool before) = 0;
    virtual void ShowInsertionMarker(int page, bool before) = 0;
    virtual void EndPageNameEdit() = 0;
    virtual COLORREF GetBackgroundColor() = 0;
    virtual void GetSelectedPageNodes(std::vector<WNodeHandle>& nodes) = 0;
    virtual void GetSelectedPages(std::vector<int>& pages) = 0;
    virtual void EditSelectedPageName() = 0;
    virtual void BeginPreview() = 0;
    virtual void EndPreview() = 0;
    virtual bool DeleteSelectedPages() = 0;
    virtual bool CanUndo() = 0;
    virtual bool CanRedo() = 0;
    virtual void MovePage(int from, int to, bool before) = 0;
    // Takes nodes where MovePage takes page numbers: a move renumbers the pages between source and
    // target, while a node goes on naming the same page.
    virtual void OnPageMoved(const WNodeHandle& moved, const WNodeHandle& target, bool before) = 0;
    virtual void OnPagesInserted(bool before, int page, int count) = 0;
    virtual void OnPagesDeleted(int page, int count) = 0;
    // The node comes by pointer, unlike those of OnPageMoved, so a call can be made without naming
    // a page.
    virtual void OnPageChanged(const WNodeHandle* node) = 0;
    virtual void OnPageContentChanged(const WNodeHandle* node, bool rebuild) = 0;
    virtual void ShowContextMenu(POINT point) = 0;
    virtual void OnLButtonDown(uint32_t flags, POINT point) = 0;
    virtual void OnMouseMove(uint32_t flags, POINT point) = 0;
    virtual void OnLButtonUp(uint32_t flags, POINT point) = 0;
    virtual void OnLButtonDblClk(uint32_t flags) = 0;
    virtual void OnRButtonDown(uint32_t flags, POINT point) = 0;
    virtual void OnRButtonUp(uint32_t flags, POINT point) = 0;
    virtual void OnHScroll(int code, int position, HWND scrollBar, bool fine) = 0;
    virtual void OnVScroll(int code, int position, HWND scrollBar, bool fine) = 0;
    virtual void SetHorzScrollInfo(const SCROLLINFO& info) = 0;
    virtual void SetVertScrollInfo(const SCROLLINFO& info) = 0;
    virtual SCROLLINFO GetHorzScrollInfo() = 0;
    virtual SCROLLINFO GetVertScrollInfo() = 0;
    virtual int GetSelectedCount() = 0;
    virtual void SetUndoFloor(int floor) = 0;
    virtual void SetRedoCeiling(int ceiling) = 0;
    virtual int GetUndoFloor() = 0;
    virtual int GetRedoCeiling() = 0;
    virtual void SetContextPage(uint32_t page) = 0;
    virtual uint32_t GetContextPage() = 0;
    virtual int GetThumbnailSize() = 0;
    virtual void SetThumbnailSize(int size) = 0;

protected:
    // Protected and not virtual, so deleting through an interface pointer does not compile.
    // Holders give up their reference with Release instead.
    ~IPageImageManager() = default;
};
