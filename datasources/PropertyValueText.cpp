// How the console prints and writes the list values of the data sources: an
// item as its data and text ("1 Offset"), written by its data alone (the
// setter finds the item); a list as its items, one after another; a value
// held in an Any as a colour text when it holds a colour (what the colour
// properties of the pickers hand over), written from a colour text.
#include <cerrno>
#include <climits>
#include <cwchar>

#include "Binding/DataSourceAccess.h"
#include "Colour/ColourText.h"
#include "Utilities/Any.h"
#include "datasources/PropertyValueTypes.h"

namespace {

QvoString PrintItem(const WCmnUI_ListItem& item) {
    return item.text.IsEmpty() ? QvoString::Format(L"%d", item.data) : QvoString::Format(L"%d %s", item.data, item.text.c_str());
}

std::optional<WCmnUI_ListItem> ParseItem(const QvoString& text) {
    const QvoString t = text.Trimmed();
    if (t.IsEmpty()) return std::nullopt;
    wchar_t* end = nullptr;
    errno = 0;
    const long long value = std::wcstoll(t.c_str(), &end, 10);
    if (errno == ERANGE || *end != L'\0' || value < INT_MIN || value > INT_MAX) return std::nullopt;
    return WCmnUI_ListItem{QvoString(), static_cast<int>(value)};
}

QvoString PrintList(const WCmnUI_List& list) {
    QvoString out;
    for (const WCmnUI_ListItem& item : list.items) out += (out.IsEmpty() ? L"" : L"; ") + PrintItem(item);
    return out;
}

QvoString PrintAny(const QvoUtils::Any& value) {
    if (const CLR_COLORSPEC* colour = QvoUtils::any_cast<CLR_COLORSPEC>(&value)) return ColourText(*colour);
    return value.has_value() ? QvoString(L"(a value)") : QvoString(L"(empty)");
}

std::optional<QvoUtils::Any> ParseAnyColour(const QvoString& text) {
    CLR_COLORSPEC colour;
    QvoString error;
    if (!ParseColourText(text, colour, error)) return std::nullopt;
    return QvoUtils::Any(colour);
}

const bool s_registered = [] {
    Binding::RegisterValueText<WCmnUI_ListItem>(L"a list item's data", PrintItem, ParseItem);
    Binding::RegisterValueText<WCmnUI_List>(L"a list", PrintList);
    Binding::RegisterValueText<QvoUtils::Any>(L"a colour (as a colour property takes it)", PrintAny, ParseAnyColour);
    return true;
}();

}  // namespace
