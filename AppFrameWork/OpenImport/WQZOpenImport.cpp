#include "AppFrameWork/OpenImport/WQZOpenImport.h"

#include <mutex>
#include <optional>
#include <set>

#include "Utilities/CallJournal.h"
#include "Utilities/File.h"

namespace {

struct OpenImportSettings {
    std::optional<ColorConversionOptions> colorOptions;
    unsigned codePage = 1252;
    std::multiset<int> disabledFilters;
    WQZOpenImport::OpenDialogRunner dialog;
};

OpenImportSettings& Settings() {
    static OpenImportSettings settings;
    return settings;
}

}  // namespace

bool WQZOpenImport::ShowOpenDialog(OpenDialogResult& result) {
    // TODO: the framework's file-open dialog.
    return Settings().dialog ? Settings().dialog(result) : false;
}

void WQZOpenImport::SetOpenDialogRunner(OpenDialogRunner runner) { Settings().dialog = std::move(runner); }

WQZDoc* WQZOpenImport::OpenFile(const QvoString& path, bool, int, int, int* status, const ColorConversionOptions*,
                                const QvoString&) {
    QvoUtils::JournalStep("WQZOpenImport::OpenFile");
    // No import filter can read the file yet; no filter ran, so none reported.
    (void)path;
    if (status) *status = 0;
    return nullptr;
}

bool WQZOpenImport::ImportIntoDocument(WQZDoc* document, const QvoString& path) {
    QvoUtils::JournalStep("WQZOpenImport::ImportIntoDocument");
    // No import filter can read the file yet.
    (void)document;
    (void)path;
    return false;
}

void WQZOpenImport::SetColorConversionOptions(const ColorConversionOptions* options) {
    if (options) Settings().colorOptions = *options;
    else Settings().colorOptions.reset();
}

const ColorConversionOptions* WQZOpenImport::GetColorConversionOptions() {
    return Settings().colorOptions ? &*Settings().colorOptions : nullptr;
}

void WQZOpenImport::SetCodePage(unsigned codePage) { Settings().codePage = codePage; }
unsigned WQZOpenImport::GetCodePage() { return Settings().codePage; }

void WQZOpenImport::DisableFilter(int filterId) { Settings().disabledFilters.insert(filterId); }

void WQZOpenImport::EnableFilter(int filterId) {
    auto it = Settings().disabledFilters.find(filterId);
    if (it != Settings().disabledFilters.end()) Settings().disabledFilters.erase(it);
}

bool WQZOpenImport::IsFilterEnabled(int filterId) { return Settings().disabledFilters.count(filterId) == 0; }

bool WQZOpenImport::IsValidFileOpen(const QvoString& path, int) {
    return !path.IsEmpty() && SystemIO::File::Exists(path);
}

std::vector<QvoString> WQZOpenImport::SplitNameList(const std::vector<wchar_t>& names, bool namesAreFull) {
    std::vector<QvoString> entries;
    size_t start = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] != L'\0') continue;
        if (i == start) break;  // the empty name ends the list
        entries.emplace_back(names.data() + start, i - start);
        start = i + 1;
    }
    std::vector<QvoString> paths;
    if (entries.empty()) return paths;
    // One entry: it is the full path of the one file chosen.
    if (entries.size() == 1) return entries;
    size_t cut = entries[0].view().find_last_of(L"\\/:");
    QvoString folder = cut == std::wstring_view::npos ? QvoString() : entries[0].Left(cut + 1);
    for (size_t i = 1; i < entries.size(); ++i) paths.push_back(namesAreFull ? entries[i] : folder + entries[i]);
    return paths;
}
