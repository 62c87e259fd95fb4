#include "DocUtil/FormatTable.h"

#include <cwctype>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr size_t kLargestTable = 65535;

struct Table {
    std::mutex lock;
    std::vector<std::wstring> formats;  // id - 1
    std::unordered_map<std::wstring, int> ids;
};

Table& TheTable() {
    static Table table;
    return table;
}

// Placeholders count outside quoted literals and after no backslash.
FormatType TypeOf(const std::wstring& format) {
    std::wstring lowered;
    for (wchar_t c : format) lowered += static_cast<wchar_t>(std::towlower(c));
    if (lowered.empty() || lowered == L"general") return kFormatGeneral;
    bool quoted = false, number = false, date = false;
    for (size_t i = 0; i < lowered.size(); ++i) {
        const wchar_t c = lowered[i];
        if (c == L'"') quoted = !quoted;
        else if (quoted) continue;
        else if (c == L'\\') ++i;
        else if (c == L'0' || c == L'#') number = true;
        else if (i + 1 < lowered.size() && lowered[i + 1] == c && (c == L'd' || c == L'm' || c == L'y' || c == L'h' || c == L's'))
            date = true;
    }
    if (date) return kFormatDate;
    return number ? kFormatNumber : kFormatText;
}

}  // namespace

int FMTLoadFormatString(const QvoString& format) {
    const std::wstring text(format.GetString());
    if (text.size() > size_t(kLongestFormat)) return 0;
    Table& table = TheTable();
    std::lock_guard guard(table.lock);
    if (auto found = table.ids.find(text); found != table.ids.end()) return found->second;
    if (table.formats.size() >= kLargestTable) return 0;
    table.formats.push_back(text);
    const int id = int(table.formats.size());
    table.ids.emplace(text, id);
    return id;
}

int FMTGetFormatType(int formatId) {
    Table& table = TheTable();
    std::lock_guard guard(table.lock);
    if (formatId < 1 || size_t(formatId) > table.formats.size()) return 0;
    return TypeOf(table.formats[size_t(formatId) - 1]);
}

QvoString FMTGetFormatString(int formatId) {
    Table& table = TheTable();
    std::lock_guard guard(table.lock);
    if (formatId < 1 || size_t(formatId) > table.formats.size()) return {};
    return QvoString(table.formats[size_t(formatId) - 1].c_str());
}
