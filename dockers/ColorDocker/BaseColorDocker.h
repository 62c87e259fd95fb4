// The part of the colour docker that talks to the document: the colours of
// the selection and the two states of its own colour application during
// which selection changes must not refresh it.
#pragma once

#include <cstdint>
#include <optional>

#include "Colour/ColorSpec.h"

class BaseColorDocker {
public:
    virtual ~BaseColorDocker() = default;

    // Re-reads the active document's selection: whether anything is
    // selected and, for exactly one object, its uniform fill colour and its
    // outline colour.
    virtual void UpdateFromSelection();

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

protected:
    void EndRefresh() noexcept { m_refreshing = false; }

private:
    std::uint8_t m_endingTempTrans = 0;
    std::int32_t m_selectionBoxSuspended = 0;
    bool m_refreshing = false;
    bool m_hasSelection = false;
    std::optional<CLR_COLORSPEC> m_fillColor;
    std::optional<CLR_COLORSPEC> m_outlineColor;
};
