// The console verb "countobjects <page> [selected]": prints the number of
// objects on a page of the active document.
#include "AppFrameWork/PageObjects/PageObjectCount.h"
#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/ViewConsoleVerbs.h"
#include "Framework/ConsoleOutput.h"
#include "Framework/ConsoleVerbs.h"

namespace {

// The returned text is the error message; an empty string means success. The empty check must come
// before ParseInt, which reads the first word.
QvoString RunCountObjects(const std::vector<QvoString>& words) {
    int page = 0;
    if (words.empty() || words.size() > 2 || !ViewConsoleVerbs::ParseInt(words[0], page))
        return L"needs <page> [selected]";
    if (words.size() == 2 && words[1] != L"selected") return L"\"" + words[1] + L"\" is not \"selected\"";
    const WQZDoc* document = GetActiveDocument();
    if (!document) return L"no document is open";
    // A page that does not exist is no error here; it prints 0.
    Framework::PrintLine(QvoString::Format(L"%d", CountObjectsOnPage(document, page, words.size() == 2)));
    return {};
}

// The constant exists for its initialiser, which registers the verb during static initialisation,
// so no other code has to call it.
const bool kRegistered = [] {
    Framework::RegisterConsoleVerb(L"countobjects", RunCountObjects,
                                   L"<page> [selected]   print the number of objects on a page (selected ones only)");
    return true;
}();

}  // namespace
