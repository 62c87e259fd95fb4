/*
 * Offers the active document's styles as commands, with the style name itself as the item's
 * identity. The document is looked up again at each call, so the list and the effect of a command
 * follow whichever document is active.
 */
#include "datasources/Styles/StyleApplyCustomization.h"

#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/DrawStyles.h"
#include "DocEngine/StyleSets.h"
#include "ResourceLib/Resources.h"
#include "datasources/Styles/DocStylesSource.h"

StyleApplyCustomization::StyleApplyCustomization()
    : m_caption(Framework::Resources::GetString(L"eac36f7d-5fc7-4cf3-bf55-bf716cf7d78e")) {}

std::vector<QvoString> StyleApplyCustomization::GetItemNames() const {
    std::vector<QvoString> names;
    WQZDoc* document = GetActiveDocument();
    if (!document) return names;
    // Colour entries are passed over; the remaining names keep the order of the sheet.
    for (const DrawStyle& style : STYGetStyles(document))
        if (style.kind != STYLE_COLOUR) names.push_back(style.name);
    return names;
}

QvoString StyleApplyCustomization::GetItemCaption(const QvoString& name) const {
    std::wstring doubled;
    for (wchar_t c : name.view()) {
        // A style named "R&D" becomes "R&&D" here; the description below uses the name undoubled.
        if (c == L'&') doubled += L'&';
        doubled += c;
    }
    return ConvertStyleNameToUIName(QvoString(doubled));
}

QvoString StyleApplyCustomization::GetItemDescription(const QvoString& name) const {
    return QvoString::Format(Framework::Resources::GetString(L"d110d561-588b-4997-8afe-dd03827990ae").c_str(),
                             ConvertStyleNameToUIName(name).c_str());
}

long StyleApplyCustomization::GetItemState(const QvoString&, unsigned& flags) {
    // Or-ing keeps the flags the caller has already set.
    flags |= kCommandFlag;
    return 0;
}

long StyleApplyCustomization::InvokeItem(const QvoString& name) {
    WQZDoc* document = GetActiveDocument();
    // Both a missing document and a style that was not applied give 1.
    return document && document->GetStylesSource().ApplyStyle(name, false) ? 0 : 1;
}
