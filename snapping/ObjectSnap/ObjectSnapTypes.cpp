// The object snap's snap-type table and the settings entries of its kinds.
#include <array>
#include <memory>

#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/WAppPrefs.h"
#include "ResourceLib/Resources.h"
#include "Utilities/CallJournal.h"
#include "snapping/ObjectSnap.h"

namespace {

using Kind = ObjectSnapKind;

// The settings from which one CSnapType is built. Rows are matched to kinds by position alone, so
// a new kind needs its row at the index of its enum value; a row put in elsewhere would shift the
// ones after it to the wrong kinds.
struct TypeRow {
    double weight;
    int tipText;  // 0: none
    const wchar_t* tipImage;
    int description;  // 0: none
    // A kind with true here also needs a row in kEntries: without one its entry would have no
    // icon, priority 0, and a switch that reads as off and cannot be turned on.
    bool hasEntry;
};
// By kind.
constexpr TypeRow kTypes[CObjectSnap::kKindCount] = {
    {1.0, 31817, L"91f94e41-9a28-38b3-4ca3-b8cd16e6336b", 31787, true},
    {1.0, 31814, L"d410be4c-f228-1799-4dd6-b08559256d3d", 31786, true},
    {1.0, 31820, L"67616ac0-d91d-2891-4b63-7e13839dcd12", 31781, true},
    {1.0, 31824, L"dccf0bb5-02f1-2492-4896-108e2d1f5eae", 31790, false},
    {1.0, 31815, L"07778fda-8f97-2f8a-436d-99ab4509e2ae", 31784, true},
    {1.0, 31816, L"bf2ef965-40af-e3be-4122-b6bc6f40bf3a", 31785, true},
    {1.0, 31818, L"c45647bd-e6d8-d588-4f17-89f784607ccd", 31788, true},
    {1.0, 31823, L"efdf9942-631c-71a9-48c2-a6c6409f2e7b", 31789, true},
    {4.0, 0, L"11306e1f-2088-3ebf-44c5-312254ee3b3a", 31790, true},
    {1.0, 0, L"", 0, false},
    {4.0, 31819, L"076a1c93-6611-ee97-477d-bca64a2a1630", 31782, true},
    {1.0, 31819, L"076a1c93-6611-ee97-477d-bca64a2a1630", 31782, false},
    {4.0, 31819, L"076a1c93-6611-ee97-477d-bca64a2a1630", 31782, false},
    {0.0, 0, L"", 0, false},
};

// What a kind's settings entry shows and the preference mode it switches. These rows are found by
// their kind, so their order is free.
struct EntryRow {
    Kind kind;
    const wchar_t* icon;
    const wchar_t* caption;
    // Passed to FormatCaption together with the caption.
    const wchar_t* command;
    // The values run from 200 to 1000 and differ from row to row, so no two entries tie.
    int32_t priority;
    ObjectSnapMode mode;
};
constexpr EntryRow kEntries[] = {
    {Kind::Quadrant, L"guid://45f569c8-f1e2-e89c-4923-09f27d0d32b4", L"01f9ce44-6303-493d-ae79-a29114f31202",
     L"6dae40ff-c2c8-4267-b243-e51a4c3d3670", 700, ObjectSnapMode::Quadrants},
    {Kind::Node, L"guid://905c9c1b-3280-2a8f-4270-b6c1af886b74", L"c78700bf-f12c-4168-95ef-4f5c2b45c762",
     L"c386f157-08ff-4a21-ad8a-f87bab10479c", 1000, ObjectSnapMode::Nodes},
    {Kind::Center, L"guid://990b4aba-1ca5-a7b4-4746-780b7017bd2d", L"3d2d4a15-5568-4966-b3a6-b4504464b8aa",
     L"e194b524-17b8-4e6c-a0d4-3c59904cd82f", 300, ObjectSnapMode::Centers},
    {Kind::Intersection, L"guid://d3a768e0-a5c3-44a3-40d9-7f73dc92112b", L"f23267a4-1351-4dc7-83af-8cabf52f253f",
     L"cbcfef4f-c143-4a79-8f14-c9feae120e90", 900, ObjectSnapMode::Intersections},
    {Kind::Midpoint, L"guid://eb9d15b8-5575-b2b2-420c-4d5faf1ed29f", L"efa74021-96a7-4f76-9e8e-15926578049e",
     L"a4d1ae7c-e350-4648-ac8e-f4c23a44c76a", 800, ObjectSnapMode::Midpoints},
    {Kind::Tangent, L"guid://9493d872-38fe-9cae-4774-7fa73b2d9295", L"1c23fea6-2ed5-4886-bc2a-1624ab6233b3",
     L"62c68873-2c9d-4e4c-8312-4906c27ec130", 600, ObjectSnapMode::Tangents},
    {Kind::Perpendicular, L"guid://749b27ed-05ae-f1b4-466e-2f9ceba218ee", L"207897ea-7965-44fa-8c6a-e0a8332dce50",
     L"763B313A-6D8D-423a-A8DC-1A9EB51973BE", 500, ObjectSnapMode::Perpendiculars},
    {Kind::Baseline, L"guid://0d2bf4eb-ff01-69b9-4110-2518a2e47435", L"3925a6f2-0e58-459e-b5d2-d8bb10b72dde",
     L"E731D52E-755B-4944-A0D6-E786BC7676E0", 200, ObjectSnapMode::TextBaselines},
    {Kind::Edge, L"guid://500b3b33-88f4-8588-4911-d0b3149e5ca6", L"d6ef0575-0506-4f50-b46a-aa3493fb9ad7",
     L"1266d1db-b390-439b-b43b-6e145e6c4f4b", 400, ObjectSnapMode::Edges},
};

// Returns null for a kind without an entry, which each caller tests. The rows are static, so the
// pointer does not expire.
const EntryRow* EntryOf(Kind kind) {
    for (const EntryRow& row : kEntries)
        if (row.kind == kind) return &row;
    return nullptr;
}

// Null while there is no application object; SetEnabled then does nothing and IsEnabled gives
// false.
WAppPrefs* ApplicationPrefs() {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    return app ? &app->GetAppPrefs() : nullptr;
}

using Table = std::array<std::unique_ptr<CObjectSnap::CSnapType>, CObjectSnap::kKindCount>;
// Returns the owning pointer by reference, so that BuildTable can fill it at first use and the
// shutdown handler can empty it.
std::unique_ptr<Table>& TheTable() {
    static std::unique_ptr<Table> table;
    return table;
}

// Builds all types on the first request and returns the same table afterwards. A request made
// after shutdown has emptied the pointer would build it again.
Table& BuildTable() {
    std::unique_ptr<Table>& table = TheTable();
    if (!table) {
        table = std::make_unique<Table>();
        for (int i = 0; i < CObjectSnap::kKindCount; ++i) {
            const TypeRow& row = kTypes[i];
            (*table)[i] = std::make_unique<CObjectSnap::CSnapType>(Kind(i), row.weight, row.tipText, row.tipImage,
                                                                   row.description, row.hasEntry);
        }
    }
    return *table;
}

}  // namespace

// Prepares two tips with the same image: nameTip carries the text and has option 1 on, plainTip
// has no text and the option off. Text number 0 means no text, and no resource is looked up for
// it.
CObjectSnap::CSnapType::CSnapType(ObjectSnapKind kind, double weight, int tipTextNumber, const QvoString& tipImage,
                                  int descriptionNumber, bool hasSettingsEntry)
    : weight(weight), descriptionNumber(descriptionNumber) {
    const QvoString text =
        tipTextNumber ? Framework::Resources::GetLegacyString(L"QZCore", tipTextNumber) : QvoString();
    nameTip.SetData(text, tipImage);
    nameTip.SetOption(true, 1);
    plainTip.SetData(QvoString(), tipImage);
    plainTip.SetOption(false, 1);
    // Stays null for the other kinds, which is how GetSnapPrefsInfos knows to leave them out.
    if (hasSettingsEntry) settingsEntry = std::make_unique<CObjectSnapPrefsInfo>(kind);
}

// Returns null for a value outside the table instead of indexing with it. The table owns the
// result, which is valid until shutdown.
const CObjectSnap::CSnapType* CObjectSnap::GetSnapType(ObjectSnapKind kind) {
    const int index = int(kind);
    if (index < 0 || index >= kKindCount) return nullptr;
    return BuildTable()[index].get();
}

// Appends to the list without clearing it, in the order of the kinds and not by priority. The
// pointers are borrowed from the table and must not be used after shutdown.
void CObjectSnap::GetSnapPrefsInfos(std::vector<CSnapPrefsInfo*>& list) {
    for (const auto& type : BuildTable())
        if (type->settingsEntry) list.push_back(type->settingsEntry.get());
}

// Frees the types with their tips and settings entries now, instead of leaving them to static
// destruction after the application has gone.
void CObjectSnap::NotifyShutdown::OnAppShuttingDown() {
    QvoUtils::JournalStep("CObjectSnap::NotifyShutdown::OnAppShuttingDown");
    TheTable().reset();
}

QvoString CObjectSnap::CObjectSnapPrefsInfo::GetIconUri() {
    const EntryRow* row = EntryOf(m_kind);
    return row ? QvoString(row->icon) : QvoString();
}

// Formats the caption again at each call and returns a reference to the member, so a caller that
// needs to keep the text must copy it.
const QvoString& CObjectSnap::CObjectSnapPrefsInfo::GetDescription() {
    if (const EntryRow* row = EntryOf(m_kind)) FormatCaption(row->caption, row->command);
    return m_caption;
}

int32_t CObjectSnap::CObjectSnapPrefsInfo::GetPriority() {
    const EntryRow* row = EntryOf(m_kind);
    return row ? row->priority : 0;
}

// Writes straight to the application's preferences; no copy of the switch is kept here, so
// IsEnabled reads the same place.
void CObjectSnap::CObjectSnapPrefsInfo::SetEnabled(bool enabled) {
    const EntryRow* row = EntryOf(m_kind);
    WAppPrefs* prefs = ApplicationPrefs();
    if (row && prefs) prefs->SetObjectSnapMode(row->mode, enabled);
}

bool CObjectSnap::CObjectSnapPrefsInfo::IsEnabled() {
    const EntryRow* row = EntryOf(m_kind);
    WAppPrefs* prefs = ApplicationPrefs();
    return row && prefs && prefs->GetObjectSnapMode(row->mode);
}
