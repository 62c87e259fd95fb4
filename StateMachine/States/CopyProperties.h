// Copying properties from one object onto the selection, and the
// copy-properties dialog's data source that chooses which.
#pragma once

#include <cstdint>

#include "Binding/DataSourceImpl.h"
#include "DocEngine/WNodeHandle.h"

class CDrawlibDoc;

namespace CopyPropertyBits {
inline constexpr uint32_t kOutlineColor = 1;
inline constexpr uint32_t kOutlinePen = 2;
inline constexpr uint32_t kFill = 4;
inline constexpr uint32_t kText = 8;
}  // namespace CopyPropertyBits

// The chosen properties of `source` given to every other selected object
// that no lock keeps: one undo step. False (the document untouched)
// without a source, without such objects, or when nothing would change.
// Text properties go from a text onto texts: the source's first character
// and paragraph attributes, for all of each target's text.
bool CopyObjectProperties(CDrawlibDoc& document, const WNodeHandle& source, uint32_t properties);

// The copy-properties dialog's data: the property set it shows is the
// process-wide choice (kept until the application ends).
class WCopyStyleDS : public DataSource<WCopyStyleDS> {
public:
    static constexpr const wchar_t* kDialogName = L"CopyProperties";

    WCopyStyleDS();
    static uint16_t& DialogFlags() noexcept;

    bool HasOutlinePen() const { return Has(CopyPropertyBits::kOutlinePen); }
    bool HasOutlineColor() const { return Has(CopyPropertyBits::kOutlineColor); }
    bool HasFill() const { return Has(CopyPropertyBits::kFill); }
    bool HasTextProperties() const { return Has(CopyPropertyBits::kText); }
    void SetHasOutlinePen(bool on) { Set(CopyPropertyBits::kOutlinePen, on); }
    void SetHasOutlineColor(bool on) { Set(CopyPropertyBits::kOutlineColor, on); }
    void SetHasFill(bool on) { Set(CopyPropertyBits::kFill, on); }
    void SetHasTextProperties(bool on) { Set(CopyPropertyBits::kText, on); }
    bool IsOKButtonEnabled() const { return DialogFlags() != 0; }
    bool AreTextPropertiesAvailable() const { return m_textPropertiesAvailable; }
    void SetTextPropertiesAvailable(bool available) { m_textPropertiesAvailable = available; }
    bool WasOKPressed() const { return m_okPressed; }

    // OK closes the dialog only with something chosen.
    void OnOKPress();
    void OnHelp();

private:
    static bool Has(uint32_t bit) { return (DialogFlags() & bit) != 0; }
    void Set(uint32_t bit, bool on);

    bool m_okPressed = false;
    bool m_textPropertiesAvailable = false;
};

// Runs the copy-properties dialog for the document's selection; true with
// the confirmed (non-empty) choice in `chosen`. A cancel gives the earlier
// choice back.
bool RunCopyPropertiesDialog(CDrawlibDoc& document, uint32_t& chosen);
