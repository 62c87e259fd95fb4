/*
 * Carries out the container commands: placing objects inside, copying or replacing contents,
 * making or removing frames, and reading or storing the drop action.
 * DocumentContainers::PlaceInside takes what it moves from the model's selection, so the selection
 * has to be set before it is called. CopyFrame and ReplaceContents make several changes, so they
 * group them in one transaction and cancel it on failure. The first child of a container is its
 * frame, and the contents start at the second.
 */
#include "AppFrameWork/Commands/CradletCommands.h"

#include "AppFrameWork/DocCommands/DocumentContainers.h"
#include "AppFrameWork/DocCommands/EditContentsLevels.h"
#include "AppFrameWork/DocCommands/PlaceInsideTarget.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/Containers.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ChangeStep.h"
#include "DocEngine/ObjectCopy.h"
#include "DocEngine/ObjectTraits.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "datasources/Preferences/CradletPreferences.h"

namespace {

CAppPrefObject<IQZCradletCommands::EDropAction>& DropSetting(bool emptyContainer, bool symmetry) {
    if (symmetry) return emptyContainer ? QZPrefs::SymmetryDropActionEmptyContainer : QZPrefs::SymmetryDropAction;
    return emptyContainer ? QZPrefs::CradletDropActionEmptyContainer : QZPrefs::CradletDropAction;
}

IQZCradletCommands::EDropAction Action(int value) { return static_cast<IQZCradletCommands::EDropAction>(value); }

}  // namespace

void CDrawCradletCommands::PlaceInside(CDrawlibDoc* document, const std::vector<WNodeHandle>& objects,
                                       const WNodeHandle* target) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return;
    const std::vector<WNodeHandle> selection = model->GetSelection();
    // Without a target the first selected object is the container, so the selection must be read
    // before it is replaced below. The saved copy also serves to put the selection back when the
    // placing fails.
    const WNodeHandle container = target ? *target : selection.empty() ? WNodeHandle() : selection.front();
    std::vector<WNodeHandle> placed;  // objects of this document only
    for (const WNodeHandle& node : objects)
        if (model->Contains(node)) placed.push_back(node);
    model->ReplaceSelection(placed);
    if (!DocumentContainers::PlaceInside(*document, container)) model->ReplaceSelection(selection);
}

int CDrawCradletCommands::GetPlaceInsideTarget(CDrawlibDoc* document, WNodeHandle& out, const WNodeHandle* hit,
                                               const std::vector<WNodeHandle>& objects, bool refuseSymmetry) {
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model || !hit || !model->Contains(*hit)) return PlaceInsideResult::kNothingHit;
    // The leading :: picks the free function; without it the name would find this method instead.
    return ::GetPlaceInsideTarget(*model, out, *hit, objects, refuseSymmetry);
}

IQZCradletCommands::EDropAction CDrawCradletCommands::GetDropAction(CDrawlibDoc* document, const WNodeHandle& object) {
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    // An object that is not a container gets 0, without a look at the preferences.
    if (!model || !IsContainer(*model, object)) return Action(0);
    // The frame is the first member; anything after it is contents.
    const bool empty = model->GetNext(ContainerFrame(*model, object)).IsNull();
    return GetDefaultDropAction(empty, GetIsSymmetry(object));
}

IQZCradletCommands::EDropAction CDrawCradletCommands::GetDefaultDropAction(bool emptyContainer, bool symmetry) {
    const int stored = DropSetting(emptyContainer, symmetry).GetValue();
    // Whatever number is stored, the answer is cut down to the values allowed here. An empty
    // container knows only 0 and 2, so a stored 1 reads as 2; a filled one keeps 0 and 2, and
    // anything else, such as 7, reads as 1.
    if (emptyContainer) return Action(stored ? 2 : 0);
    return Action(stored == 0 || stored == 2 ? stored : 1);
}

void CDrawCradletCommands::SetDefaultDropAction(bool emptyContainer, EDropAction value, bool symmetry) {
    // The value is stored as given; GetDefaultDropAction narrows it when it is read.
    DropSetting(emptyContainer, symmetry) = value;
}

bool CDrawCradletCommands::PlaceSelectionInside(CDrawlibDoc* document, const WNodeHandle& container) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model || !DocumentContainers::IsValidTarget(*model, container)) return false;
    WNodeHandle meant;
    // The container asked for is only a starting point: the function answers in meant the one to
    // use, and that is where the selection goes.
    if (::GetPlaceInsideTarget(*model, meant, container, model->GetSelection(), false) != PlaceInsideResult::kTarget)
        return false;
    return DocumentContainers::PlaceInside(*document, meant);
}

bool CDrawCradletCommands::CopyFrame(CDrawlibDoc* document, const WNodeHandle& target, const WNodeHandle& source) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model || !IsContainer(*model, source) || target == source) return false;
    std::vector<WNodeHandle> contents = model->GetChildren(source);
    if (!contents.empty()) contents.erase(contents.begin());  // the frame
    // A source that holds only its frame has nothing to copy, so the target just becomes an empty
    // frame.
    if (contents.empty()) return DocumentContainers::CreateEmptyFrame(*document, target);
    if (!DocumentContainers::IsValidTarget(*model, target)) return false;
    CTransactionGrouper step(document->GetTransactionMgr(), L"Copy Contents");
    if (!step.Start()) return false;
    // The copies start beside the originals, then move into the target where they are drawn.
    std::vector<WNodeHandle> copies;
    const bool copied = LogChangeInOneStep(*document, TransactionKind::kObjectCreate, [&](CDrawModel& m) {
        copies = CopyObjects(m, contents, m, source);
        return !copies.empty();
    });
    const std::vector<WNodeHandle> selection = model->GetSelection();
    // The copies become the selection because PlaceInside moves what is selected.
    model->ReplaceSelection(copies);
    // When copying failed, PlaceInside is not tried. Either failure restores the earlier selection
    // and cancels the group, so that no copies stay behind in the source.
    if (!copied || !DocumentContainers::PlaceInside(*document, target)) {
        model->ReplaceSelection(selection);
        step.Cancel();
        return false;
    }
    return step.Commit();
}

bool CDrawCradletCommands::CreateEmptyFrame(CDrawlibDoc* document, const WNodeHandle& shape) {
    return document && DocumentContainers::CreateEmptyFrame(*document, shape);
}

bool CDrawCradletCommands::RemoveFrames(CDrawlibDoc* document, const WNodeHandle& container) {
    return document && DocumentContainers::RemoveFrame(*document, container);
}

bool CDrawCradletCommands::ReplaceContents(CDrawlibDoc* document, const WNodeHandle& container) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model || !IsContainer(*model, container)) return false;
    std::vector<WNodeHandle> old = model->GetChildren(container);
    if (!old.empty()) old.erase(old.begin());  // the frame stays
    const std::vector<WNodeHandle> selection = model->GetSelection();
    CTransactionGrouper step(document->GetTransactionMgr(), L"Replace Contents");
    if (!step.Start()) return false;
    // With no old contents, done starts as false and no delete step is logged.
    bool done = !old.empty() && LogChangeInOneStep(*document, TransactionKind::kDelete, [&](CDrawModel& m) {
        for (const WNodeHandle& node : old)
            if (!m.DeleteNode(node)) return false;
        return true;
    });
    // Selected objects may have been among the deleted contents, so handles the model no longer
    // contains are dropped before the selection is placed.
    std::vector<WNodeHandle> kept;  // what is left of the selection
    for (const WNodeHandle& node : selection)
        if (model->Contains(node)) kept.push_back(node);
    model->ReplaceSelection(kept);
    // One of the two changes is enough to commit. If the old contents were deleted and nothing
    // could be placed, the container ends up empty and the step stands; it is cancelled only when
    // neither happened.
    if (DocumentContainers::PlaceInside(*document, container)) done = true;
    if (!done) {
        step.Cancel();
        return false;
    }
    return step.Commit();
}

bool CDrawCradletCommands::StartEditContents(CDrawlibDoc* document) {
    return document && EditContentsLevels::StartEditContents(*document);
}

bool CDrawCradletCommands::FinishEditContents(CDrawlibDoc* document) {
    return document && EditContentsLevels::FinishEditContents(*document);
}
