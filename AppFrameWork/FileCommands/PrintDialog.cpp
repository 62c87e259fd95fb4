/*
 * Lets a dialog edit a print settings record in place through three bound properties. Each setter
 * writes straight into the caller's record and announces a change only when the stored value
 * differs, so there is no separate apply step. The source keeps a reference to the record, which
 * must therefore outlive it.
 */
#include "AppFrameWork/FileCommands/PrintDialog.h"

#include <cwctype>

#include "Framework/MessageBox.h"
#include "datasources/DataSourcePropertyTable.h"

namespace {

constexpr int kMostCopies = 999;

// Changes `pages` only when the whole text is valid. "3, 1" gives 3 and 1 in that order, and
// duplicates are kept; "1,,3", "0" and "2-4" are refused.
bool ReadPageList(std::wstring_view text, std::vector<int>& pages) {
    std::vector<int> read;
    size_t start = 0;
    // The end position itself is included: for "1," the second round starts at 2, the size, finds
    // an empty item and refuses the text.
    while (start <= text.size()) {
        const size_t comma = text.find(L',', start);
        const size_t length = comma == std::wstring_view::npos ? std::wstring_view::npos : comma - start;
        std::wstring_view item = text.substr(start, length);
        while (!item.empty() && item.front() == L' ') item.remove_prefix(1);
        while (!item.empty() && item.back() == L' ') item.remove_suffix(1);
        // Six digits at most keep the value at 999999 or below, so the sum cannot overflow an int.
        if (item.empty() || item.size() > 6) return false;
        int page = 0;
        for (wchar_t ch : item) {
            if (ch < L'0' || ch > L'9') return false;
            page = page * 10 + (ch - L'0');
        }
        if (page < 1) return false;
        read.push_back(page);
        if (comma == std::wstring_view::npos) break;
        start = comma + 1;
    }
    pages = std::move(read);
    return true;
}

}  // namespace

WPrintDialogDS::WPrintDialogDS(PrintSettingsRecord& settings) : m_settings(settings) {
    SetDataSourceName(L"WPrintDialogDS");
    // The table is filled by a callback, not here, so the properties exist only after
    // RunPostConstruct has run.
    AddPostConstructCallback([this] { BuildTable(); });
}

void WPrintDialogDS::BuildTable() {
    auto& table = Table();
    DataSourcePropertyTable::RegisterStringAccessors(
        table, L"Printer", Binding::Getter<QvoString>::FromMember(this, &WPrintDialogDS::GetPrinter),
        Binding::Setter<QvoString>::FromMember(this, &WPrintDialogDS::SetPrinter));
    DataSourcePropertyTable::RegisterIntAccessors(table, L"Copies",
                                                  Binding::Getter<int>::FromMember(this, &WPrintDialogDS::GetCopies),
                                                  Binding::Setter<int>::FromMember(this, &WPrintDialogDS::SetCopies));
    DataSourcePropertyTable::RegisterStringAccessors(
        table, L"Pages", Binding::Getter<QvoString>::FromMember(this, &WPrintDialogDS::GetPages),
        Binding::Setter<QvoString>::FromMember(this, &WPrintDialogDS::SetPages));
}

void WPrintDialogDS::SetPrinter(const QvoString& printer) {
    if (printer == m_settings.printer) return;
    m_settings.printer = printer;
    NotifyPropertyChanged(L"Printer");
}

void WPrintDialogDS::SetCopies(const int& copies) {
    // 0 becomes 1 and 1500 becomes 999. The comparison uses the limited value, so entering 1500
    // when 999 is stored announces nothing.
    const int kept = copies < 1 ? 1 : copies > kMostCopies ? kMostCopies : copies;
    if (kept == m_settings.copies) return;
    m_settings.copies = kept;
    NotifyPropertyChanged(L"Copies");
}

// Writes the form that SetPages reads: pages 1 and 3 give "1,3", no pages give an empty text.
QvoString WPrintDialogDS::GetPages() {
    QvoString text;
    for (int page : m_settings.pages) text += (text.IsEmpty() ? L"" : L",") + QvoString::Format(L"%d", page);
    return text;
}

void WPrintDialogDS::SetPages(const QvoString& pages) {
    std::vector<int> read;
    // An empty text is valid and clears the list; it is handled here because ReadPageList would
    // refuse it as an empty item.
    if (pages.IsEmpty()) read.clear();
    else if (!ReadPageList(pages.view(), read)) return;
    if (read == m_settings.pages) return;
    m_settings.pages = std::move(read);
    NotifyPropertyChanged(L"Pages");
}

bool RunPrintDialog(PrintSettingsRecord& settings) {
    WPrintDialogDS source(settings);
    source.RunPostConstruct();
    return Framework::ModalDialog::Run(L"Print", &source);
}
