#include "Component/MenuMgr.h"

#include <cwctype>
#include <optional>

#include "Framework/Answers.h"
#include "Framework/ConsoleOutput.h"

namespace QvoComponent {

namespace {

MenuMgr::Chooser& CurrentChooser() {
    static MenuMgr::Chooser chooser;
    return chooser;
}

// An item's text as an answer names it: without '&', lower case.
QvoString Plain(const QvoString& text) {
    std::wstring plain;
    for (wchar_t c : text.view())
        if (c != L'&') plain.push_back(wchar_t(std::towlower(wint_t(c))));
    return QvoString(plain.c_str());
}

// Headless without a chooser: the queued "answer menu" names the item by
// its text or its number among the commands; no answer dismisses the menu.
UINT ChooseFromAnswers(const std::vector<MenuItem>& items) {
    QvoString shown;
    std::vector<const MenuItem*> commands;
    for (const MenuItem& item : items) {
        if (item.IsSeparator()) continue;
        if (!commands.empty()) shown += L" | ";
        shown += item.text;
        commands.push_back(&item);
    }
    const std::optional<Framework::Answer> answer = Framework::AnswerQueue::Take();
    const MenuItem* chosen = nullptr;
    if (answer && answer->kind == Framework::AnswerKind::Menu) {
        const QvoString wanted = Plain(answer->path);
        for (const MenuItem* item : commands)
            if (Plain(item->text) == wanted) chosen = item;
        size_t number = 0;
        const std::wstring digits(answer->path.c_str());
        if (!chosen && !digits.empty() && digits.size() < 4 && digits.find_first_not_of(L"0123456789") == std::wstring::npos)
            number = std::stoul(digits);
        if (!chosen && number >= 1 && number <= commands.size()) chosen = commands[number - 1];
    }
    if (answer && !chosen)
        Framework::PrintLine(QvoString(L"(answer \"") + Framework::AnswerKindName(answer->kind) + L" " + answer->path +
                             L"\" names no item of the menu)");
    Framework::PrintLine(L"[menu] " + shown + L" -> " + (chosen ? chosen->text : QvoString(L"(dismissed)")) +
                         (answer ? L"" : L" (no answer queued)"));
    return chosen ? chosen->id : 0;
}

}  // namespace

UINT MenuMgr::TrackPopupMenu(const std::vector<MenuItem>& items, POINT point, UINT) {
    const UINT id = CurrentChooser() ? CurrentChooser()(items, point) : ChooseFromAnswers(items);
    // Only a command the menu holds can be chosen.
    for (const MenuItem& item : items)
        if (!item.IsSeparator() && item.id == id) return id;
    return 0;
}

void MenuMgr::SetChooser(Chooser chooser) { CurrentChooser() = std::move(chooser); }

}  // namespace QvoComponent
