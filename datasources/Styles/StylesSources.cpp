/*
 * Decides which default style sets of a document a change of properties goes into.
 * OnStyleDefaultsChange rebuilds m_entries on each call, lets the dialog or an installed runner
 * edit the checks, and turns the checked entries into the result. The dialog reaches the entries
 * through the property table that BuildTable fills during construction, where small CheckBox
 * adapters forward each box's properties by index. When the warning is disabled, the checks come
 * from the selection's styles instead.
 */
#include "datasources/Styles/StylesSources.h"

#include <algorithm>
#include <memory>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/Registrations/DataContextNames.h"
#include "AppFrameWork/Registrations/WarningNames.h"
#include "AppFunctionalCore/SelectionInfo/WSelectionInfo.h"
#include "Binding/DataSourceFactory.h"
#include "DocEngine/StyleSets.h"
#include "Framework/Events/EventBroadcaster.h"
#include "Framework/MessageBox.h"
#include "Framework/Warnings/WarningManager.h"
#include "datasources/DataSourcePropertyTable.h"

namespace {

DataSourceFactory<ApplyToDefaultStylesDS> s_applyToDefaultStylesDSFactory(DataContextNames::Frame);

// A function-local static, built on first use, so a runner can be installed even before this
// file's own statics are initialised. An empty runner means the modal dialog is used.
ApplyToDefaultStylesDS::DialogRunner& Runner() {
    static ApplyToDefaultStylesDS::DialogRunner runner;
    return runner;
}

const QvoString& WarningName() {
    static const QvoString name(WarningNames::ApplyToDefaultStylesDialog);
    return name;
}

// One check box of the dialog: its three properties read entry `n`.
struct CheckBox {
    ApplyToDefaultStylesDS* source;
    size_t n;
    int Visible() { return source->IsCheckVisible(n); }
    QvoString Caption() { return source->GetCheckCaption(n); }
    int Checked() { return source->GetCheck(n); }
    void SetChecked(const int& value) { source->SetCheck(n, value); }
};

}  // namespace

void ApplyToDefaultStylesDS::SetDialogRunner(DialogRunner runner) { Runner() = std::move(runner); }

ApplyToDefaultStylesDS::ApplyToDefaultStylesDS() {
    DataSourceImpl::SetDataSourceName(GetRegisteredName());
    // The callback has to be added before RunPostConstruct, which is called in this same
    // constructor; the table would not be built otherwise.
    AddPostConstructCallback([this] { BuildTable(); });
    DataSourceImpl::RunPostConstruct();
}

void ApplyToDefaultStylesDS::BuildTable() {
    using namespace DataSourcePropertyTable;
    auto& table = Table();
    // All the boxes are registered up front, before any document is known. Boxes without an entry
    // report invisible, an empty caption and unchecked.
    for (size_t n = 0; n < kCheckBoxes; ++n) {
        auto box = std::make_shared<CheckBox>(CheckBox{this, n});
        // The accessors below hold only the raw pointer from box.get(), so the table must share
        // ownership; otherwise the adapter would die at the end of this loop pass.
        table._KeepAlive(box);
        // For n = 3 the properties are "Check3Visible", "Check3Caption" and "Check3", the last
        // being the only writable one.
        const QvoString prefix = QvoString(L"Check") + QvoString(std::to_wstring(n));
        RegisterIntAccessors(table, prefix + L"Visible", Binding::Getter<int>::FromMember(box.get(), &CheckBox::Visible));
        RegisterStringAccessors(table, prefix + L"Caption",
                                Binding::Getter<QvoString>::FromMember(box.get(), &CheckBox::Caption));
        RegisterIntAccessors(table, prefix, Binding::Getter<int>::FromMember(box.get(), &CheckBox::Checked),
                             Binding::Setter<int>::FromMember(box.get(), &CheckBox::SetChecked));
    }
    RegisterIntAccessors(table, L"DoNotShow", Binding::Getter<int>::FromMember(this, &ApplyToDefaultStylesDS::GetDoNotShow),
                         Binding::Setter<int>::FromMember(this, &ApplyToDefaultStylesDS::SetDoNotShow));
    AddIntGetter(table, this, L"IsOkEnabled", &ApplyToDefaultStylesDS::IsOkEnabled);
    RegisterCommand(table, L"OnOK", this, &ApplyToDefaultStylesDS::OnOK);
    RegisterCommand(table, L"OnCancel", this, &ApplyToDefaultStylesDS::OnCancel);
}

QvoString ApplyToDefaultStylesDS::GetCheckCaption(size_t n) const {
    return n < m_entries.size() ? ConvertStyleNameToUIName(m_entries[n].name) : QvoString();
}

// An index past the entries changes nothing, yet the notice still goes out. OK depends on the
// checks, so its state must be read again after each change.
void ApplyToDefaultStylesDS::SetCheck(size_t n, int value) {
    if (n < m_entries.size()) m_entries[n].checked = value != 0;
    NotifyPropertyChanged(L"IsOkEnabled");
}

int ApplyToDefaultStylesDS::GetDoNotShow() { return !Framework::WarningManager::GetWarningEnabled(WarningName()); }

// The property is the inverse of the warning's enabled flag: 1 disables the question. It is stored
// at once, so it holds even if the dialog is then cancelled.
void ApplyToDefaultStylesDS::SetDoNotShow(const int& value) {
    Framework::WarningManager::SetWarningEnabled(WarningName(), value == 0);
}

int ApplyToDefaultStylesDS::IsOkEnabled() {
    return std::any_of(m_entries.begin(), m_entries.end(), [](const Entry& entry) { return entry.checked; });
}

void ApplyToDefaultStylesDS::OnOK() { Framework::ModalDialog::End(DialogName(), true); }

// The flag is needed besides the dialog's result because an installed runner returns nothing; it
// can report a cancel only through this method.
void ApplyToDefaultStylesDS::OnCancel() {
    m_cancelled = true;
    Framework::ModalDialog::End(DialogName(), false);
}

std::vector<QvoString> ApplyToDefaultStylesDS::OnStyleDefaultsChange(std::vector<QvoString>& result,
                                                                      CDrawlibDoc* document, bool text) {
    result.clear();
    m_entries.clear();
    m_cancelled = false;
    if (!document) return result;

    std::vector<QvoString> candidates;
    if (auto* doc = dynamic_cast<WQZDoc*>(document); doc && doc->GetSelectionInfo())
        for (const QvoString& name : doc->GetSelectionInfo()->GetAppliedStyleNames(true, text))
            if (IsDefaultStyle(name)) candidates.push_back(name);
    // The first default style the selection uses wins; without one, the built-in text or graphic
    // default is preselected.
    const QvoString preferred = !candidates.empty() ? candidates.front()
                                : text             ? QvoString(kDefaultArtisticTextStyleName)
                                                   : QvoString(kDefaultGraphicStyleName);
    for (const QvoString& name : STYGetStyleNames(document, Styles::StyleCategoryName)) {
        if (!IsDefaultStyle(name)) continue;
        // If this filter drops the preferred style, no entry starts checked and IsOkEnabled
        // returns 0 until a box is ticked.
        if (text) {
            Styles::Style set;
            if (!GetStyleset(document, name, set) || !set.GetSubstyle(Styles::CharacterStyleCategoryName)) continue;
        }
        m_entries.push_back(Entry{name, name == preferred});
    }

    if (Framework::WarningManager::GetWarningEnabled(WarningName())) {
        if (Runner()) Runner()(*this);
        else if (!Framework::ModalDialog::Run(DialogName(), static_cast<DataSourceImpl*>(this))) m_cancelled = true;
    } else {
        // Replaces the single preselection with every style the selection uses. If it uses the
        // second and third of three default sets, the dialog would open with one of them checked,
        // but here both are. Without candidates the result stays empty.
        for (Entry& entry : m_entries)
            entry.checked = std::find(candidates.begin(), candidates.end(), entry.name) != candidates.end();
    }

    if (m_cancelled) {
        IAppEventBroadcaster::GetInstance().NotifyListenersOnIdle(L"StyleDefaultsChange");
        return result;
    }
    for (const Entry& entry : m_entries)
        if (entry.checked) result.push_back(entry.name);
    return result;
}
