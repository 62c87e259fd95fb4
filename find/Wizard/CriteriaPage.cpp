/*
 * Gives the criteria pages their shared access to the search record and to numbers in XML; bad
 * page numbers, attributes or a missing document yield null or a fallback.
 */
#include "find/Wizard/CriteriaPage.h"

#include <charconv>
#include <string>

#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "find/Criteria/FindInfo.h"

namespace CriteriaPages {

// Looked up on each call, since StartFindWizard can delete the record and make another; a kept
// reference, or a KindState pointer into it, would then dangle.
CFindInfo& Record() { return *CFindInfo::GetFindInstance(0); }

std::uint32_t* KindState(int pageNumber) {
    std::vector<std::uint32_t>& states = Record().kindValues;
    if (pageNumber < 0 || static_cast<size_t>(pageNumber) >= states.size()) return nullptr;
    return &states[static_cast<size_t>(pageNumber)];
}

double GetDocumentScale() {
    const WQZDoc* document = GetActiveDocument();
    return document ? document->GetDocPrefs().GetDrawingScale() : 1.0;
}

int AttributeInt(const WXmlNode& node, const wchar_t* name, int fallback) {
    if (!node.HasAttribute(name)) return fallback;
    const std::string text = node.GetAttribute(name).ToUtf8();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits: "-3" gives -3, while "12px", "+5", an empty text
    // or 99999999999 give the fallback.
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

WXmlNode ItemWith(const WXmlNode& container, const wchar_t* attribute, long long value) {
    return container.SelectSingleNode(QvoString(L".//itemData[@") + attribute + L"=$value]",
                                      {{L"value", QvoString::FromUtf8(std::to_string(value))}});
}

void RegisterPageEnabled(IReflectableImpl<IDataSource>& table, IPageHandler& page) {
    RegisterFunctions<int>(table, L"PageEnabled", [&page] { return page.IsEnabled() ? 1 : 0; });
}

}  // namespace CriteriaPages
