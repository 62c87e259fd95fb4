/*
 * Keeps the clipboard's paste formats as an XML tree for a bound panel, together with the user's
 * choice among them. A refresh rebuilds the tree and then checks the choice against it, so the
 * chosen number is either 0 or a format found in the tree. Items are matched by the number in
 * their "@fmt" and not by node, which lets an item taken from an earlier tree still be chosen.
 */
#include "AppFrameWork/DocCommands/PasteSpecialState.h"

#include <cwchar>

#include "AppFrameWork/Paste/PasteFormats.h"
#include "AppFrameWork/Paste/PasteSpecial.h"
#include "Clipboard/QvoClip.h"
#include "ResourceLib/Resources.h"
#include "Win32/Clipboard.h"

namespace {
constexpr const wchar_t* kResultFormat = L"51af0908-79fe-4c63-8a7c-bf8888935ce2";

UINT FormatOf(const WXmlNode& item) {
    if (!item.HasAttribute(L"fmt")) return 0;
    const std::wstring text = item.GetAttribute(L"fmt").c_str();
    wchar_t* end = nullptr;
    const unsigned long long value = std::wcstoull(text.c_str(), &end, 10);
    // The whole text must be digits that fit 32 bits: "13" gives 13, "13x" gives 0, and 4294967297
    // gives 0 where a bare cast would cut it to 1.
    return !text.empty() && end && *end == 0 && value <= 0xFFFFFFFFull ? UINT(value) : 0;
}
}  // namespace

QvoString ClipboardFormatName(UINT format) {
    wchar_t name[256] = {};
    // Predefined formats such as CF_TEXT have no registered name, so the call fails and the number
    // is shown, as in "Format 1".
    if (GetClipboardFormatNameW(format, name, int(std::size(name))) && name[0]) return name;
    return QvoString::Format(L"Format %u", format);
}

PasteSpecialState::PasteSpecialState() { m_offered.CreateRootElement(L"PasteSpecialTypes"); }

void PasteSpecialState::RefreshOffered() {
    m_offered.Clear();
    WXmlNode root = m_offered.CreateRootElement(L"PasteSpecialTypes");
    const std::shared_ptr<const QvoClip::DataObject> data = QvoClip::GetClipboardDataObject();
    bool activeOffered = false;
    auto offer = [&](UINT format, const QvoString& name) {
        // The tree being built serves as the duplicate check, so the first offer of a format wins
        // and keeps its name.
        if (!data || !data->IsDataAvailable(format) || !FindOffered(format).IsNull()) return;
        WXmlNode item = root.AppendChild(L"itemData");
        item.SetAttribute(L"fmt", QvoString::Format(L"%u", format));
        item.SetAttribute(L"name", name);
        activeOffered = activeOffered || format == m_active;
    };
    // The dialog's own list first, with its names; then what else a paste takes.
    for (const PasteSpecialEntry& entry : BuildPasteSpecialFormatList()) offer(entry.format, entry.name);
    for (UINT format : PasteFormatPriority()) offer(format, ClipboardFormatName(format));
    // Only after both lists, since the chosen format may come from either.
    if (!activeOffered) m_active = 0;
    // The copy's source, as the copying program named it, for the panel to show.
    if (data) {
        const QvoString source = PasteSpecialSourceText(QvoClip::DataPtr(data));
        if (!source.IsEmpty()) root.SetAttribute(L"source", source);
    }
}

WXmlNode PasteSpecialState::GetOffered() { return m_offered.GetRootElement(); }

WXmlNode PasteSpecialState::FindOffered(UINT format) {
    // FormatOf gives 0 for an unreadable item, so 0 must not be allowed to match.
    if (format == 0) return WXmlNode();
    for (const WXmlNode& item : m_offered.GetRootElement().GetChildren(L"itemData"))
        if (FormatOf(item) == format) return item;
    return WXmlNode();
}

WXmlNode PasteSpecialState::GetActiveItem() { return FindOffered(m_active); }

bool PasteSpecialState::SetActiveItem(const WXmlNode& item) {
    const UINT format = FormatOf(item);
    if (format == 0 || format == m_active || FindOffered(format).IsNull()) return false;
    m_active = format;
    return true;
}

QvoString PasteSpecialState::GetResultText() const {
    return QvoString::Format(Framework::Resources::GetString(kResultFormat).c_str(),
                             m_active ? ClipboardFormatName(m_active).c_str() : L"");
}
