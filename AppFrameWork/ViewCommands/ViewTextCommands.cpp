// The view's on-canvas text commands: each goes to the active view's state
// machine, where the text-editing state takes it.
#include <utility>

#include "AppFrameWork/QZView/WQZView.h"
#include "AppFrameWork/ViewCommands/ViewCommandSources.h"
#include "datasources/DataSourcePropertyTable.h"

namespace {

// In command order from 43002; 43034 is no command of the table.
constexpr const wchar_t* kTextCommandNames[] = {
    L"OnTextMoveLeft1Char",      L"OnTextMoveRight1Char",      L"OnTextMoveLeft1Word",    L"OnTextMoveRight1Word",
    L"OnTextMoveUp1Line",        L"OnTextMoveDown1Line",       L"OnTextMoveUp1Para",      L"OnTextMoveDown1Para",
    L"OnTextMoveUp1Frame",       L"OnTextMoveDown1Frame",      L"OnTextMoveStartOfLine",  L"OnTextMoveEndOfLine",
    L"OnTextMoveStartOfFrame",   L"OnTextMoveEndOfFrame",      L"OnTextMoveStartOfStream", L"OnTextMoveEndOfStream",
    L"OnTextSelectLeft1Char",    L"OnTextSelectRight1Char",    L"OnTextSelectLeft1Word",  L"OnTextSelectRight1Word",
    L"OnTextSelectUp1Line",      L"OnTextSelectDown1Line",     L"OnTextSelectUp1Para",    L"OnTextSelectDown1Para",
    L"OnTextSelectUp1Frame",     L"OnTextSelectDown1Frame",    L"OnTextSelectStartOfLine", L"OnTextSelectEndOfLine",
    L"OnTextSelectStartOfFrame", L"OnTextSelectEndOfFrame",    L"OnTextSelectStartOfStream",
    L"OnTextSelectEndOfStream",  nullptr,                      L"OnTextDeleteLeft1Word",  L"OnTextDeleteRight1Char",
    L"OnTextDeleteRight1Word",   L"OnTextRangeKernIncrease",   L"OnTextRangeKernDecrease",
};
constexpr unsigned kFirst = 43002;
static_assert(std::size(kTextCommandNames) == 43039 - kFirst + 1);

}  // namespace

template <unsigned Id>
void WViewCommandsDS::OnTextCommand() {
    if (WQZView* view = GetActiveQZView()) view->GetStateMachine().SendStateMessage(Id, 0, 0, nullptr);
}

void WViewCommandsDS::RegisterTextCommands() {
    [this]<size_t... I>(std::index_sequence<I...>) {
        auto one = [this](unsigned index, void (WViewCommandsDS::*command)()) {
            if (kTextCommandNames[index]) DataSourcePropertyTable::RegisterCommand(Table(), kTextCommandNames[index], this, command);
        };
        (one(I, &WViewCommandsDS::OnTextCommand<kFirst + I>), ...);
    }(std::make_index_sequence<std::size(kTextCommandNames)>());
}
