/*
 * Copies fill, outline and text attributes from one object onto the rest of the unlocked
 * selection, and runs the dialog that chooses which of them go. The choice is a bit set held in
 * one static word: the dialog's data source reads and writes it, and RunCopyPropertiesDialog saves
 * it, hands it out through `chosen` or puts it back. CopyObjectProperties takes a set of the same
 * bits as an argument and does not look at the static word itself.
 */
#include "StateMachine/States/CopyProperties.h"

#include "AppFrameWork/QZApp/WQZApp.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/ChangeStep.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/LinkCalls.h"
#include "DocEngine/TransactionKinds.h"
#include "Framework/MessageBox.h"
#include "Help/HelpUtils.h"
#include "Tools/NodeEditQuery.h"
#include "Tools/ObjectGeometry.h"
#include "datasources/DataSourcePropertyTable.h"

namespace {

// The source's first character and first paragraph give their attributes
// to all of the target's text.
void GiveTextAttributes(const TextContent& from, TextContent& to) {
    to.base = from.AttributesAt(0);
    // The target ends with no runs and a one-entry paragraph list, however many of either it had
    // before.
    to.runs.clear();
    to.paragraphs = {from.ParagraphAt(0)};
}

}  // namespace

bool CopyObjectProperties(CDrawlibDoc& document, const WNodeHandle& source, uint32_t properties) {
    using namespace CopyPropertyBits;
    CDrawModel* model = document.GetDrawModel();
    const NodeData* from = model ? model->GetData(source) : nullptr;
    // Bits outside the four are ignored, so a set of 16 alone counts as nothing chosen.
    if (!from || !(properties & (kOutlineColor | kOutlinePen | kFill | kText))) return false;
    // Copied before the step starts, so the loop does not depend on a pointer into the model it is
    // changing.
    const NodeData giving = *from;
    // A source that is not text drops only the text bit: 12 (fill and text) from a rectangle still
    // gives the fill.
    const bool givesText = (properties & kText) && IsTextObjectType(giving.objectType);
    return LogChangeInOneStep(document, TransactionKind::kCopyProperties, [&](CDrawModel& m) {
        bool changed = false;
        for (const WNodeHandle& node : UnlockedSelection(m)) {
            const NodeData* data = m.GetData(node);
            if (node == source || !data) continue;
            // The result is built on a copy first, so that it can be compared with the present
            // data before anything is written.
            NodeData after = *data;
            if (properties & kFill) after.fill = giving.fill;
            if (properties & kOutlineColor) after.outline.color = giving.outline.color;
            // Pen and colour are separate bits: with 2 alone the target takes width and style but
            // keeps its own colour.
            if (properties & kOutlinePen) {
                after.outline.width = giving.outline.width;
                after.outline.style = giving.outline.style;
            }
            if (givesText && IsTextObjectType(data->objectType))
                GiveTextAttributes(giving.geometry.text.get(), after.geometry.text.edit());
            // An object that already matches is not modified; when that holds for the whole
            // selection, `changed` stays false.
            if (after.fill == data->fill && after.outline == data->outline && after.geometry.text == data->geometry.text)
                continue;
            // The call stands left of the || on purpose: with `changed` first, short-circuiting
            // would skip the objects after the first one changed.
            changed = m.ModifyData(node, [&](NodeData& d) {
                d.fill = after.fill;
                d.outline = after.outline;
                d.geometry.text = after.geometry.text;
            }) || changed;
        }
        return changed;
    });
}

// Starts at 0, nothing chosen. Callers write through the reference, but only Set also notifies the
// dialog.
uint16_t& WCopyStyleDS::DialogFlags() noexcept {
    static uint16_t flags = 0;
    return flags;
}

WCopyStyleDS::WCopyStyleDS() {
    // The table is filled in a callback, so RunPostConstruct has to come before the dialog uses
    // this object.
    AddPostConstructCallback([this] {
        namespace T = DataSourcePropertyTable;
        auto& table = Table();
        T::RegisterBoolAccessors(table, L"HasOutlinePen", this, &WCopyStyleDS::HasOutlinePen, &WCopyStyleDS::SetHasOutlinePen);
        T::RegisterBoolAccessors(table, L"HasOutlineColor", this, &WCopyStyleDS::HasOutlineColor,
                                 &WCopyStyleDS::SetHasOutlineColor);
        T::RegisterBoolAccessors(table, L"HasFill", this, &WCopyStyleDS::HasFill, &WCopyStyleDS::SetHasFill);
        T::RegisterBoolAccessors(table, L"HasTextProperties", this, &WCopyStyleDS::HasTextProperties,
                                 &WCopyStyleDS::SetHasTextProperties);
        // This property and the next are registered with a getter only; the dialog can read but
        // not set them.
        T::RegisterBoolAccessors(table, L"OKButtonEnabled", this, &WCopyStyleDS::IsOKButtonEnabled);
        T::RegisterBoolAccessors(table, L"TextPropertiesAvailable", this, &WCopyStyleDS::AreTextPropertiesAvailable);
        T::RegisterCommand(table, L"OnOKPress", this, &WCopyStyleDS::OnOKPress);
        T::RegisterCommand(table, L"OnHelp", this, &WCopyStyleDS::OnHelp);
    });
}

void WCopyStyleDS::Set(uint32_t bit, bool on) {
    uint16_t& flags = DialogFlags();
    // Switching fill off in 5 gives 5 & ~4 = 1, which leaves the outline colour chosen.
    flags = uint16_t(on ? flags | bit : flags & ~bit);
    // The button's state is derived from the flags and has no setter of its own, so a change of
    // any bit announces it.
    NotifyPropertyChanged(L"OKButtonEnabled");
}

void WCopyStyleDS::OnOKPress() {
    m_okPressed = DialogFlags() != 0;
    Framework::ModalDialog::End(kDialogName, m_okPressed);  // nothing chosen closes as cancelled
}

void WCopyStyleDS::OnHelp() {
    UTLShowHelp(L"IDDH_COPYSTYLEDLG");
}

namespace {

// Text properties can be copied onto a selection led by a text object that
// is not being node-edited and has nothing made from it selected.
bool TextPropertiesAvailable(CDrawlibDoc& document) {
    CDrawModel* model = document.GetDrawModel();
    const std::vector<WNodeHandle> selection = model ? model->GetSelection() : std::vector<WNodeHandle>();
    // A missing model also gives an empty list, so `model` is not null past this block.
    if (selection.empty()) {
        if (WQZApp* app = WQZApp::Get()) app->ReportError(5006, QvoString::FromUtf8(__FILE__), 448);
        return false;
    }
    const NodeData* data = model->GetData(selection.front());
    // Only the first selected object is tested; CopyObjectProperties passes over targets that are
    // not text.
    if (!data || !IsTextObjectType(data->objectType)) return false;
    return !LNKHasSelectedDependent(&document, selection.front()) && !CRVIsNodeEditEnabled(&document);
}

}  // namespace

bool RunCopyPropertiesDialog(CDrawlibDoc& document, uint32_t& chosen) {
    WCopyStyleDS source;
    source.RunPostConstruct();
    const bool textAvailable = TextPropertiesAvailable(document);
    source.SetTextPropertiesAvailable(textAvailable);
    // Saved before the text bit is masked. With 12 saved and text unavailable the dialog opens
    // with 4: a cancel restores 12, an OK keeps 4.
    const uint16_t saved = WCopyStyleDS::DialogFlags();
    if (!textAvailable) WCopyStyleDS::DialogFlags() &= uint16_t(~CopyPropertyBits::kText);
    // An "answer ok" confirms as the OK button would: only with something chosen.
    const bool closedWithOk = Framework::ModalDialog::Run(WCopyStyleDS::kDialogName, &source);
    if (closedWithOk && WCopyStyleDS::DialogFlags() != 0) {
        chosen = WCopyStyleDS::DialogFlags();
        return true;
    }
    WCopyStyleDS::DialogFlags() = saved;
    return false;
}
