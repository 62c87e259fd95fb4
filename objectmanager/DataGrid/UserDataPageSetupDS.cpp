/*
 * Feeds the modal page setup dialog: the settings are copied from the application preferences into
 * members, edited there through bound properties and commands, and copied back when the dialog is
 * confirmed. RunUserDataPageSetup keeps the order: construct, set the provider, run the
 * post-construct step that registers the properties, add the source to a child data context, Load,
 * run the dialog, Save. Both margins pass through Margin on loading and on editing, so the members
 * stay within 0 and kMarginMax. Choosing a unit changes the stored unit code alone; the margin
 * length is not converted.
 */
#include "objectmanager/DataGrid/UserDataPageSetupDS.h"

#include <algorithm>
#include <cmath>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "CommonUtil/Units.h"
#include "Framework/DataContext.h"
#include "Framework/MessageBox.h"
#include "Help/HelpUtils.h"
#include "datasources/DataSourcePropertyTable.h"
#include "datasources/MemberProperties.h"
#include "objectmanager/DataGrid/DataGridPreferences.h"

namespace {

constexpr const wchar_t* kDialog = L"UserDataPageSetup";
constexpr int kPageUnits = 64;  // the units a page's lengths are offered in

}  // namespace

WUserDataPageSetupDS::WUserDataPageSetupDS() {
    // Negative codes are left out, so no item in the list carries one. The list is filled once,
    // and both unit choices are looked up in it by ItemOf.
    for (int unit : UNITGetUnitArray(kPageUnits))
        if (unit >= 0) m_units.items.push_back({UNITGetUnitAsString(unit, 1), unit});
    // The registrations wait for RunPostConstruct; the dialog's bindings find these names only
    // after that call.
    AddPostConstructCallback([this] {
        using Self = WUserDataPageSetupDS;
        auto& table = Table();
        AddMemberProperty(table, this, L"PrintGridLines", &Self::GetPrintGridLines, &Self::SetPrintGridLines);
        AddMemberProperty(table, this, L"PrintColumnHeaders", &Self::GetPrintColumnHeaders, &Self::SetPrintColumnHeaders);
        AddMemberProperty(table, this, L"PrintRowHeaders", &Self::GetPrintRowHeaders, &Self::SetPrintRowHeaders);
        AddMemberProperty(table, this, L"LeftMargin", &Self::GetLeftMargin, &Self::SetLeftMargin);
        AddMemberProperty(table, this, L"TopMargin", &Self::GetTopMargin, &Self::SetTopMargin);
        // The two limits are registered with a getter alone, so the dialog can read them but not
        // set them.
        AddMemberProperty(table, this, L"MarginMin", &Self::GetMarginMin);
        AddMemberProperty(table, this, L"MarginMax", &Self::GetMarginMax);
        DataSourcePropertyTable::RegisterListItemAccessors(table, L"LeftUnit",
                                                           Binding::Getter<WCmnUI_ListItem>::FromMember(this, &Self::GetLeftUnit),
                                                           Binding::Setter<WCmnUI_ListItem>::FromMember(this, &Self::SetLeftUnit));
        DataSourcePropertyTable::RegisterListItemAccessors(table, L"TopUnit",
                                                           Binding::Getter<WCmnUI_ListItem>::FromMember(this, &Self::GetTopUnit),
                                                           Binding::Setter<WCmnUI_ListItem>::FromMember(this, &Self::SetTopUnit));
        DataSourcePropertyTable::RegisterListAccessors(table, L"Units", Binding::Getter<WCmnUI_List>::FromMember(this, &Self::GetUnits));
        DataSourcePropertyTable::RegisterCommand(table, L"OnOK", this, &Self::OnOK);
        DataSourcePropertyTable::RegisterCommand(table, L"OnHelp", this, &Self::OnHelp);
    });
}

void WUserDataPageSetupDS::Load() {
    m_gridLines = DataGridPrefs::PrintGridLines.GetValue();
    m_columnHeaders = DataGridPrefs::PrintColumnHeaders.GetValue();
    m_rowHeaders = DataGridPrefs::PrintRowHeaders.GetValue();
    // A stored margin is limited like an edited one: a preference of 3000000 is loaded as 2032000.
    m_left = Margin(DataGridPrefs::LeftMargin.GetValue());
    m_top = Margin(DataGridPrefs::TopMargin.GetValue());
    m_leftUnit = DataGridPrefs::LeftMarginUnit.GetValue();
    m_topUnit = DataGridPrefs::TopMarginUnit.GetValue();
}

void WUserDataPageSetupDS::Save() const {
    DataGridPrefs::PrintGridLines.SetValue(m_gridLines != 0);
    DataGridPrefs::PrintColumnHeaders.SetValue(m_columnHeaders != 0);
    DataGridPrefs::PrintRowHeaders.SetValue(m_rowHeaders != 0);
    DataGridPrefs::LeftMargin.SetValue(m_left);
    DataGridPrefs::TopMargin.SetValue(m_top);
    DataGridPrefs::LeftMarginUnit.SetValue(m_leftUnit);
    DataGridPrefs::TopMarginUnit.SetValue(m_topUnit);
}

// NaN has to be caught first, because comparisons with it are false and std::clamp would hand it
// through. So -5 gives 0, 2500000 gives 2032000 and NaN gives 0.
double WUserDataPageSetupDS::Margin(double value) { return std::isnan(value) ? 0.0 : std::clamp(value, 0.0, kMarginMax); }
void WUserDataPageSetupDS::SetLeftMargin(const double& value) { m_left = Margin(value); }
void WUserDataPageSetupDS::SetTopMargin(const double& value) { m_top = Margin(value); }

// A unit code that is not in the list gives a default-constructed item, not an error.
WCmnUI_ListItem WUserDataPageSetupDS::ItemOf(int unit) const {
    for (const WCmnUI_ListItem& item : m_units.items)
        if (item.data == unit) return item;
    return {};
}

void WUserDataPageSetupDS::SetLeftUnit(const WCmnUI_ListItem& item) {
    // Choosing the current unit again stops here without a notification, so a binding that writes
    // the same value back ends there. An unknown code is ignored and the old unit stays.
    if (item.data == m_leftUnit || !UNITIsKnownUnit(item.data)) return;
    m_leftUnit = item.data;
    NotifyPropertyChanged(L"LeftUnit");
}

void WUserDataPageSetupDS::SetTopUnit(const WCmnUI_ListItem& item) {
    if (item.data == m_topUnit || !UNITIsKnownUnit(item.data)) return;
    m_topUnit = item.data;
    NotifyPropertyChanged(L"TopUnit");
}

void WUserDataPageSetupDS::OnHelp() { UTLShowHelp(L"IDDH_USERDATA_PAGESETUPDLG"); }

bool RunUserDataPageSetup(WQZDoc* document) {
    // A null document, or one whose own context is not a Framework::DataContext, leads to false
    // before anything has been created.
    auto* parent = document ? dynamic_cast<Framework::DataContext*>(document->GetOwnDataContext()) : nullptr;
    IDataContext* context = parent ? parent->CreateChildDataContext(kDialog, QvoString()) : nullptr;
    if (!context) return false;
    auto* source = new WUserDataPageSetupDS();
    source->SetDataSourceProvider(context->GetDataSourceProvider());
    source->RunPostConstruct();
    bool accepted = false;
    // The source is deleted below only when it could not be added; once added it is left to the
    // context.
    if (context->AddDataSource(source)) {
        source->Load();
        // A confirmation without the OK command (a queued answer) counts as OK.
        accepted = Framework::ModalDialog::Run(kDialog, source);
        // The edits went to the members only, so a cancelled dialog leaves the preferences as they
        // were.
        if (accepted) source->Save();
    } else {
        delete source;
    }
    // Comes last on both paths, since Save still needs the source that was added to this context.
    parent->DestroyChildDataContext(context);
    return accepted;
}
