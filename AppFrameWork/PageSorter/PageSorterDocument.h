// What the page sorter needs of the document whose pages it shows: its
// pages (a spread node holds two pages when facing pages are on), their
// names, the active page, the undoable page changes and the undo list.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "DocEngine/WNodeHandle.h"
#include "Strings/QvoString.h"

class CDrawlibDoc;

// One object of a page as its thumbnail shows it: its box in fractions of
// the page's width and height from the page's top-left corner, and its colour.
struct PageShape {
    double left = 0, top = 0, right = 0, bottom = 0;
    uint32_t colour = 0;  // 0xRRGGBB
};

class IPageSorterDocument {
public:
    virtual ~IPageSorterDocument() = default;

    virtual int GetPageCount() const = 0;
    virtual bool HasFacingPages() const { return false; }
    // With facing pages: true when the first spread starts on the left.
    virtual bool FacingPagesStartLeft() const { return true; }
    // The page nodes in order (spreads with facing pages).
    virtual std::vector<WNodeHandle> GetPageNodes() const = 0;
    // The node that holds page `page`; null when there is none.
    virtual WNodeHandle GetPageNode(int page) const = 0;
    // First page in the low 16 bits, second (0: none) in the high 16 bits.
    virtual uint32_t GetPageNums(const WNodeHandle& node) const = 0;
    // False for a node that no longer belongs to the document's pages.
    virtual bool IsLivePageNode(const WNodeHandle& node) const = 0;
    virtual bool IsMasterPage(const WNodeHandle& node) const { (void)node; return false; }
    // True when the page shows something that depends on where it stands
    // (master layers, proxies), so a renumbered page must be drawn again.
    virtual bool HasPositionDependentContent(const WNodeHandle& node) const { (void)node; return false; }
    virtual QvoString GetPageName(int page) const = 0;
    // Page `page`'s width over its height.
    virtual double GetPageAspect(int page) const {
        (void)page;
        return 210.0 / 297.0;
    }
    // The visible objects of a page, bottom first.
    virtual std::vector<PageShape> GetPageShapes(int page) const { (void)page; return {}; }
    // The page drawn by the engine into a new raster of that size (the caller
    // owns it); null when the document cannot draw it.
    virtual struct RIPImage* RenderPage(int page, int width, int height) const {
        (void)page, (void)width, (void)height;
        return nullptr;
    }
    // The engine's document state; the sorter paints only while it is 0.
    virtual int GetDocumentState() const { return 0; }

    virtual int GetActivePage() const = 0;
    virtual bool SetActivePage(int page, bool log) = 0;

    // Undoable page changes.
    virtual bool RenamePage(int page, const QvoString& name) = 0;
    virtual bool DeletePage(int page) = 0;
    virtual bool InsertPages(int page, bool before, int count) = 0;
    virtual bool MovePage(int from, int to, bool before) = 0;
    // Makes the changes up to EndChangeGroup one undo step of that kind.
    virtual void BeginChangeGroup(int kind, const QvoString& name) = 0;
    virtual void EndChangeGroup() = 0;

    // The undo list: its position (steps that can be undone) and the kinds
    // of its steps, next to undo (or redo) first.
    virtual int GetUndoPosition() const = 0;
    virtual std::vector<int> GetUndoKinds() const = 0;
    virtual std::vector<int> GetRedoKinds() const = 0;

    // The engine document, when there is one.
    virtual CDrawlibDoc* GetDrawlibDocument() const { return nullptr; }
};

// The pages of an engine document (one page per node: the engine keeps no
// facing-page spreads yet).
std::unique_ptr<IPageSorterDocument> MakeDocumentPages(CDrawlibDoc* document);

// Transaction kinds that count as page changes for undo in the sorter.
bool IsPageChangeKind(int kind);
// How many kinds at the front of the list are page changes.
int CountLeadingPageChanges(const std::vector<int>& kinds);
