// The view commands' 92 names, in the order they are registered.
#include <memory>

#include "AppFrameWork/ViewCommands/ViewCommandSources.h"
#include "datasources/DataSourcePropertyTable.h"

// Binds each name to members of this object through the small helpers below, which differ in what
// they accept: a command, a read-only number, a read-write number or a read-write string. The
// calls run in registration order, so moving one moves its name in the table. The names must equal
// the strings passed to NotifyPropertyChanged, or an announcement would reach no entry.
void WViewCommandsDS::BuildTable() {
    using namespace DataSourcePropertyTable;
    using V = WViewCommandsDS;
    auto& table = Table();
    const auto command = [&](const QvoString& name, void (V::*member)()) {
        RegisterCommand(table, name, this, member);
    };
    // Registers a getter and no setter, which makes the entry read-only. Such a value changes for
    // its readers when some event handler announces the name.
    const auto state = [&](const QvoString& name, int (V::*getter)()) {
        RegisterIntAccessors(table, name, Binding::Getter<int>::FromMember(this, getter));
    };
    // Needs both directions. The setter receives the raw number written, and setters such as
    // SetShowRulers reduce it to zero or non-zero themselves.
    const auto number = [&](const wchar_t* name, int (V::*getter)(), void (V::*setter)(int)) {
        RegisterIntAccessors(table, name, Binding::Getter<int>::FromMember(this, getter),
                             Binding::Setter<int>::FromMember(this, setter));
    };
    const auto text = [&](const wchar_t* name, QvoString (V::*getter)(), void (V::*setter)(QvoString)) {
        RegisterStringAccessors(table, name, Binding::Getter<QvoString>::FromMember(this, getter),
                                Binding::Setter<QvoString>::FromMember(this, setter));
    };
    // The caret, selection, deletion and kerning keys of text edited on the
    // canvas: their codes run in this order from 43002 (43034 unused).
    struct TextCommand {
        const wchar_t* name;
        unsigned code;
    };
    // The code is stored with each name and must not be worked out from the position. Position 0
    // is 43002 and position 31 is 43033, but position 32 is 43035, because 43034 is skipped.
    static constexpr TextCommand kTextCommands[] = {
        {L"OnTextMoveLeft1Char", 43002},      {L"OnTextMoveRight1Char", 43003},
        {L"OnTextMoveLeft1Word", 43004},      {L"OnTextMoveRight1Word", 43005},
        {L"OnTextMoveUp1Line", 43006},        {L"OnTextMoveDown1Line", 43007},
        {L"OnTextMoveUp1Para", 43008},        {L"OnTextMoveDown1Para", 43009},
        {L"OnTextMoveUp1Frame", 43010},       {L"OnTextMoveDown1Frame", 43011},
        {L"OnTextMoveStartOfLine", 43012},    {L"OnTextMoveEndOfLine", 43013},
        {L"OnTextMoveStartOfFrame", 43014},   {L"OnTextMoveEndOfFrame", 43015},
        {L"OnTextMoveStartOfStream", 43016},  {L"OnTextMoveEndOfStream", 43017},
        {L"OnTextSelectLeft1Char", 43018},    {L"OnTextSelectRight1Char", 43019},
        {L"OnTextSelectLeft1Word", 43020},    {L"OnTextSelectRight1Word", 43021},
        {L"OnTextSelectUp1Line", 43022},      {L"OnTextSelectDown1Line", 43023},
        {L"OnTextSelectUp1Para", 43024},      {L"OnTextSelectDown1Para", 43025},
        {L"OnTextSelectUp1Frame", 43026},     {L"OnTextSelectDown1Frame", 43027},
        {L"OnTextSelectStartOfLine", 43028},  {L"OnTextSelectEndOfLine", 43029},
        {L"OnTextSelectStartOfFrame", 43030}, {L"OnTextSelectEndOfFrame", 43031},
        {L"OnTextSelectStartOfStream", 43032}, {L"OnTextSelectEndOfStream", 43033},
        {L"OnTextDeleteLeft1Word", 43035},    {L"OnTextDeleteRight1Char", 43036},
        {L"OnTextDeleteRight1Word", 43037},
    };
    // Each code is a command of its own: a small object that dispatches it.
    struct CodeCommand {
        V* source;
        unsigned code;
        // Invoking "OnTextMoveLeft1Char" arrives here with 43002 and goes through Dispatch to the
        // active state machine, with both further arguments 0.
        void Run() { source->Dispatch(code); }
    };
    const auto textCommand = [&](const TextCommand& entry) {
        // The code is copied into the new object, so the entry itself may be a temporary, as it is
        // for the two kerning commands below.
        auto bound = std::make_shared<CodeCommand>(CodeCommand{this, entry.code});
        // RegisterCommand is given a bare pointer. Without this shared reference the object would
        // be destroyed when the lambda returns and the entry would point to freed memory.
        table._KeepAlive(bound);
        RegisterCommand(table, entry.name, bound.get(), &CodeCommand::Run);
    };

    command(L"OnInsertObject", &V::OnInsertObject);
    command(L"OnInsertBarcode", &V::OnInsertBarcode);
    command(L"OnInsertEquation", &V::OnInsertEquation);
    // Read and write go through the same pair that the "UpdateShowRulers" event causes to be read
    // again, so a change made outside this property also reaches the controls.
    number(L"ShowRulers", &V::GetShowRulers, &V::SetShowRulers);
    number(L"TogglePageSorterView", &V::GetTogglePageSorterView, &V::SetTogglePageSorterView);
    text(L"PageSorterView", &V::GetPageSorterView, &V::SetPageSorterView);
    command(L"OnPreviewFullScreen", &V::OnPreviewFullScreen);
    // Has the same effect as the entry before it: either name opens the preview, and either one
    // closes it while it shows.
    command(L"OnPreviewCurrent", &V::OnPreviewCurrent);
    command(L"OnRefreshScreen", &V::OnRefreshScreen);
    state(L"IsSelectMastersEnabled", &V::GetIsSelectMastersEnabled);
    command(L"OnSelectMasters", &V::OnSelectMasters);
    state(L"IsSelectClonesEnabled", &V::GetIsSelectClonesEnabled);
    command(L"OnSelectClones", &V::OnSelectClones);
    command(L"OnPrevPage", &V::OnPrevPage);
    command(L"OnNextPage", &V::OnNextPage);
    state(L"IsTogglePickStateEnabled", &V::GetIsTogglePickStateEnabled);
    command(L"OnTogglePickState", &V::OnTogglePickState);
    command(L"OnNavigatorPopUp", &V::OnNavigatorPopUp);
    // The twelve nudges have a member function each, unlike the text commands, which share one
    // type and differ by the stored code.
    command(L"OnNudgeLeft", &V::OnNudgeLeft);
    command(L"OnNudgeRight", &V::OnNudgeRight);
    command(L"OnNudgeUp", &V::OnNudgeUp);
    command(L"OnNudgeDown", &V::OnNudgeDown);
    command(L"OnSuperNudgeLeft", &V::OnSuperNudgeLeft);
    command(L"OnSuperNudgeRight", &V::OnSuperNudgeRight);
    command(L"OnSuperNudgeUp", &V::OnSuperNudgeUp);
    command(L"OnSuperNudgeDown", &V::OnSuperNudgeDown);
    command(L"OnMicroNudgeLeft", &V::OnMicroNudgeLeft);
    command(L"OnMicroNudgeRight", &V::OnMicroNudgeRight);
    command(L"OnMicroNudgeUp", &V::OnMicroNudgeUp);
    command(L"OnMicroNudgeDown", &V::OnMicroNudgeDown);
    number(L"RO_LivePreview", &V::GetRollOverLivePreview, &V::SetRollOverLivePreview);
    // Adds 35 commands in array order, all sent on by code.
    for (const TextCommand& entry : kTextCommands) textCommand(entry);
    state(L"IsTextRangeKernEnabled", &V::GetIsTextRangeKernEnabled);
    // The kerning codes follow on from 43037 but are kept out of the array, since the loop would
    // then register them ahead of "IsTextRangeKernEnabled".
    textCommand({L"OnTextRangeKernIncrease", 43038});
    textCommand({L"OnTextRangeKernDecrease", 43039});
    state(L"IsCloseWindowEnabled", &V::GetIsCloseWindowEnabled);
    // The bitmap colour modes, resampling and link refresh.
    AddBitmapNames();
    // Reads 0 at all times, while "OnInsertBarcode" stays registered and can still be invoked.
    state(L"IsBarCodeAppExist", &V::Zero);
    text(L"ProjectPlane", &V::GetProjectPlane, &V::SetProjectPlane);
    // The name can be looked up and invoked, but running it does nothing; the state after it reads
    // 0, so a control bound to it shows the command as disabled.
    command(L"OnFinalizeEffects", &V::NotBuilt);
    state(L"IsEnabledFinalizeEffects", &V::Zero);
}
