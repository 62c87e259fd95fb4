/*
 * Answers the state of the frame controls and carries out their commands, reading the active
 * document's selection afresh on each call. BuildTable binds property names to the getters and
 * commands, and a selection change announces the enable properties so that bound controls ask
 * again. The frame commands work on the first selected object, while placement and the lock go
 * through TargetedContainer and log their change as one step. Commands test their own
 * preconditions and leave the document as it is when these fail.
 */
#include "datasources/Cradlet/CradletSource.h"

#include <vector>

#include "AppFrameWork/DocCommands/DocumentContainers.h"
#include "AppFrameWork/DocCommands/EditContentsLevels.h"
#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/Registrations/DataContextNames.h"
#include "AppFrameWork/Registrations/WarningNames.h"
#include "Binding/DataSourceFactory.h"
#include "DocEngine/ChangeStep.h"
#include "DocEngine/ContainerContents.h"
#include "DocEngine/Containers.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/EditContents.h"
#include "DocEngine/ObjectTraits.h"
#include "DocEngine/RollOvers.h"
#include "DocEngine/TransactionKinds.h"
#include "Framework/MessageBox.h"
#include "Framework/Warnings/WarningManager.h"
#include "ResourceLib/Resources.h"
#include "datasources/DataSourcePropertyTable.h"

namespace {

DataSourceFactory<WCradletDataSource> s_wCradletDataSourceFactory(DataContextNames::Frame, ExistingLookup::Yes);

constexpr const wchar_t* kRemoveFrameQuestion = L"d435879f-a13f-44cc-a2ab-9a19a0558b96";
// One comma-separated list announces all these names in one call; an enable property left out
// would not be announced on a selection change.
constexpr const wchar_t* kEnableNotices =
    L"CreateCradletFrameEnabled,RemoveFrameEnabled,SelectContentsEnabled,CenterContentsEnabled,"
    L"ContentsToFrameEnabled,LockContentsEnabled,CanEditContents,CanStopEditContents";

// Null unless exactly one object is selected, so callers need only test the handle.
WNodeHandle OnlySelected(const CDrawModel& model) {
    return model.GetSelectionCount() == 1 ? model.GetFirstSelected() : WNodeHandle();
}

// A container's first child is its frame, not content: children frame, A, B give A, B, and a
// container with only its frame gives an empty list.
std::vector<WNodeHandle> Contents(const CDrawModel& model, const WNodeHandle& container) {
    std::vector<WNodeHandle> contents = model.GetChildren(container);
    if (!contents.empty()) contents.erase(contents.begin());  // the frame
    return contents;
}

}  // namespace

WCradletDataSource::WCradletDataSource() : AppEventListener(true) {
    AddPostConstructCallback([this] { BuildTable(); });
}

void WCradletDataSource::BuildTable() {
    using namespace DataSourcePropertyTable;
    using Self = WCradletDataSource;
    auto& table = Table();
    AddIntGetter(table, this, L"CreateCradletFrameEnabled", &Self::GetCreateCradletFrameEnabled);
    RegisterCommand(table, L"CreateCradletFrameInSelected", this, &Self::CreateCradletFrameInSelected);
    AddIntGetter(table, this, L"RemoveFrameEnabled", &Self::GetRemoveFrameEnabled);
    RegisterCommand(table, L"RemoveFrameFromSelected", this, &Self::RemoveFrameFromSelected);
    RegisterCommand(table, L"SelectContents", this, &Self::SelectContents);
    AddIntGetter(table, this, L"SelectContentsEnabled", &Self::GetSelectContentsEnabled);
    RegisterCommand(table, L"CenterContents", this, &Self::CenterContents);
    // Centring, placement and the lock share one getter because their commands all act on
    // TargetedContainer.
    AddIntGetter(table, this, L"CenterContentsEnabled", &Self::GetContentsToFrameEnabled);
    RegisterCommand(table, L"FitContentsToFrame", this, &Self::FitContentsToFrame);
    RegisterCommand(table, L"StretchContentsToFrame", this, &Self::StretchContentsToFrame);
    RegisterCommand(table, L"FillContentsToFrame", this, &Self::FillContentsToFrame);
    AddIntGetter(table, this, L"ContentsToFrameEnabled", &Self::GetContentsToFrameEnabled);
    AddIntGetter(table, this, L"LockContentsEnabled", &Self::GetContentsToFrameEnabled);
    RegisterIntAccessors(table, L"LockContentsCheck", Binding::Getter<int>::FromMember(this, &Self::GetLockContentsCheck),
                         Binding::Setter<int>::FromMember(this, &Self::SetLockContentsCheck));
    AddIntGetter(table, this, L"CanEditContents", &Self::GetCanEditContents);
    AddIntGetter(table, this, L"CanStopEditContents", &Self::GetCanStopEditContents);
}

void WCradletDataSource::InitEventMap() {
    EventRegister0<WCradletDataSource>::Create(*this, L"SelectionChange", this, &WCradletDataSource::OnSelectionChange);
}

void WCradletDataSource::OnSelectionChange() { NotifyPropertyChanged(kEnableNotices); }

// The document is handed out even when null. A model that is not null proves that the document is
// not either, which lets callers dereference it after testing the model alone.
CDrawModel* WCradletDataSource::Model(WQZDoc** document) {
    WQZDoc* active = GetActiveDocument();
    if (document) *document = active;
    return active ? active->GetDrawModel() : nullptr;
}

WNodeHandle WCradletDataSource::TargetedContainer(const CDrawModel& model) {
    const WNodeHandle container = EditContentsLevels::SelectedContainer(model);
    if (!container || GetIsSymmetry(container) || RO_IsRollOver(model, container)) return WNodeHandle();
    return container;
}

int WCradletDataSource::GetCreateCradletFrameEnabled() {
    const CDrawModel* model = Model();
    if (!model) return 0;
    const WNodeHandle shape = OnlySelected(*model);
    // A shape that is already a container, or that IsFrame reports as a frame, cannot be given a
    // new one.
    return shape && !IsContainer(*model, shape) && !DocumentContainers::IsFrame(*model, shape) &&
                   DocumentContainers::IsValidTarget(*model, shape)
               ? 1
               : 0;
}

void WCradletDataSource::CreateCradletFrameInSelected() {
    WQZDoc* document = nullptr;
    CDrawModel* model = Model(&document);
    if (!model || model->GetSelectionCount() == 0) return;
    const WNodeHandle shape = model->GetFirstSelected();
    if (!DocumentContainers::IsValidTarget(*model, shape)) return;
    // With several objects selected the first becomes the frame, and the selection is narrowed to
    // it beforehand. The enable getter asks for exactly one object, so this matters only when the
    // command comes without that test.
    if (model->GetSelectionCount() > 1) model->ReplaceSelection({shape});
    DocumentContainers::CreateEmptyFrame(*document, shape);
}

int WCradletDataSource::GetRemoveFrameEnabled() {
    const CDrawModel* model = Model();
    if (!model) return 0;
    const WNodeHandle node = OnlySelected(*model);
    return node && IsContainer(*model, node) && !GetIsSymmetry(node) ? 1 : 0;
}

// The conditions are tested in order, so the box appears only with the warning enabled and
// contents present; any answer but OK ends the command with the document unchanged.
void WCradletDataSource::RemoveFrameFromSelected() {
    WQZDoc* document = nullptr;
    CDrawModel* model = Model(&document);
    if (!model || model->GetSelectionCount() == 0) return;
    const WNodeHandle container = model->GetFirstSelected();
    if (!IsContainer(*model, container)) return;
    // Taking away a frame that holds something is confirmed first.
    if (Framework::WarningManager::GetWarningEnabled(WarningNames::RemoveFrame) && !Contents(*model, container).empty() &&
        Framework::MessageBoxW::Show(Framework::Resources::GetString(kRemoveFrameQuestion), QvoString(), MB_OKCANCEL,
                                     WarningNames::RemoveFrame) != IDOK)
        return;
    DocumentContainers::RemoveFrame(*document, container);
}

int WCradletDataSource::GetSelectContentsEnabled() {
    const CDrawModel* model = Model();
    if (!model) return 0;
    const WNodeHandle node = OnlySelected(*model);
    return node && IsContainer(*model, node) ? 1 : 0;
}

void WCradletDataSource::SelectContents() {
    CDrawModel* model = Model();
    // The getter guarantees a single selected container, so the first selected object is that
    // container.
    if (!model || !GetSelectContentsEnabled()) return;
    const std::vector<WNodeHandle> contents = Contents(*model, model->GetFirstSelected());
    // An empty container keeps its selection rather than leaving nothing selected.
    if (!contents.empty()) model->ReplaceSelection(contents);
}

int WCradletDataSource::GetContentsToFrameEnabled() {
    const CDrawModel* model = Model();
    return model && TargetedContainer(*model) ? 1 : 0;
}

void WCradletDataSource::PlaceContents(int mode) {
    WQZDoc* document = nullptr;
    CDrawModel* model = Model(&document);
    // Without a model the handle stays null, so the return below also covers a missing document.
    const WNodeHandle container = model ? TargetedContainer(*model) : WNodeHandle();
    if (!container) return;
    // The lambda edits the model it is handed, within the logged step. The leading :: reaches the
    // free function; the bare name would find this method.
    LogChangeInOneStep(*document, TransactionKind::kContentsPlacement,
                       [&](CDrawModel& changed) { return ::PlaceContents(changed, container, mode); });
}

int WCradletDataSource::GetLockContentsCheck() {
    const CDrawModel* model = Model();
    const WNodeHandle container = model ? TargetedContainer(*model) : WNodeHandle();
    return container && GetContentsLocked(*model, container) ? 1 : 0;
}

void WCradletDataSource::SetLockContentsCheck(int) {
    WQZDoc* document = nullptr;
    CDrawModel* model = Model(&document);
    if (const WNodeHandle container = model ? TargetedContainer(*model) : WNodeHandle())
        LogChangeInOneStep(*document, TransactionKind::kCradletProperty,
                           [&](CDrawModel& changed) { return SwitchContentsLock(changed, container); });
    // Announced even when no container was found, so a control that already shows its new state
    // can read the real one back.
    NotifyPropertyChanged(L"LockContentsCheck");
}

int WCradletDataSource::GetCanEditContents() {
    const CDrawModel* model = Model();
    if (!model) return 0;
    const WNodeHandle node = OnlySelected(*model);
    // The next deeper level must stay below the limit: with a limit of 3, level 1 still allows
    // another, since 1 + 1 is less than 3, and level 2 does not.
    return node && IsContainer(*model, node) && !Contents(*model, node).empty() && !RO_IsRollOver(*model, node) &&
                   !GetIsSymmetry(node) && GetEditContentsLevel(*model) + 1 < kMaxEditContentsLevel
               ? 1
               : 0;
}

int WCradletDataSource::GetCanStopEditContents() {
    const CDrawModel* model = Model();
    if (!model) return 0;
    const std::vector<WNodeHandle> levels = EditContentsStack(*model);
    // The stack's last entry is the innermost open level; the empty test comes first because
    // back() needs an entry.
    return !levels.empty() && !GetIsSymmetry(levels.back()) && !RO_IsRollOver(*model, levels.back()) ? 1 : 0;
}
