// The console verb "preset fill|text <name>": chooses a preset of the active
// document's lists by its name, as picking it from the list would (the
// lists have no text form a "set" line could write).
#include "AppFrameWork/DocCommands/DocCommandSources.h"
#include "Binding/IDataSource.h"
#include "Framework/ConsoleVerbs.h"
#include "Framework/HeadlessFramework.h"

namespace {

QvoString RunPreset(const std::vector<QvoString>& words) {
    if (words.size() != 2 || (words[0] != L"fill" && words[0] != L"text")) return L"needs fill|text <name>";
    IDataSource* found = Framework::HeadlessFramework::Instance().FindDataSource(L"WDocCommandsDS");
    auto* source = found ? dynamic_cast<WDocCommandsDS*>(found->GetDataSourceBase()) : nullptr;
    if (!source || !source->GetDocument()) return L"no document is open";
    const bool fill = words[0] == L"fill";
    for (const WCmnUI_ListItem& item : (fill ? source->GetFillOutlinePresets() : source->GetTextPresets()).items)
        if (item.text == words[1]) {
            if (fill)
                source->PutCurrentFillOutlinePreset(item);
            else
                source->PutCurrentTextPreset(item);
            return {};
        }
    return L"no preset \"" + words[1] + L"\"";
}

const bool kRegistered = [] {
    Framework::RegisterConsoleVerb(L"preset", RunPreset,
                                   L"fill|text <name>   choose a fill/outline or text preset, as from its list");
    return true;
}();

}  // namespace
