// The console verb "drop <x> <y> <file>...": drops files at a point of the
// main frame's client area, as a file manager would: the window under the
// point that has a drop target (a view, a ruler) takes them. When no window
// there takes drops, the active view takes them at that point of its own
// window, and with no view open the files open as documents, as a drop on
// the main window does.
#include "AppFrameWork/DragDrop/WindowDrop.h"
#include "AppFrameWork/DragDrop/WQZViewDropTarget.h"
#include "AppFrameWork/OpenImport/WQZOpenImport.h"
#include "AppFrameWork/QZView/ViewConsoleVerbs.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "Framework/ConsoleVerbs.h"
#include "Framework/IAppFramework.h"

namespace {

QvoString RunDrop(const std::vector<QvoString>& words) {
    if (words.size() < 3) return L"needs <x> <y> <file>...";
    int x = 0, y = 0;
    if (!ViewConsoleVerbs::ParseInt(words[0], x) || !ViewConsoleVerbs::ParseInt(words[1], y))
        return L"\"" + words[0] + L" " + words[1] + L"\" is not a point";
    const std::vector<QvoString> files(words.begin() + 2, words.end());
    const IAppFramework* framework = IAppFramework::GetInstance();
    if (HWND main = framework ? framework->GetMainFrameWindow() : nullptr) {
        const WindowDropResult dropped = DropOnWindowAt(main, POINT{x, y}, MakeFileDropData(files));
        if (dropped.target)
            return dropped.effect ? QvoString()
                                  : QvoString(L"the window under the point did not take the dropped files");
    }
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
    Framework::RegisterConsoleVerb(L"drop", RunDrop, L"<x> <y> <file>...   drop files on the main window");
    return true;
}();

}  // namespace
