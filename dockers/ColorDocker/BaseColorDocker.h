// The part of the colour docker that talks to the document: the colours of
// the selection, the two states of its own colour application during which
// selection changes must not refresh it, and applying a colour to the fill
// or outline of the selection, as a preview or as a committed change.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Colour/ColorSpec.h"
#include "DocEngine/DrawFill.h"
#include "DocEngine/TransactionMgr.h"

class IDataContext;
class IInteractiveColorHandler;

class BaseColorDocker {
public:
    virtual ~BaseColorDocker() = default;

    // Re-reads the active document's selection: whether anything is
    // selected and, for exactly one object, its uniform fill colour and its
    // outline colour.
    virtual void UpdateFromSelection();
    // In commit-immediately mode every committed colour is one undo step
    // and joins the document's palette.
    virtual bool GetCommitImmediately() const = 0;

    // While the colour application ends the document's temporary
    // transaction before it applies a fill colour.
    bool IsEndingTempTrans() const noexcept { return m_endingTempTrans != 0; }
    void SetEndingTempTrans(bool on) noexcept { m_endingTempTrans = on ? 1 : 0; }
    // While an uncommitted colour change keeps the selection box hidden.
    bool IsSelectionBoxSuspended() const noexcept { return m_selectionBoxSuspended != 0; }
    void SetSelectionBoxSuspended(bool on) noexcept { m_selectionBoxSuspended = on ? 1 : 0; }
    // Both states clear: a refresh may run.
    bool MayRefresh() const noexcept { return !IsEndingTempTrans() && !IsSelectionBoxSuspended(); }

    bool IsRefreshing() const noexcept { return m_refreshing; }
    bool HasSelection() const noexcept { return m_hasSelection; }
    const std::optional<CLR_COLORSPEC>& GetFillColor() const noexcept { return m_fillColor; }
    const std::optional<CLR_COLORSPEC>& GetOutlineColor() const noexcept { return m_outlineColor; }

    // A preview leaves the document's temporary transaction open (the next
    // apply drops it); a committed colour is a real step.
    void ApplyFillColor(const CLR_COLORSPEC& colour, bool committed);
    void ApplyOutlineColor(const CLR_COLORSPEC& colour, bool committed);

protected:
    void EndRefresh() noexcept { m_refreshing = false; }
    // The fill tool's current fill of the one selected object; by default
    // read from the drawing.
    virtual std::optional<Fill> GetToolFill(const CDrawlibDoc& document);
    // The interactive fill tool's colour handler for the document, or null.
    virtual IInteractiveColorHandler* FindColorHandler(CDrawlibDoc* document);

private:
    void HideSelectionBox();
    void RestoreSelectionBox();
    // Opens the commit-immediately group when none is open; true when this call opened it.
    static bool OpenGroup(CTransactionMgr& manager, std::unique_ptr<CTransactionGrouper>& group);
    // Ends the group as one undo step that also keeps the colour in the
    // document's palette.
    static void CloseGroup(CDrawlibDoc& document, const CLR_COLORSPEC& colour,
                           std::unique_ptr<CTransactionGrouper>& group);

    std::uint8_t m_endingTempTrans = 0;
    std::int32_t m_selectionBoxSuspended = 0;
    bool m_refreshing = false;
    bool m_hasSelection = false;
    std::optional<CLR_COLORSPEC> m_fillColor;
    std::optional<CLR_COLORSPEC> m_outlineColor;
    bool m_selectionBoxWasShown = true;
    std::unique_ptr<CTransactionGrouper> m_fillGroup, m_outlineGroup;  // open while set
};
