/*
 * Keeps the mode chosen on the replace page and runs the page's find and replace commands on the
 * shared find engine. A command goes through Run, which lets the data source of the current mode
 * write its criteria, takes a new engine page if they changed, sets the pages to search and then
 * calls the engine. A change of mode clears the criteria of the mode being left before the new one
 * is taken up. The engine page is fetched again in each method that uses it and tested for null
 * there.
 */
#include "find/Replace/WReplaceDialogDS.h"

#include <array>

#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "Binding/DataSourceFactory.h"
#include "datasources/DataSourcePropertyTable.h"
#include "find/Criteria/FindInfo.h"
#include "find/Engine/CFRWFindPage.h"
#include "find/FindDocker/FindObjectsDockerDS.h"
#include "find/FindDocker/FindPageFactory.h"
#include "find/Replace/ReplaceSources.h"

namespace {

// The modes by index, with the registered name of each mode's data source.
struct Mode {
    const wchar_t* name;
    const wchar_t* source;
};
// The table is built on the first call, as the registered names come from function calls. "Color"
// has to stay the first row: m_mode starts as "Color" and m_modeIndex as 0, and GetReplaceDS finds
// the source by that index alone.
const std::array<Mode, 4>& Modes() {
    static const std::array<Mode, 4> modes = {{
        {L"Color", WReplaceColorDS::GetRegisteredName()},
        {L"ColorModelOrPalette", WReplaceModelDS::GetRegisteredName()},
        {L"Outline", WReplaceOutlineDS::GetRegisteredName()},
        {L"Text", WReplaceTextDS::GetRegisteredName()},
    }};
    return modes;
}

}  // namespace

WReplaceDialogDS::WReplaceDialogDS() {
    AddPostConstructCallback([this] {
        BuildTable();
        CFindInfo::GetFindInstance(1);
        CFindInfo::GetReplaceInstance();
        // Obtains an engine page if none is held, so the flags of the starting mode are set before
        // the user selects a mode.
        ApplyModeToFindEngine();
    });
}

void WReplaceDialogDS::BuildTable() {
    using namespace DataSourcePropertyTable;
    using T = WReplaceDialogDS;
    auto& table = Table();
    RegisterStringAccessors(table, L"SelectedMode", Binding::Getter<QvoString>::FromMember(this, &T::GetSelectedMode),
                            Binding::Setter<QvoString>::FromMember(this, &T::SetSelectedMode));
    AddIntGetter(table, this, L"IsColorVisible", &T::GetIsColorVisible);
    AddIntGetter(table, this, L"IsColorModelVisible", &T::GetIsColorModelVisible);
    AddIntGetter(table, this, L"IsOutlineVisible", &T::GetIsOutlineVisible);
    AddIntGetter(table, this, L"IsTextVisible", &T::GetIsTextVisible);
    AddIntGetter(table, this, L"EnableFind", &T::GetEnableFind);
    AddIntGetter(table, this, L"EnableReplace", &T::GetEnableReplace);
    RegisterIntAccessors(table, L"ReplaceCurrentSel", Binding::Getter<int>::FromMember(this, &T::GetReplaceCurrentSel),
                         Binding::Setter<int>::FromMember(this, &T::SetReplaceCurrentSel));
    RegisterCommand(table, L"OnFindNext", this, &T::OnFindNext);
    RegisterCommand(table, L"OnFindPrevious", this, &T::OnFindPrevious);
    RegisterCommand(table, L"OnFindAll", this, &T::OnFindAll);
    RegisterCommand(table, L"OnReplace", this, &T::OnReplace);
    RegisterCommand(table, L"OnReplaceAll", this, &T::OnReplaceAll);
}

IReplaceObjectsDS* WReplaceDialogDS::GetReplaceDS(unsigned modeIndex) {
    IDataContext* context = GetDataContext();
    if (modeIndex >= Modes().size() || !context) return nullptr;
    IDataSource* source = context->FindDataSource(Modes()[modeIndex].source);
    // The cast gives null when the source found does not implement IReplaceObjectsDS, so callers
    // have a single null test for a bad index, a missing context, a missing source and a source of
    // another type.
    return source ? dynamic_cast<IReplaceObjectsDS*>(source->GetDataSourceBase()) : nullptr;
}

IReplaceObjectsDS* WReplaceDialogDS::GetActiveReplaceDS() { return GetReplaceDS(m_modeIndex); }

int WReplaceDialogDS::GetEnableFind() {
    IReplaceObjectsDS* mode = GetActiveReplaceDS();
    // This groups as (!mode || specified) ? 1 : 0, so a mode without a data source reads 1.
    return !mode || mode->IsFindSpecified() ? 1 : 0;
}

int WReplaceDialogDS::GetEnableReplace() {
    IReplaceObjectsDS* mode = GetActiveReplaceDS();
    return !mode || mode->IsReplaceSpecified() ? 1 : 0;
}

void WReplaceDialogDS::EnsureEngine() {
    if (!HeldFindPage()) GetFindPage(true, m_selectionOnly);
}

void WReplaceDialogDS::ApplyModeToFindEngine() {
    EnsureEngine();
    std::shared_ptr<IFRWFindPage> engine = HeldFindPage();
    if (!engine) return;
    if (m_mode == L"Color" || m_mode == L"ColorModelOrPalette") {
        // The two colour flags are set as opposites, so a switch between the two colour modes
        // leaves no flag of the other one behind.
        engine->SetColourFlag(m_mode == L"Color");
        engine->SetColourModelFlag(m_mode != L"Color");
        engine->SetColourReplacement(true);
    } else {
        engine->SetColourReplacement(false);
    }
    // The outline and text modes replace properties of whole objects.
    engine->SetPropertyReplacement(m_mode == L"Outline" || m_mode == L"Text");
}

void WReplaceDialogDS::SetSelectedMode(const QvoString& mode) {
    if (mode == m_mode) return;
    EnsureEngine();
    // This has to come before m_modeIndex changes, since GetActiveReplaceDS would otherwise return
    // the mode being entered and the old criteria would stay in the records.
    if (IReplaceObjectsDS* left = GetActiveReplaceDS()) left->ClearCriteria();
    m_mode = mode;
    ApplyModeToFindEngine();
    for (unsigned index = 0; index < Modes().size(); ++index) {
        if (mode != Modes()[index].name) continue;
        m_modeIndex = index;
        if (IReplaceObjectsDS* entered = GetReplaceDS(index)) {
            // The text page reads the records the first time it is shown.
            if (auto* text = dynamic_cast<WReplaceTextDS*>(entered)) text->LoadFromCriteria();
            // The mark makes the next ApplyCriteria report a change even if the user alters
            // nothing on the entered page, so Run takes a new engine page for it.
            entered->MarkModified();
        }
    }
    if (std::shared_ptr<IFRWFindPage> engine = HeldFindPage()) engine->SetRestart(true);
    NotifyPropertyChanged(L"SelectedMode,EnableFind,EnableReplace");
    NotifyPropertyChanged(L"IsColorVisible,IsColorModelVisible,IsOutlineVisible,IsTextVisible");
}

void WReplaceDialogDS::SetReplaceCurrentSel(const int& on) {
    if (m_selectionOnly == (on != 0)) return;
    m_selectionOnly = on != 0;
    NotifyPropertyChanged(L"ReplaceCurrentSel");
}

void WReplaceDialogDS::Run(Command command) {
    // ApplyCriteria writes the records on each command, and its result only tells whether they
    // differ from the last run. If they do, the current match and the engine page belong to the
    // old search and are dropped; if not, the held page is used again, so repeated Find Next
    // commands work on the same page.
    if (IReplaceObjectsDS* mode = GetActiveReplaceDS(); mode && mode->ApplyCriteria(true)) {
        CFRWFindPage::CurrentMatch() = WNodeHandle();
        ReleaseFindPage();
        GetFindPage(true, m_selectionOnly);
        // The mode flags were set on the released page, so they are set again on the new one.
        ApplyModeToFindEngine();
    }
    EnsureEngine();
    std::shared_ptr<IFRWFindPage> engine = HeldFindPage();
    if (!engine) return;
    // Without a page-range source the scope is the current page.
    if (CDrawlibDoc* active = GetActiveDocument()) {
        // Find All uses scope 1 even when a range source is set, while the other commands take the
        // scope of that source. The page text is passed on in both cases.
        const int scope = m_range && command != Command::FindAll ? m_range->GetScopeMode() : 1;
        engine->SetSearchPages(active, scope, m_range ? m_range->GetPageText() : QvoString());
    }
    switch (command) {
        case Command::FindNext: engine->FindNext(false); break;
        case Command::FindPrevious: engine->FindPrevious(); break;
        case Command::FindAll: engine->FindAll(nullptr); break;
        case Command::Replace: engine->Replace(nullptr); break;
        case Command::ReplaceAll: engine->ReplaceAll(nullptr); break;
    }
}

void WReplaceDialogDS::OnFindNext() { Run(Command::FindNext); }
void WReplaceDialogDS::OnFindPrevious() { Run(Command::FindPrevious); }
void WReplaceDialogDS::OnFindAll() { Run(Command::FindAll); }
void WReplaceDialogDS::OnReplace() { Run(Command::Replace); }
void WReplaceDialogDS::OnReplaceAll() { Run(Command::ReplaceAll); }
