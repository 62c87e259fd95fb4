/*
 * Reports whether the active document's text uses an older formatter and offers to upgrade it. The
 * commands and the flag are exposed through the property table, and every view or transaction
 * change makes bound listeners read the flag again, which is how an upgrade or its undo reaches
 * the notice. A shared, mutex-guarded map remembers per document whether the prompt is still due.
 */
#include "datasources/TextFormatter/TextFormatterSource.h"

#include "AppFrameWork/DocCommands/EditCommandDispatch.h"
#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"
#include "DocEngine/ChangeStep.h"
#include "DocEngine/TextFormatterId.h"
#include "DocEngine/TransactionKinds.h"
#include "Help/HelpUtils.h"
#include "ToolBase/EditCommands.h"
#include "datasources/DataSourcePropertyTable.h"

namespace {

DataSourceFactory<WTextFormatterDS> s_wTextFormatterDSFactory(DataContextNames::Frame, ExistingLookup::Yes);

}  // namespace

// try_emplace inserts true only for an unknown document and otherwise returns the stored value, so
// a prompt hidden by Remove stays hidden. The pointer serves purely as a key; pass the same
// pointer type everywhere, since a base-class pointer can convert to a different address.
bool TextFormatterUpgradePrompts::IsVisible(const void* document) {
    std::lock_guard lock(m_mutex);
    return m_visible.try_emplace(document, true).first->second;
}

void TextFormatterUpgradePrompts::Remove(const void* document) {
    std::lock_guard lock(m_mutex);
    if (auto found = m_visible.find(document); found != m_visible.end()) found->second = false;
}

// Without this, a new document allocated at the same address would inherit the old one's hidden
// prompt.
void TextFormatterUpgradePrompts::Forget(const void* document) {
    std::lock_guard lock(m_mutex);
    m_visible.erase(document);
}

TextFormatterUpgradePrompts& WTextFormatterDS::UpgradePrompts() {
    static TextFormatterUpgradePrompts prompts;
    return prompts;
}

WTextFormatterDS::WTextFormatterDS() : AppEventListener(true) {
    AddPostConstructCallback([this] { BuildTable(); });
}

void WTextFormatterDS::BuildTable() {
    using namespace DataSourcePropertyTable;
    using Self = WTextFormatterDS;
    auto& table = Table();
    RegisterCommand(table, L"UpgradeToLatest", this, &Self::UpgradeToLatest);
    RegisterCommand(table, L"Undo", this, &Self::Undo);
    RegisterCommand(table, L"Help", this, &Self::Help);
    AddIntGetter(table, this, L"ActiveDocUsesOldFormatter", &Self::GetActiveDocUsesOldFormatter);
}

void WTextFormatterDS::InitEventMap() {
    using Self = WTextFormatterDS;
    EventRegister0<Self>::Create(*this, L"CloseDocument", this, &Self::OnCloseDocument);
    EventRegister0<Self>::Create(*this, L"ActiveViewChange", this, &Self::OnFormatterStateChange);
    EventRegister0<Self>::Create(*this, L"TransactionChange", this, &Self::OnFormatterStateChange);
}

void WTextFormatterDS::OnCloseDocument() {
    if (WQZDoc* document = GetActiveDocument()) UpgradePrompts().Forget(document);
}

void WTextFormatterDS::OnFormatterStateChange() { NotifyPropertyChanged(L"ActiveDocUsesOldFormatter"); }

// Returns 0 without an active document and also when the document's id equals or exceeds the
// current one; only a lower id counts as old.
int WTextFormatterDS::GetActiveDocUsesOldFormatter() {
    const WQZDoc* document = GetActiveDocument();
    return document && GetDocumentFormatterId(*document->GetDrawModel()) < kCurrentTextFormatterId ? 1 : 0;
}

void WTextFormatterDS::UpgradeToLatest() {
    if (WQZDoc* document = GetActiveDocument())
        LogChangeInOneStep(*document, TransactionKind::kTextConvertFormatter, [](CDrawModel& model) {
            return SetDocumentFormatterId(model, kCurrentTextFormatterId);
        });
}

// Sends the general undo command, so it takes back the latest step, whichever that is, and not
// specifically the upgrade.
void WTextFormatterDS::Undo() {
    if (WQZDoc* document = GetActiveDocument()) SendEditCommand(*document, EditCommand::kUndo);
}

void WTextFormatterDS::Help() { UTLShowHelp(L"IDDH_TEXTFORMATTERUPDATE"); }
