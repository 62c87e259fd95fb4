/*
 * Applies a picked colour to the fill or outline of the selection, or to text being edited, and
 * reads the colours of a single selected object back into the docker. An uncommitted colour is
 * drawn as a preview in a temporary transaction, which the next apply ends before doing its own
 * work. A committed colour becomes a real change, grouped with its palette entry when a group is
 * open. The selection box stays hidden from the first preview until it is restored.
 */
#include "dockers/ColorDocker/BaseColorDocker.h"

#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "DocEngine/ColorSteps.h"
#include "DocEngine/RollOvers.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "StateMachine/TextEditing/TextColours.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Win32/Desktop.h"
#include "dockers/ColorDocker/InteractiveColorHandler.h"
#include "dockers/ColorDocker/ToolSelectionSources.h"

std::optional<Fill> BaseColorDocker::GetToolFill(const CDrawlibDoc& document) { return FirstSelectedFill(&document); }

IInteractiveColorHandler* BaseColorDocker::FindColorHandler(CDrawlibDoc* document) {
    return FindAppInteractiveColorHandler(document);
}

// Leaves m_refreshing set on every return path. While it is set, neither apply method changes the
// document, so filling the docker's controls cannot recolour the selection.
void BaseColorDocker::UpdateFromSelection() {
    m_refreshing = true;
    m_hasSelection = false;
    m_fillColor.reset();
    m_outlineColor.reset();
    const CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    const CDrawlibDoc* document = app ? app->GetActiveDocument() : nullptr;
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return;
    const std::vector<WNodeHandle> selection = model->GetSelection();
    m_hasSelection = !selection.empty();
    // With two objects selected, m_hasSelection is true but both colours stay empty.
    if (selection.size() != 1) return;
    const NodeData* data = model->GetData(selection.front());
    if (!data) return;
    // Other fill kinds have no single colour to show, so m_fillColor stays empty for them.
    if (const std::optional<Fill> fill = GetToolFill(*document); fill && fill->kind == FILL_UNIFORM)
        m_fillColor = fill->color;
    if (data->outline.width > 0) m_outlineColor = data->outline.color;
}

namespace {

// The on-canvas manual kerning state: it takes colours as messages, like
// text being edited on screen.
constexpr GUID kManualKernState{0x5F85CCEE, 0x041C, 0x11D4, {0xB3, 0x2E, 0x00, 0xA0, 0xC9, 0xE8, 0xA8, 0x37}};
using TextColourMessages::kFill, TextColourMessages::kOutlineColor, TextColourMessages::kOutline;

CDrawlibDoc* ActiveDocument() {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    return app ? app->GetActiveDocument() : nullptr;
}

WQZView* ActiveView() {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    return app ? dynamic_cast<WQZView*>(app->GetActiveView()) : nullptr;
}

bool ColoursGoToText(const CDrawlibDoc* document) {
    return IsCurrentEditTextFrame(document) || StateMachine::GetActiveStateIdentifier() == kManualKernState;
}

}  // namespace

// Returns true only when this call opened the group. The caller's pointer is set after Start
// succeeds, so a non-null group is always a started one.
bool BaseColorDocker::OpenGroup(CTransactionMgr& manager, std::unique_ptr<CTransactionGrouper>& group) {
    if (group) return false;
    auto opened = std::make_unique<CTransactionGrouper>(&manager);
    if (!opened->Start()) return false;
    group = std::move(opened);
    return true;
}

// Without an open group nothing is added to the palette.
void BaseColorDocker::CloseGroup(CDrawlibDoc& document, const CLR_COLORSPEC& colour,
                                 std::unique_ptr<CTransactionGrouper>& group) {
    if (!group) return;
    // Inside the group, so that undo takes the palette entry back with the colour.
    AddDocPaletteColor(&document, colour, QvoString());
    group->Commit();
    // Emptied so that the next OpenGroup can start a new group.
    group.reset();
}

// Only the first preview of a run saves the flag. If a second one got past the suspended check, it
// would save the false set here, and the box would stay hidden after the commit.
void BaseColorDocker::HideSelectionBox() {
    WQZView* view = ActiveView();
    if (!view || IsSelectionBoxSuspended()) return;
    m_selectionBoxWasShown = view->GetSelectionBoxFlag();
    view->SetSelectionBoxFlag(false);
    view->DisplaySelectionBox(false, true);
    SetSelectionBoxSuspended(true);
}

void BaseColorDocker::RestoreSelectionBox() {
    if (WQZView* view = ActiveView(); view && IsSelectionBoxSuspended()) {
        view->SetSelectionBoxFlag(m_selectionBoxWasShown);
        view->DisplaySelectionBox(m_selectionBoxWasShown, true);
    }
    // Cleared even without a view, so that a later preview can hide the box again.
    SetSelectionBoxSuspended(false);
}

void BaseColorDocker::ApplyFillColor(const CLR_COLORSPEC& colour, bool committed) {
    CDrawlibDoc* document = ActiveDocument();
    if (!document) {
        MessageBeep(0);
        return;
    }
    if (m_refreshing) return;
    CTransactionMgr* manager = document->GetTransactionMgr();
    CDrawModel* model = document->GetDrawModel();
    if (!manager || !model) return;
    // The old preview must end before the new colour is applied. The flag is up only for the
    // duration of that call.
    if (manager->IsDoingTempTrans()) {
        SetEndingTempTrans(true);
        manager->EndTempTrans(false, -1);
        SetEndingTempTrans(false);
    }
    const std::vector<WNodeHandle> selection = model->GetSelection();
    const bool toText = ColoursGoToText(document);
    // The kerning state alone is not enough here: with nothing selected, only an edited text frame
    // can take the colour.
    if (selection.empty() && !IsCurrentEditTextFrame(document)) return;
    // An interactive fill tool at work on the one selected object takes the colour itself.
    if (IInteractiveColorHandler* handler = FindColorHandler(document);
        handler && handler->IsActive() && selection.size() == 1) {
        handler->SetColor(colour, 0);
        // Shown again, not only marked so: no later apply would bring it back.
        RestoreSelectionBox();
        return;
    }
    // One rollover among the selected objects refuses the colour for all of them, before any
    // transaction or group is opened.
    for (const WNodeHandle& node : selection)
        if (RO_IsRollOver(*model, node)) {
            MessageBeep(0);
            return;
        }
    if (committed && GetCommitImmediately()) OpenGroup(*manager, m_fillGroup);
    if (!committed) {
        // Without a preview transaction each preview would be a step of its own.
        if (!manager->BeginTempTrans()) return;
        HideSelectionBox();
    }
    Fill fill = Fill::Uniform(colour);
    // The message carries the address of a local, valid only until this method returns.
    if (toText) SMDispatchMessage(kFill, 0, reinterpret_cast<std::int64_t>(&fill));
    else DoFillTransactionWithFill(document, fill, 0, -1, 0, 0);
    if (committed) CloseGroup(*document, colour, m_fillGroup);
    // A preview returns with the box still hidden.
    if (!committed) {
        manager->SealTempTrans();
        return;
    }
    RestoreSelectionBox();
}

void BaseColorDocker::ApplyOutlineColor(const CLR_COLORSPEC& colour, bool committed) {
    CDrawlibDoc* document = ActiveDocument();
    if (!document) {
        MessageBeep(0);
        return;
    }
    if (m_refreshing) return;
    CTransactionMgr* manager = document->GetTransactionMgr();
    CDrawModel* model = document->GetDrawModel();
    if (!manager || !model) return;
    manager->EndTempTrans(false, -1);
    const std::vector<WNodeHandle> selection = model->GetSelection();
    const bool editing = IsCurrentEditTextFrame(document);
    if (selection.empty() && !editing) {
        MessageBeep(0);
        return;
    }
    // The selection may be empty while text is edited, so front() is reached only when the check
    // above has ruled that out.
    const WNodeHandle target = editing ? GetCurrentEditTextFrame(document) : selection.front();
    const NodeData* data = model->GetData(target);
    Outline outline = data ? data->outline : Outline();
    const bool opened = committed && GetCommitImmediately() && OpenGroup(*manager, m_outlineGroup);
    // Noted before the default outline replaces the empty one, because it decides below whether
    // the whole outline is applied or just its colour. With several objects selected, the first
    // one decides.
    const bool hadNone = outline.IsNone();
    if (hadNone) outline = OUTGetDefaultOutline(document, 0);
    outline.color = colour;
    if (!committed) {
        if (!manager->BeginTempTrans()) return;
        HideSelectionBox();
    }
    if (ColoursGoToText(document))
        SMDispatchMessage(hadNone ? kOutline : kOutlineColor, 0,
                          reinterpret_cast<std::int64_t>(&outline));
    else if (hadNone)
        DoOutlineTransaction(document, outline, 1, 0);
    else
        DoOutlineColorTransaction(document, outline, 0, 0);
    // A group left from an earlier call makes OpenGroup return false, yet a commit still closes it
    // here.
    if ((committed && m_outlineGroup) || opened) CloseGroup(*document, colour, m_outlineGroup);
    if (!committed) {
        manager->SealTempTrans();
        return;
    }
    RestoreSelectionBox();
}
