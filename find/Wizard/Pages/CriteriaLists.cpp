/*
 * Fills the choice lists of the criteria pages and registers the properties that go with them.
 * List items carry a number as an attribute, and RegisterChoice uses the one named index to
 * translate between a selected item and a record field. Fields are reached through functions, so
 * every access finds the record's current place.
 */
#include "find/Wizard/Pages/CriteriaLists.h"

#include <cwchar>
#include <string>

#include "CommonUtil/Units.h"
#include "Framework/XmlContainer.h"
#include "ResourceLib/Resources.h"
#include "find/Wizard/CriteriaPage.h"

namespace CriteriaLists {

QvoString Number(long long value) { return QvoString(std::to_wstring(value)); }

// Reading stops at the first character that is no digit, so "12 pt" gives 12; text without a
// leading number gives 0.
int ParseInt(const QvoString& text) { return static_cast<int>(std::wcstol(text.c_str(), nullptr, 10)); }

void FillUnits(WXmlNode& container, const wchar_t* attribute) {
    // Old items go first, so a list can be refilled.
    for (const WXmlNode& child : container.GetChildren()) container.RemoveChild(child);
    Framework::XmlContainer list(container);
    for (int unit : UNITGetUnitArray(64)) {
        // A negative entry ends the unit array.
        if (unit < 0) break;
        WXmlNode item = list.CreateItem(UNITGetUnitAsString(unit, 1), QvoString(), QvoString());
        item.SetAttribute(attribute, Number(unit));
    }
}

// Appends and numbers from 0 on every call, so the container must start empty or indexes repeat.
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

// The name pointer is kept, not the text, so it must outlive the table; literals do.
void RegisterCheck(DataSourcePropertyTable::Table& table, const wchar_t* name, std::uint32_t& (*field)(), const Notify& notify) {
    CriteriaPages::RegisterFunctions<int>(table, name, [field] { return static_cast<int>(field()); },
                                          [field, name, notify](const int& v) {
                                              field() = static_cast<std::uint32_t>(v);
                                              notify(name);
                                          });
}

void RegisterChoice(DataSourcePropertyTable::Table& table, const wchar_t* selected, const wchar_t* items, WXmlNode list,
                    std::uint32_t& (*field)(), const wchar_t* notice, const Notify& notify) {
    CriteriaPages::RegisterFunctions<WXmlNode>(
        table, selected, [list, field] { return CriteriaPages::ItemWith(list, L"index", field()); },
        [field, notice, notify](const WXmlNode& item) {
            if (!item) return;
            field() = static_cast<std::uint32_t>(CriteriaPages::AttributeInt(item, L"index", static_cast<int>(field())));
            notify(notice);
        });
    // Consumers get a deep copy, leaving the list used for lookups unchanged.
    CriteriaPages::RegisterFunctions<WXmlNode>(table, items, [list] { return list.Clone(true); });
}

std::uint32_t Truncated(double value) {
    // Written as a negation so that NaN, which fails both comparisons, also gives 0.
    if (!(value > -2147483648.0 && value < 2147483648.0)) return 0;
    // The step through int32 keeps negatives defined: -5.7 becomes -5 and is stored as 0xFFFFFFFB.
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(value));
}

}  // namespace CriteriaLists
