#include "find/Wizard/Pages/CriteriaLists.h"

#include <cwchar>
#include <string>

#include "CommonUtil/Units.h"
#include "Framework/XmlContainer.h"
#include "ResourceLib/Resources.h"

namespace CriteriaLists {

QvoString Number(long long value) { return QvoString(std::to_wstring(value)); }

int ParseInt(const QvoString& text) { return static_cast<int>(std::wcstol(text.c_str(), nullptr, 10)); }

void FillUnits(WXmlNode& container, const wchar_t* attribute) {
    for (const WXmlNode& child : container.GetChildren()) container.RemoveChild(child);
    Framework::XmlContainer list(container);
    for (int unit : UNITGetUnitArray(64)) {
        if (unit < 0) break;
        WXmlNode item = list.CreateItem(UNITGetUnitAsString(unit, 1), QvoString(), QvoString());
        item.SetAttribute(attribute, Number(unit));
    }
}

void FillCaptions(WXmlNode& container, std::initializer_list<const wchar_t*> captionIds) {
    Framework::XmlContainer list(container);
    long long index = 0;
    for (const wchar_t* id : captionIds)
        list.CreateItem(Framework::Resources::GetString(id), QvoString(), QvoString()).SetAttribute(L"index", Number(index++));
}

void FillComparisons(WXmlNode& container) {
    FillCaptions(container, {L"ec05735d-31a9-c7bc-40d2-74483a589f35", L"17dcf948-02b9-b590-47ed-6074f870c134",
                             L"55c2f6b8-a1c0-8a89-496c-f06f68b48fa3"});
}

}  // namespace CriteriaLists
