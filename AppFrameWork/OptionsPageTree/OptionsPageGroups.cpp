/*
 * Builds the records the Options dialog shows for its groups and remembers which page of a group
 * was last selected. Constant row tables list the pages, and a group table ties each of them to a
 * group number and id. BuildOptionsGroup turns a table into a record, leaving out rows that the
 * product variant or the sandbox rules out. RememberOptionsPage goes the other way, from a
 * record's group id back to a number, and stores the selection in a map that lives as long as the
 * process. A remembered page reaches the dialog again only when a caller reads it with
 * RememberedPageOfGroup and passes it to BuildOptionsGroup.
 */
#include "AppFrameWork/OptionsPageTree/OptionsPageGroups.h"

#include <map>
#include <span>

#include "AppFrameWork/OptionsPageTree/OptionsPageTree.h"
#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "ResourceLib/Resources.h"
#include "Utilities/ProductVariant.h"
#include "Utilities/Sandbox.h"

namespace {

// Becomes the parent of every group record built here. OptionsPageTree.cpp spells out the same id
// for the record of page 83, so the two have to change together.
const wchar_t* const kParentId = L"e26b8897-363c-8c9c-4359-3e665d17cdb1";

// Which processes show a page: the technical-illustration variant has pages
// of its own and lacks some of the standard product's.
enum class Shown { Always, NotSandboxed, NotTechnical, OnlyTechnical };

// The page id is the key of a row: selection, sub-page and remembered page are all matched by it,
// never by position. The tool id is empty outside the toolbox table. The technical caption comes
// last with a null default, so rows that use one caption in both variants can leave it out.
struct PageRow {
    const wchar_t* helpId;
    const wchar_t* pageId;
    const wchar_t* captionId;
    const wchar_t* toolId;
    Shown shown;
    const wchar_t* technicalCaptionId = nullptr;  // the variant's caption, when it has its own
};

// Row order is display order. Several of these page ids are repeated in kPageRows of
// OptionsPageTree.cpp, which selects pages by them, so an id changed here alone would leave that
// number selecting a page no entry carries. In a sandboxed process the last row drops out and 13
// of the 14 pages remain.
const PageRow kWorkspacePages[] = {
    {L"IDDH_WSM_MISCELLANEOUS", L"046ebc45-dfa2-f1ac-4431-649d22a9b6d0", L"2fde48d8-2c04-2aa3-4f12-b07411322492", L"", Shown::Always},
    {L"IDDH_WS_TABLET_MODE", L"796c510b-b848-46b4-8113-88d3efc6e25a", L"8fc69d1e-0ea3-2ba9-4899-89a1ac4a3de8", L"", Shown::Always},
    {L"IDDH_WSM_DISPLAY", L"1221e5b6-7bdb-6d96-46f2-204e3f3fbd0e", L"1f33f1a2-c37f-29b3-4b1b-509a232e68e1", L"", Shown::Always},
    {L"IDDH_WSM_EDIT", L"f1f79229-9636-1fb6-43fc-e3d99bd299a8", L"a65ea62b-2bea-6183-47f4-00b5d1ff87fa", L"", Shown::Always},
    {L"IDDH_WSM_NODE_EDIT", L"7592385c-6ceb-7f82-401f-f472839c679c", L"8af78913-ff2a-2683-4b9a-eaf6d42518a6", L"", Shown::Always},
    {L"IDDH_WSM_CRADLETFRAME", L"c6a079d8-05d3-7095-4b3f-5846e90f85ef", L"61edbd2c-b391-288b-48ba-705b75c3950c", L"", Shown::Always},
    {L"IDDH_WSM_BITMORPH", L"56cc3f77-b94a-95a2-4088-f34b83dd4876", L"5d63292e-90d5-c4b2-4118-3131d988cf88", L"", Shown::Always},
    {L"IDDH_WSM_GRAVITYSNAPPING", L"ea2aa384-b5e5-e68d-4680-a9e0c2429ae5", L"5f8ac901-5656-e39f-449a-bdca981872d3", L"", Shown::Always, L"52d682a8-d617-e3b1-4fbb-93b0a41b47f9"},
    {L"IDDH_WSM_AUTOBACKUP", L"644ed87b-0e98-06b1-4a3e-eebfed553697", L"b76d4744-a910-2d9f-4efa-d3fb9b1a3621", L"", Shown::Always},
    {L"IDDH_OPT_TEXT", L"1ad36c7b-2b68-86ae-49f0-a0217b8b699e", L"321f55eb-bb96-c0b1-48c8-d076c2955df7", L"", Shown::Always},
    {L"IDDH_PENTAB_INIT", L"8dc224cc-9a27-42ab-9eb0-0209f08d0c05", L"65af48ba-7a36-c293-4544-e07851453ac2", L"", Shown::Always},
    {L"IDDH_WSM_WARNINGS", L"c9d8ea94-5651-158d-47d7-0bc3b7b491ab", L"2e9993dc-c996-beb3-47a2-ba105ee4bcc7", L"", Shown::Always},
    {L"IDDH_WSM_VBAPAGE", L"3764fa63-f7db-49d2-885b-ec69b42775be", L"f4b32f32-fba3-779e-4960-ca61a47d24aa", L"", Shown::Always},
    {L"IDDH_PLUGINS_OPTIONS", L"bc92c547-04d3-dd92-472d-8820e777b16f", L"ed7e99a0-569b-d2ab-4a46-a2f94c71742e", L"", Shown::NotSandboxed},
};

// Here each row also carries a tool id, which is copied into its entry. The spiral row is dropped
// in the technical variant and the callouts row outside it, so either variant shows 14 of the 15
// rows.
const PageRow kToolboxPages[] = {
    {L"IDDH_PICK_TOOL_PROP_PAGE", L"e5fc0ff9-f7ee-f3b4-49dd-75b4617f116a", L"5ded7b92-55c7-4c88-4b77-e11c2db315ed", L"f1aee54d-c9aa-4e6f-9193-82f496b0b72b", Shown::Always},
    {L"IDDH_ERASER_TOOL_PROP_PAGE", L"6fabb617-58ee-9398-4e11-1d7cd853042b", L"47fe2538-f8f7-eeac-41a6-79fd79188a95", L"3eca6bde-798a-4b0d-b994-f14f22375a6c", Shown::Always},
    {L"IDDH_ZOOM_TOOL_PROP_PAGE", L"165e34d5-2adb-6fa4-4da9-f14fe932bc26", L"0709fbf6-7f5a-b583-4d19-897d92d1a8cd", L"5f1c9019-0140-4fb4-aaf8-961bccda18d2", Shown::Always},
    {L"IDDH_CURVE_TOOL_PROP_PAGE", L"bdcec37e-b786-ea8a-4adc-9aa6ad9064ad", L"357cae29-9d2e-d394-4a3e-9e47c9c68716", L"a4561afd-624f-4943-bb8e-feb4e7bb89b7", Shown::Always},
    {L"IDDH_SHAPERECOGNITION_TOOL_PROP_PAGE", L"f84a58fb-6e7b-c7bd-4d6f-017812a7a7c9", L"b188a4d7-0778-be8d-4d07-4aec72202d91", L"66816bbe-aba7-49b5-b3f2-760fa2544eae", Shown::Always},
    {L"IDDH_RECT_TOOL_PROP_PAGE", L"ae4cc1a5-3865-d1bf-4047-de2c5be4d884", L"33cb6674-65b8-79ba-4a55-43a1744ec7d6", L"1a105015-994f-44cc-b29c-2e23d6765870", Shown::Always},
    {L"IDDH_ELIPSE_TOOL_PROP_PAGE", L"27226eac-cf15-16a6-486b-0d1aa788fc48", L"9b358532-9309-5a82-4faa-c3c201d187a4", L"1810af9f-140f-4b22-945a-7087ba60ee91", Shown::Always},
    {L"IDDH_GRID_TOOL_PROP_PAGE", L"38669e28-1d9a-ce8f-4fde-5971525f3fce", L"11932149-f93b-cbb5-4282-20d03a4a16e0", L"0cedd43c-d6c1-4613-9839-5d00676c8f08", Shown::Always},
    {L"IDDH_SPIRAL_TOOL_PROP_PAGE", L"4011a633-8cfc-9bbd-4308-6cd0d972a509", L"55216fd5-0da2-62bf-4124-9c0565a74322", L"98987710-ab20-498b-8925-34373b2d9ddd", Shown::NotTechnical},
    {L"IDDH_TABLE_PROP_PAGE", L"1ede0520-592a-6db9-4201-75f1438ff10d", L"e5b0e134-6308-56a5-4967-97f9fcaf2788", L"5507c778-4c9f-4933-b35f-9b6a15e084ec", Shown::Always},
    {L"IDDH_DIMENSION_TOOL_PROP_PAGE", L"a9a8b528-6152-08ae-46a7-01127736593e", L"14fb90ff-ed34-a6b5-485d-f39f842a09c0", L"804e9872-0084-8888-4cfa-fbb5684ddd3b", Shown::Always},
    {L"IDDH_ANGULARDIM_TOOL_PROP_PAGE", L"a5e50794-02f0-8a88-45bc-a7d856c64b8e", L"5b28ecb3-1e5d-1bab-4e0f-3c7a7ac55fc7", L"7e764ff0-62ae-ff98-42e3-229b4249403e", Shown::Always},
    {L"IDDH_CALLOUTS_PROP_PAGE", L"698e0139-123e-4936-a082-235f759aae44", L"f4078c3a-0159-4eef-aa21-7c5540a4762e", L"71ed077c-c0ba-44ce-8969-6d868224249c", Shown::OnlyTechnical},
    {L"IDDH_CONNECTOROPTIONS_PROP_PAGE", L"6f9ee76e-fc27-3a89-4c8b-e7b3061bfbf3", L"35468b95-c0b6-5dbd-49a8-e50f987dbdd7", L"02c8f79f-fad0-cda4-4f96-11a69b37e8f2", Shown::Always},
    {L"IDDH_MESHFILL_TOOL_PROP_PAGE", L"f90368da-9c59-698b-436e-0f658993dd36", L"32ebafcf-eaf6-66bd-47f0-a7cb9ede6194", L"8f3b40f1-ced9-4efa-9295-0d048c88db58", Shown::Always},
};

// A sandboxed process gets the first five rows; the credentials page is left out.
const PageRow kGlobalPages[] = {
    {L"IDDH_WSM_GLOBALPAGE", L"edcaa02f-7be4-a8ab-47c6-7275cdf57724", L"20841c00-4126-1297-4f44-4abf65efb645", L"", Shown::Always},
    {L"IDDH_PRN_PREF_GENERAL", L"99f1b240-195d-c0a4-4c4e-93cec317d90d", L"a382b9ec-abf8-309b-404b-6fcb0a1ac361", L"", Shown::Always},
    {L"IDDH_FILE_LOCATIONS", L"869e800c-5ca7-28b8-4fba-60ba88583427", L"d73a5bd3-bb0d-de93-4137-e839b700de64", L"", Shown::Always},
    {L"IDDH_FILEFORMATS_PG", L"ebcb0b55-0e18-41c8-a499-b18b4409b6a8", L"2de4a73f-a2f2-7ebf-4aef-2ee553d58e42", L"", Shown::Always},
    {L"IDDH_COLOR_OPTIONS_PAGE", L"81e721d4-8dc0-4f99-aa86-1099622ca0ba", L"c2079bda-1d5f-53b5-4a27-9b4c959e4353", L"", Shown::Always},
    {L"IDDH_USER_CREDENTIALS_OPTIONS_PAGE", L"ecf49c78-4068-4220-bed1-d3cdbcf8519b", L"ba0b02e4-3d56-97a7-4922-e43787761391", L"", Shown::NotSandboxed},
};

// These rows are used only while a document is active; without one the group's record has no
// entries. The last row appears in the technical variant alone, so other processes show eight
// pages.
const PageRow kDocumentPages[] = {
    {L"IDDH_WSM_GENERAL", L"968880b5-2ddd-411d-bebe-fbd195c8e920", L"4130bbb1-4d54-93ac-4980-28df68b909f1", L"", Shown::Always},
    {L"IDDH_PXAGFP_WSU_PAGE_SIZE_PAGE", L"ec07d94a-9266-45b3-a89c-d4716a03a04d", L"bb771a89-6d83-c089-4b76-5872958ad405", L"", Shown::Always},
    {L"IDDH_PXAGFP_WSU_PAGE_LAYOUT_PAGE", L"137fb479-d468-417c-b562-e846585181e7", L"8f978072-930f-8d9d-49da-52ea8af5bae8", L"", Shown::Always},
    {L"IDDH_PXAGFP_WSU_PAGE_BACKGROUND_PAGE", L"1de16d34-c3e3-4138-9176-9da2b9c861da", L"32af924e-6f87-4f86-4f1e-0da363300cb8", L"", Shown::Always},
    {L"IDDH_MAINGUIDE", L"1703242a-5740-52b7-4d6e-5d83908b8a15", L"fa2247bf-c63c-44a0-4232-2cfc77a9b7de", L"", Shown::Always},
    {L"IDDH_SETUP_GRID", L"8e84b88c-205c-4a55-80b1-262d733231e3", L"88ee0e79-a83e-ce8e-4b32-6b6b72fb530c", L"", Shown::Always},
    {L"IDDH_SETUP_RULER", L"497f5a11-416a-42cc-854b-f0861947e1b9", L"33a8ca8c-b689-62a3-46ac-70f2e39c30c2", L"", Shown::Always},
    {L"IDDH_WSM_ADVANCEDSAVEING", L"5efe7ae3-bf43-413c-a446-bc79bd753aea", L"afb68f4d-ef4b-45b1-471d-5f660663dc1f", L"", Shown::Always},
    {L"IDDH_THICK_THIN_PROP_PAGE", L"107835e8-809a-4b4d-82f1-2f7b3c45e619", L"5b9d96a0-04b9-45a0-ba86-5738155891c2", L"", Shown::OnlyTechnical},
};

const PageRow kCustomizationPages[] = {
    {L"IDDH_CMNUI_OPTNDLG_APPEARANCE_PAGE", L"48052c0c-8b74-f4a4-4326-b12e4a7e27dc", L"2d7a244d-1db5-f2bc-49fb-01046ec5ca4d", L"", Shown::Always},
    {L"IDDH_CMNUI_OPTNDLG_COMMANDBAR_PAGE", L"d4b1b11b-499f-43af-8572-d0aab4dec1cc", L"81c79ac8-cd6c-e3a6-4df1-f66119e34795", L"", Shown::Always},
    {L"IDDH_CMNUI_CSTMDLG_CSTMZTOOL_DLG", L"62bf3380-59e5-4ffa-aefb-8e3782a5125d", L"94072fa6-4a9f-0f91-4f6c-ca88fd53e8cf", L"", Shown::Always},
    {L"IDDH_CMNUI_PALETTE_PAGE_DRAW", L"0b74320f-8805-00a9-46c8-4bf8f0173bdd", L"8ea3a7e8-b6eb-b9bd-4201-501bd920326f", L"", Shown::Always},
};

// The span only refers to one of the static tables above, so a group costs no copy and stays valid
// for the whole process. When takesSubPage is false, a sub-page passed to BuildOptionsGroup is
// dropped.
struct Group {
    int number;
    const wchar_t* id;
    std::span<const PageRow> pages;
    bool takesSubPage;
    const wchar_t* technicalId = nullptr;  // the variant's id, when it has its own
};
// Each group number from 85 to 89 has one row, and lookups go by number or id, so the order here
// has no effect. A new group also needs its number in OptionsPageTree.h, a fallback page in
// BuildOptionsPageTreeFiltered and a place within the range that OptionsPageTree::Build tests.
const Group kGroups[] = {
    {kOptionsGroupWorkspace, L"dacd5600-f34c-0aac-4fd8-e10559248393", kWorkspacePages, true,
     L"193a61b9-19e2-41a4-9e1b-25bda877255c"},
    {kOptionsGroupDocument, L"501cf9f4-bc30-75b6-4259-d97ea1deee04", kDocumentPages, true},
    {kOptionsGroupCustomization, L"29c1bc63-85d4-7f96-4131-59b1f86bb1b4", kCustomizationPages, false},
    {kOptionsGroupToolbox, L"a5a9e78c-7185-839d-4046-d523fba67126", kToolboxPages, false},
    {kOptionsGroupGlobal, L"2c418ee1-beb1-2f83-4e63-9bd814186e34", kGlobalPages, true},
};
// A second id the document group is remembered under.
const wchar_t* const kDocumentGroupAltId = L"38db1fe2-b46f-abaa-451d-c6a154693df3";

// The pointer leads into the static table, so callers may keep it. Null means the number names no
// group, which BuildOptionsGroup answers with an empty record.
const Group* FindGroup(int number) {
    for (const Group& group : kGroups)
        if (group.number == number) return &group;
    return nullptr;
}

bool IsTechnical() { return QvoUtils::ProductVariant::IsTechnicalIllustration(); }

// There is no default case, so a value added to Shown without a case of its own falls through to
// the final false and hides its rows.
bool IsShown(const PageRow& row) {
    switch (row.shown) {
        case Shown::Always: return true;
        case Shown::NotSandboxed: return !QvoUtils::AppUtils::IsSandboxedApp();
        case Shown::NotTechnical: return !IsTechnical();
        case Shown::OnlyTechnical: return IsTechnical();
    }
    return false;
}

// A null technical caption falls back to the standard one. Only the gravity snapping row has both,
// so it alone changes its caption with the variant.
const wchar_t* CaptionOf(const PageRow& row) {
    return IsTechnical() && row.technicalCaptionId ? row.technicalCaptionId : row.captionId;
}

// The group's id in the variant this process runs as.
const wchar_t* IdOf(const Group& group) { return IsTechnical() && group.technicalId ? group.technicalId : group.id; }

// Lives for the process, keyed by group number.
std::map<int, RememberedOptionsPage>& Remembered() {
    // Built on the first call, so it is ready whenever it is first asked for, even during static
    // initialisation. The groups start with empty pages, so finding a group here does not mean
    // that a page was remembered; the page id has to be checked as well.
    static std::map<int, RememberedOptionsPage> table = {
        {kOptionsGroupWorkspace, {}}, {kOptionsGroupDocument, {}}, {kOptionsGroupToolbox, {}},
        {kOptionsGroupCustomization, {}}, {kOptionsGroupGlobal, {}}};
    return table;
}

}  // namespace

// The selected page goes into the record as given, whether or not one of the entries carries it.
// The entries are built first and the sub-page is added afterwards to the one that matches.
OptionItemRecord BuildOptionsGroup(int number, const QvoString& selectedPage, const QvoString& subPage) {
    const Group* group = FindGroup(number);
    if (!group) return {};
    // The fields are parent, group id, selected page and entries. Even when the document group
    // returns early it has its id and selection, and BuildOptionsPageTree relies on that id for
    // page 84.
    OptionItemRecord record{kParentId, IdOf(*group), selectedPage, {}};
    // The document's pages exist only while a document is active.
    if (number == kOptionsGroupDocument && !GetActiveDocument()) return record;
    // Hidden rows are skipped without leaving a gap, so an entry's index can differ from its row's
    // index in the table. The last field is the sub-page, empty for now.
    for (const PageRow& row : group->pages)
        if (IsShown(row))
            record.entries.push_back({Framework::Resources::GetString(CaptionOf(row)), row.pageId, row.helpId,
                                      row.toolId, QvoString()});
    if (group->takesSubPage)
        for (OptionItemEntry& entry : record.entries)
            if (entry.pageId == selectedPage) {
                // A page id occurs once within a group's table, so the first match is the only one
                // and the search can stop.
                entry.subPage = subPage;
                break;
            }
    return record;
}

// Only the id used by the running variant counts. In the technical variant the workspace group
// answers to its id beginning 193a61b9, while the standard one beginning dacd5600 gives 0.
int OptionsGroupOfId(const QvoString& groupId) {
    for (const Group& group : kGroups)
        if (groupId == IdOf(group)) return group.number;
    // The second document id is tried only after every group's own id has failed; it leads to the
    // same number, 86, and so to the same remembered page.
    return groupId == kDocumentGroupAltId ? kOptionsGroupDocument : 0;
}

// Uses find rather than indexing, so asking about an unknown number does not add it to the map.
// The result is a copy that later changes to the map do not touch.
RememberedOptionsPage RememberedPageOfGroup(int group) {
    const auto found = Remembered().find(group);
    return found == Remembered().end() ? RememberedOptionsPage{} : found->second;
}

// The record names its group by id, so the number has to be recovered first. The record for page
// 84 carries an id that belongs to no group, so it stores nothing and returns 0.
int RememberOptionsPage(const OptionItemRecord& record) {
    const int group = OptionsGroupOfId(record.groupId);
    if (group == 0) return 0;
    QvoString subPage;
    for (const OptionItemEntry& entry : record.entries)
        if (entry.pageId == record.selectedPageId) {
            // If no entry matches, the sub-page stays empty but the page is still stored. That is
            // the case for a document record built while no document was active, since it has no
            // entries.
            subPage = entry.subPage;
            break;
        }
    // Page and sub-page are replaced together, so a sub-page of the previously remembered page
    // cannot end up attached to the new one.
    Remembered()[group] = {record.selectedPageId, subPage};
    return 1;
}

// Only the values are reset and the group numbers stay as keys. An empty page id is what makes
// BuildOptionsPageTreeFiltered use its default page again.
void ForgetRememberedOptionsPages() {
    for (auto& [group, page] : Remembered()) page = {};
}
