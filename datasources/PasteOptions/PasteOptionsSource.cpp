/*
 * Asks the user how to paste formatted text and reports the answer as 1 or 2. AskTextPasteOptions
 * puts a new WPasteDS in a child data context and calls LoadFromImportFormat, which copies the
 * settings into members, runs the dialog and copies the members back on confirmation. In between,
 * the property setters change those members and announce the properties that depend on them. Two
 * small tables translate between the property names and the stored numbers.
 */
#include "datasources/PasteOptions/PasteOptionsSource.h"

#include <array>

#include "Framework/DataContext.h"
#include "Framework/MessageBox.h"
#include "Framework/Warnings/WarningManager.h"
#include "Help/HelpUtils.h"
#include "ResourceLib/Resources.h"
#include "datasources/DataSourcePropertyTable.h"

namespace {

struct Named {
    const wchar_t* name;
    int value;
};

// The first row answers for values and names the table does not hold.
constexpr std::array<Named, 3> kAmounts = {{{L"all", 0}, {L"format", 2}, {L"none", 1}}};
// The numbers must match the Separator enum: m_separator is filled from this table, compared with
// kUserDefined and used as an index into the delimiters.
constexpr std::array<Named, 4> kSeparators = {{{L"comma", 0}, {L"tab", 1}, {L"paragraph", 2}, {L"user_defined", 3}}};

template <size_t N>
QvoString NameOf(const std::array<Named, N>& table, int value) {
    for (const Named& row : table)
        if (row.value == value) return row.name;
    return table[0].name;
}

// The match is exact, and an unknown separator name selects comma, 0, instead of failing.
template <size_t N>
int ValueOf(const std::array<Named, N>& table, const QvoString& name) {
    for (const Named& row : table)
        if (name == row.name) return row.value;
    return table[0].value;
}

constexpr const wchar_t* kTablesStay = L"80ac7022-45e0-42fd-8999-803409c92d3b";
constexpr const wchar_t* kTablesToText = L"bb0f49f2-ab09-42bd-a99f-346a6cae4d11";

}  // namespace

WPasteDS::WPasteDS() {
    // Each item's position equals its data. GetImportTablesAs indexes with 0 or 1 while
    // SetImportTablesAs tests the data for 1, so reordering the items would break the pairing.
    m_tableHandling.items = {{Framework::Resources::GetString(kTablesStay), 0},
                             {Framework::Resources::GetString(kTablesToText), 1}};
    AddPostConstructCallback([this] { BuildTable(); });
}

void WPasteDS::BuildTable() {
    using namespace DataSourcePropertyTable;
    using Text = Binding::Getter<QvoString>;
    using SetText = Binding::Setter<QvoString>;
    using Int = Binding::Getter<int>;
    using SetInt = Binding::Setter<int>;
    auto& table = Table();
    RegisterStringAccessors(table, L"TxtFormattingAmount", Text::FromMember(this, &WPasteDS::GetTxtFormattingAmount),
                            SetText::FromMember(this, &WPasteDS::SetTxtFormattingAmount));
    RegisterIntAccessors(table, L"ForceCMYK", Int::FromMember(this, &WPasteDS::GetForceCMYK),
                         SetInt::FromMember(this, &WPasteDS::SetForceCMYK));
    RegisterIntAccessors(table, L"ForceCMYKEnabled", Int::FromMember(this, &WPasteDS::GetForceCMYKEnabled));
    RegisterStringAccessors(table, L"SeparatorType", Text::FromMember(this, &WPasteDS::GetSeparatorType),
                            SetText::FromMember(this, &WPasteDS::SetSeparatorType));
    RegisterIntAccessors(table, L"SeparatorsEnabled", Int::FromMember(this, &WPasteDS::GetSeparatorsEnabled));
    RegisterStringAccessors(table, L"CustomSeparator", Text::FromMember(this, &WPasteDS::GetCustomSeparator),
                            SetText::FromMember(this, &WPasteDS::SetCustomSeparator));
    RegisterIntAccessors(table, L"CustomSeparatorEnabled", Int::FromMember(this, &WPasteDS::GetCustomSeparatorEnabled));
    RegisterListAccessors(table, L"ImportTablesAsList",
                          Binding::Getter<WCmnUI_List>::FromMember(this, &WPasteDS::GetImportTablesAsList));
    RegisterListItemAccessors(table, L"ImportTablesAs",
                              Binding::Getter<WCmnUI_ListItem>::FromMember(this, &WPasteDS::GetImportTablesAs),
                              Binding::Setter<WCmnUI_ListItem>::FromMember(this, &WPasteDS::SetImportTablesAs));
    RegisterIntAccessors(table, L"SuppressDialog", Int::FromMember(this, &WPasteDS::GetSuppressDialog),
                         SetInt::FromMember(this, &WPasteDS::SetSuppressDialog));
    RegisterCommand(table, L"OnRTFPasteOk", this, &WPasteDS::OnRTFPasteOk);
    RegisterCommand(table, L"OnRTFPasteHelp", this, &WPasteDS::OnRTFPasteHelp);
}

QvoString WPasteDS::GetTxtFormattingAmount() { return NameOf(kAmounts, m_amount); }

void WPasteDS::SetTxtFormattingAmount(const QvoString& name) {
    const int amount = ValueOf(kAmounts, name);
    if (amount == m_amount) return;
    // ForceCMYKEnabled is 0 at kKeepNone and 1 otherwise, so it flips when either the old or the
    // new amount is kKeepNone. This has to be worked out before m_amount is overwritten.
    const bool enabledChanges = amount == WTXTImpFormatData::kKeepNone || m_amount == WTXTImpFormatData::kKeepNone;
    m_amount = amount;
    // A real change of amount ticks CMYK black again, discarding an earlier untick; choosing the
    // current amount has already returned and keeps it.
    m_forceCmykBlack = true;
    NotifyPropertyChanged(L"TxtFormattingAmount,ForceCMYK");
    if (enabledChanges) NotifyPropertyChanged(L"ForceCMYKEnabled");
}

void WPasteDS::SetForceCMYK(const int& on) {
    if ((on != 0) == m_forceCmykBlack) return;
    m_forceCmykBlack = on != 0;
    NotifyPropertyChanged(L"ForceCMYK");
}

QvoString WPasteDS::GetSeparatorType() { return NameOf(kSeparators, m_separator); }

void WPasteDS::SetSeparatorType(const QvoString& name) {
    const int separator = ValueOf(kSeparators, name);
    if (separator == m_separator) return;
    // Covers both entering and leaving user_defined: tab to user_defined announces the custom
    // field, comma to tab does not. The typed text stays in m_customSeparator meanwhile, so it
    // reappears when user_defined is chosen again.
    const bool customChanges = separator == kUserDefined || m_separator == kUserDefined;
    m_separator = separator;
    NotifyPropertyChanged(L"SeparatorType");
    if (customChanges) NotifyPropertyChanged(L"CustomSeparatorEnabled,CustomSeparator");
}

void WPasteDS::SetCustomSeparator(const QvoString& separator) {
    if (separator == m_customSeparator) return;
    m_customSeparator = separator;
    NotifyPropertyChanged(L"CustomSeparator");
}

WCmnUI_ListItem WPasteDS::GetImportTablesAs() { return m_tableHandling.items[m_tablesToText ? 1 : 0]; }

void WPasteDS::SetImportTablesAs(const WCmnUI_ListItem& item) {
    // The item's text is ignored, and data other than 1 means that tables stay tables.
    const bool toText = item.data == 1;
    if (toText == m_tablesToText) return;
    m_tablesToText = toText;
    NotifyPropertyChanged(L"ImportTablesAs,SeparatorsEnabled,CustomSeparatorEnabled,CustomSeparator");
}

void WPasteDS::SetSuppressDialog(const int& on) {
    if ((on != 0) == m_suppressDialog) return;
    m_suppressDialog = on != 0;
    NotifyPropertyChanged(L"SuppressDialog");
}

void WPasteDS::OnRTFPasteOk() {
    // Set before the dialog ends, because LoadFromImportFormat reads it once Run returns.
    m_confirmed = true;
    Framework::ModalDialog::End(kDialog, true);
}

void WPasteDS::OnRTFPasteHelp() { UTLShowHelp(L"IDDH_DIALOGTEXTIMPORTPASTE"); }

bool WPasteDS::LoadFromImportFormat(const QvoString& warningName, WTXTImpFormatData& settings) {
    m_amount = settings.GetTxtFomattingAmount();
    // At kKeepNone the option is disabled, so it starts ticked whatever the settings hold.
    m_forceCmykBlack = settings.GetTxtCMYKBlackSetting() != 0 || m_amount == WTXTImpFormatData::kKeepNone;
    m_tablesToText = settings.GetConvertTableToText();
    m_customSeparator = QvoString();
    const QvoString& delimiter = settings.GetColumnDelimeter();
    // A tab selects kTab and leaves the custom text empty; a semicolon matches no fixed delimiter
    // and becomes kUserDefined with the semicolon as its text.
    if (delimiter == L",") m_separator = kComma;
    else if (delimiter == L"\t") m_separator = kTab;
    else if (delimiter == L"\r") m_separator = kParagraph;
    else {
        m_separator = kUserDefined;
        m_customSeparator = delimiter;
    }
    m_suppressDialog = false;
    m_confirmed = false;
    // A queued "answer ok" confirms the dialog as its OK button would.
    if (Framework::ModalDialog::Run(kDialog, this)) m_confirmed = true;
    if (!m_confirmed) return false;
    settings.SetTxtFomattingAmount(m_amount);
    settings.SetTxtCMYKBlackSetting(m_forceCmykBlack);
    settings.SetConvertTableToText(m_tablesToText);
    // When tables stay tables, the settings keep their old delimiter. Otherwise the separator is
    // the index: kTab, 1, writes a tab, while kUserDefined, 3, is out of range and takes the
    // custom text.
    if (m_tablesToText) {
        static const QvoString kDelimiters[] = {L",", L"\t", L"\r"};
        settings.SetColumnDelimeter(m_separator >= kComma && m_separator <= kParagraph ? kDelimiters[m_separator]
                                                                                       : m_customSeparator);
    }
    Framework::WarningManager::SetWarningEnabled(warningName, !m_suppressDialog);
    return true;
}

int AskTextPasteOptions(IDataContext* parent, const QvoString& warningName, WTXTImpFormatData& settings) {
    // A null parent, or one that is not a Framework::DataContext, leaves owner null and gives 2
    // without a dialog.
    auto* owner = dynamic_cast<Framework::DataContext*>(parent);
    IDataContext* context = owner ? owner->CreateChildDataContext(WPasteDS::GetRegisteredName(), QvoString()) : nullptr;
    if (!context) return 2;
    auto* source = new WPasteDS();
    source->SetDataSourceProvider(context->GetDataSourceProvider());
    source->RunPostConstruct();
    // A refused source still belongs to this function and is deleted before its context. Once
    // added, it goes with the context, so the answer is saved before the context is destroyed.
    if (!context->AddDataSource(source)) {
        delete source;
        owner->DestroyChildDataContext(context);
        return 2;
    }
    const bool confirmed = source->LoadFromImportFormat(warningName, settings);
    owner->DestroyChildDataContext(context);
    return confirmed ? 1 : 2;
}
