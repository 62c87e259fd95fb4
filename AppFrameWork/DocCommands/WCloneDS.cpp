/*
 * Runs the dialog in which the user takes attributes of the selected clones back from their
 * masters. RunRevertToMaster creates a child data context, puts a WCloneDS holding the overridden
 * attributes in it, and reverts the chosen ones when the dialog is confirmed with a result. The
 * property table links the dialog's names to two sets: the available attributes of the instance
 * and the chosen ones shared by all instances. While the clones change, a state that holds their
 * paths or transforms is left for the pick state and started again afterwards.
 */
#include "AppFrameWork/DocCommands/WCloneDS.h"

#include <algorithm>
#include <iterator>
#include <new>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "Framework/DataContext.h"
#include "Framework/MessageBox.h"
#include "Help/HelpUtils.h"
#include "ToolBase/StateIdTable.h"
#include "ToolBase/StateMachineFunctions.h"
#include "datasources/DataSourcePropertyTable.h"

using CloneRevert::Attributes;

WCloneDS::WCloneDS() {
    // The table is built only when the post-construct callbacks run, which Create starts after
    // setting the provider.
    AddPostConstructCallback([this] { BuildTable(); });
}

WCloneDS* WCloneDS::Create(IDataSourceProvider* provider) {
    auto* source = new (std::nothrow) WCloneDS();
    if (!source) return nullptr;
    source->SetDataSourceProvider(provider);
    source->RunPostConstruct();
    return source;
}

Attributes& WCloneDS::Chosen() {
    // Made on the first call with nothing chosen and kept until the program ends, so a later
    // dialog shows the earlier choices.
    static Attributes chosen{};
    return chosen;
}

void WCloneDS::BuildTable() {
    namespace P = DataSourcePropertyTable;
    using CloneRevert::kBitmapMask, CloneRevert::kFill, CloneRevert::kOutline, CloneRevert::kShape,
        CloneRevert::kTransform;
    auto& table = Table();
    // Registers one property that can be read and written; the available ones further down get no
    // setter.
    auto chosen = [&](const wchar_t* name, Binding::Getter<int> get, Binding::Setter<int> put) {
        P::RegisterIntAccessors(table, name, get, put);
    };
    chosen(L"HasFillOverride", Binding::Getter<int>::FromMember(this, &WCloneDS::GetChosen<kFill>),
           Binding::Setter<int>::FromMember(this, &WCloneDS::PutChosen<kFill>));
    chosen(L"HasOutlineOverride", Binding::Getter<int>::FromMember(this, &WCloneDS::GetChosen<kOutline>),
           Binding::Setter<int>::FromMember(this, &WCloneDS::PutChosen<kOutline>));
    // The property names differ from the constants here: the path property stands for kShape, the
    // Transfos one for kTransform.
    chosen(L"HasPathOverride", Binding::Getter<int>::FromMember(this, &WCloneDS::GetChosen<kShape>),
           Binding::Setter<int>::FromMember(this, &WCloneDS::PutChosen<kShape>));
    chosen(L"HasTransfosOverride", Binding::Getter<int>::FromMember(this, &WCloneDS::GetChosen<kTransform>),
           Binding::Setter<int>::FromMember(this, &WCloneDS::PutChosen<kTransform>));
    chosen(L"HasBitmapMask", Binding::Getter<int>::FromMember(this, &WCloneDS::GetChosen<kBitmapMask>),
           Binding::Setter<int>::FromMember(this, &WCloneDS::PutChosen<kBitmapMask>));
    P::RegisterIntAccessors(table, L"FillOverrideAvailable",
                            Binding::Getter<int>::FromMember(this, &WCloneDS::GetAvailable<kFill>));
    P::RegisterIntAccessors(table, L"OutlineOverrideAvailable",
                            Binding::Getter<int>::FromMember(this, &WCloneDS::GetAvailable<kOutline>));
    P::RegisterIntAccessors(table, L"PathOverrideAvailable",
                            Binding::Getter<int>::FromMember(this, &WCloneDS::GetAvailable<kShape>));
    P::RegisterIntAccessors(table, L"TransfosOverrideAvailable",
                            Binding::Getter<int>::FromMember(this, &WCloneDS::GetAvailable<kTransform>));
    P::RegisterIntAccessors(table, L"BitmapMaskAvailable",
                            Binding::Getter<int>::FromMember(this, &WCloneDS::GetAvailable<kBitmapMask>));
    P::RegisterCommand(table, L"OnOK", this, &WCloneDS::OnOK);
    P::RegisterCommand(table, L"OnHelp", this, &WCloneDS::OnHelp);
}

void WCloneDS::AddAvailable(const Attributes& available) {
    // Adds to what is there and clears nothing, so several calls give the union.
    for (int i = 0; i < CloneRevert::kAttributeCount; ++i) m_available[i] = m_available[i] || available[i];
}

void WCloneDS::OnOK() {
    // Starts from false so that a second call judges afresh. With only the fill chosen and only
    // the outline overridden the result stays false, yet the dialog still closes as confirmed.
    m_result = false;
    for (int i = 0; i < CloneRevert::kAttributeCount; ++i) m_result = m_result || (m_available[i] && Chosen()[i]);
    Framework::ModalDialog::End(kDialogName, true);  // closes the dialog when one runs
}

void WCloneDS::OnHelp() { UTLShowHelp(L"IDDH_CLONE_REVERT_DLG"); }

namespace {

// States that hold their own view of the objects' paths or transforms: the
// pick state stands in while the clones change.
constexpr GUID kPathState{0xAE9F4BA1, 0x2406, 0x4DBC, {0xB1, 0x19, 0xC1, 0x2F, 0x9C, 0xCA, 0x17, 0xF7}};
constexpr GUID kTransformStates[] = {
    {0x1F16CB33, 0x9819, 0x4FA7, {0xA3, 0xCD, 0x5C, 0x4D, 0x61, 0xBA, 0x2D, 0xB2}},
    {0x5F85CCE0, 0x041C, 0x11D4, {0xB3, 0x2E, 0x00, 0xA0, 0xC9, 0xE8, 0xA8, 0x37}},
};

// Leaves such a state for the pick state; the state left (to come back to),
// or the null GUID.
GUID LeaveStateHoldingTheClones(const Attributes& chosen) {
    // Without a state machine the null GUID tells the caller that there is nothing to restore.
    if (!SMGetActiveStateMachine()) return GUID{};
    GUID left{};
    // The path state is matched against the active base state, the transform states against the
    // active state itself.
    if (chosen[CloneRevert::kShape] && StateMachine::GetActiveBaseStateIdentifier() == kPathState) {
        left = kPathState;
        SMStartAtState(StateIds::kPick);
    }
    // Read only now, because the switch above may have changed the active state.
    const GUID active = StateMachine::GetActiveStateIdentifier();
    if (chosen[CloneRevert::kTransform] &&
        std::find(std::begin(kTransformStates), std::end(kTransformStates), active) != std::end(kTransformStates)) {
        left = active;
        SMStartAtState(StateIds::kPick);
    }
    return left;
}

}  // namespace

bool RunRevertToMaster(WQZDoc& document, IDataContext* documentContext) {
    const CDrawModel* model = document.GetDrawModel();
    if (!model || !documentContext) return false;
    IDataContext* context = documentContext->CreateChildDataContext(WCloneDS::kDialogName, QvoString());
    if (!context) return false;
    bool reverted = false;
    WCloneDS* source = WCloneDS::Create(context->GetDataSourceProvider());
    // A source the context did not take still belongs to this function and is deleted here; one it
    // took is left to the context.
    if (source && !context->AddDataSource(source)) {
        delete source;
        source = nullptr;
    }
    if (source) {
        source->ClearResult();
        source->AddAvailable(CloneRevert::SelectionOverrides(*model));
        // A confirmation without the OK command (a queued answer) takes OK's result.
        if (Framework::ModalDialog::Run(WCloneDS::kDialogName, source)) {
            if (!source->GetResult()) source->OnOK();
            if (source->GetResult()) {
                const GUID left = LeaveStateHoldingTheClones(WCloneDS::Chosen());
                reverted = CloneRevert::Revert(document, WCloneDS::Chosen());
                // Done whether or not Revert succeeded, so that the user does not stay behind in
                // the pick state.
                if (left != GUID{}) SMStartAtState(left);
            }
        }
    }
    // Also reached when no source was made or the dialog was cancelled. The call goes through the
    // concrete class, hence the cast.
    if (auto* own = dynamic_cast<Framework::DataContext*>(documentContext)) own->DestroyChildDataContext(context);
    return reverted;
}
