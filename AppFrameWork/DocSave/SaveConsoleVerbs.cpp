// The console's save commands, standing in for the File menu's Save and
// Save As: "save" saves the active document in place (asking for a name when
// it has none), "saveas" always asks. The name comes from a queued
// "answer file <path>"; its extension chooses the format.
#include "Framework/ConsoleVerbs.h"
#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"

namespace {

QvoString RunSave(const std::vector<QvoString>& words, bool saveAs) {
    if (!words.empty()) return saveAs ? L"saveas takes no arguments" : L"save takes no arguments";
    WQZDoc* document = GetActiveDocument();
    if (!document) return L"no active document";
    const bool saved = saveAs ? document->DoSaveAs(true) != 0 : document->OnSaveDocument();
    return saved ? QvoString() : QvoString(L"the document was not saved");
}

const bool kRegistered = [] {
    Framework::RegisterConsoleVerb(L"save", [](const std::vector<QvoString>& w) { return RunSave(w, false); },
                                   L"save the active document (a new one asks: answer file <path>)");
    Framework::RegisterConsoleVerb(L"saveas", [](const std::vector<QvoString>& w) { return RunSave(w, true); },
                                   L"save under a name the next answer file gives; a foreign extension exports");
    return true;
}();

}  // namespace
