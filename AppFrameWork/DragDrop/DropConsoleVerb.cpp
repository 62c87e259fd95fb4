// The console verb "drop <x> <y> <file>...": drops files on the active view
// at a point of its window, as a file manager would; with no view open the
// files open as documents, as a drop on the main window does.
#include <cwctype>

#include "AppFrameWork/DragDrop/WQZViewDropTarget.h"
#include "AppFrameWork/OpenImport/WQZOpenImport.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "AppFramework/ConsoleVerbs.h"

namespace {

bool ParseCoordinate(const QvoString& text, int& out) {
    if (text.empty() || text.length() > 7) return false;
    size_t i = text[0] == L'-' ? 1 : 0;
    if (i == text.length()) return false;
    int value = 0;
    for (; i < text.length(); ++i) {
        if (!std::iswdigit(text[i])) return false;
        value = value * 10 + (text[i] - L'0');
    }
    out = text[0] == L'-' ? -value : value;
    return true;
}

QvoString RunDrop(const std::vector<QvoString>& words) {
    if (words.size() < 3) return L"needs <x> <y> <file>...";
    int x = 0, y = 0;
    if (!ParseCoordinate(words[0], x) || !ParseCoordinate(words[1], y))
        return L"\"" + words[0] + L" " + words[1] + L"\" is not a point";
    const std::vector<QvoString> files(words.begin() + 2, words.end());
    WQZView* view = GetActiveQZView();
    if (!view) {
        bool opened = false;
        for (const QvoString& file : files)
            opened |= WQZOpenImport::OpenFile(file, true, 0, 0, nullptr, nullptr, QvoString()) != nullptr;
        return opened ? QvoString() : QvoString(L"the dropped files could not be opened");
    }
    if (!DropFilesOnView(view, POINT{x, y}, files)) return L"the view did not take the dropped files";
    return {};
}

const bool kRegistered = [] {
    Framework::RegisterConsoleVerb(L"drop", RunDrop);
    return true;
}();

}  // namespace
