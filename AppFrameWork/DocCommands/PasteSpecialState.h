// The state of the data-bound paste-special panel: the formats the
// clipboard offers a paste, the one chosen, the link and icon switches. A
// format is kept by its identity, and only a format on offer can be chosen.
#pragma once

#include "Strings/QvoString.h"
#include "Win32/Types.h"
#include "Xml/WXmlDoc.h"
#include "Xml/WXmlNode.h"

class PasteSpecialState {
public:
    // The link-mode texts of the panel's two items.
    static constexpr const wchar_t* kPasteLink = L"32d4879d-cefe-4aed-bf24-46166e6161c5";
    static constexpr const wchar_t* kPaste = L"eaa5ef16-ef4c-444c-b005-08b095145dde";

    PasteSpecialState();

    // Rebuilds the offered formats from the clipboard: one "itemData" node
    // each, its format in "@fmt" and its name in "@name". A chosen format no
    // longer on offer is dropped. The root's "@source" names the copy's
    // source when the clipboard's object descriptor gives one.
    void RefreshOffered();
    WXmlNode GetOffered();
    // The item of the chosen format; an empty node without one.
    WXmlNode GetActiveItem();
    // Chooses the item's "@fmt" format; false when it names no format on
    // offer or the one already chosen.
    bool SetActiveItem(const WXmlNode& item);
    UINT GetActiveFormat() const noexcept { return m_active; }
    // The panel's result text, naming the chosen format.
    QvoString GetResultText() const;

    QvoString GetLinkMode() const { return m_link ? kPasteLink : kPaste; }
    void SetLinkMode(const QvoString& mode) { m_link = mode == kPasteLink; }
    bool GetDisplayAsIcon() const noexcept { return m_displayAsIcon; }
    void SetDisplayAsIcon(bool on) noexcept { m_displayAsIcon = on; }

private:
    WXmlNode FindOffered(UINT format);

    WXmlDoc m_offered;
    UINT m_active = 0;
    bool m_link = false;
    bool m_displayAsIcon = false;
};

// A clipboard format's name as the user reads it.
QvoString ClipboardFormatName(UINT format);
