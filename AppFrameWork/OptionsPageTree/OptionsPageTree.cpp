/*
 * Translates the page and group numbers callers use into Options records. A table maps each page
 * number to a group, a page id and sometimes a sub-page, and BuildOptionsGroup makes the record
 * from those. OptionsPageTree::Build sends group numbers through BuildOptionsPageTreeFiltered,
 * which prefers the remembered page, and everything else through BuildOptionsPageTree.
 * OptionsGroupOfPage reads the same table but returns just the group.
 */
#include "AppFrameWork/OptionsPageTree/OptionsPageTree.h"

#include <initializer_list>

#include "AppFrameWork/OptionsPageTree/OptionsPageGroups.h"

namespace {

const wchar_t* const kParentId = L"e26b8897-363c-8c9c-4359-3e665d17cdb1";

// The page each number selects, and its group.
struct PageRow {
    // The list only points at its numbers. They last because the rows are initialised in place in
    // a static table; a row copied from a temporary would be left pointing at nothing.
    std::initializer_list<unsigned> numbers;
    int group;
    const wchar_t* pageId;
    // Empty for most rows; only 14, 15 and 39 name a sub-page, and their groups are ones that
    // accept it.
    const wchar_t* subPage = L"";
};
const wchar_t* const kMiscellaneousPage = L"046ebc45-dfa2-f1ac-4431-649d22a9b6d0";
const wchar_t* const kTextPage = L"1ad36c7b-2b68-86ae-49f0-a0217b8b699e";
const wchar_t* const kGuidelinesPage = L"1703242a-5740-52b7-4d6e-5d83908b8a15";
// Each number occurs once, so row order does not affect the lookup. For example, 14 yields group
// 85 with the text page selected and the sub-page beginning 41e2e0cc, while 12 and 13 open the
// same page without a sub-page.
const PageRow kPageRows[] = {
    {{0}, kOptionsGroupWorkspace, kMiscellaneousPage},
    {{1}, kOptionsGroupWorkspace, L"1221e5b6-7bdb-6d96-46f2-204e3f3fbd0e"},
    {{11}, kOptionsGroupWorkspace, L"f1f79229-9636-1fb6-43fc-e3d99bd299a8"},
    {{12, 13}, kOptionsGroupWorkspace, kTextPage},
    {{14}, kOptionsGroupWorkspace, kTextPage, L"41e2e0cc-0883-4412-b8ad-4d6d36471a0c"},
    {{15}, kOptionsGroupWorkspace, kTextPage, L"fb4970d3-3045-049b-46de-3b058eead889"},
    {{38}, kOptionsGroupWorkspace, L"ea2aa384-b5e5-e68d-4680-a9e0c2429ae5"},
    {{75}, kOptionsGroupWorkspace, L"644ed87b-0e98-06b1-4a3e-eebfed553697"},
    {{78}, kOptionsGroupWorkspace, L"56cc3f77-b94a-95a2-4088-f34b83dd4876"},
    {{2}, kOptionsGroupToolbox, L"bdcec37e-b786-ea8a-4adc-9aa6ad9064ad"},
    {{3}, kOptionsGroupToolbox, L"27226eac-cf15-16a6-486b-0d1aa788fc48"},
    {{8}, kOptionsGroupToolbox, L"a9a8b528-6152-08ae-46a7-01127736593e"},
    {{10}, kOptionsGroupToolbox, L"6fabb617-58ee-9398-4e11-1d7cd853042b"},
    {{40}, kOptionsGroupToolbox, L"e5fc0ff9-f7ee-f3b4-49dd-75b4617f116a"},
    {{57}, kOptionsGroupToolbox, L"a5e50794-02f0-8a88-45bc-a7d856c64b8e"},
    {{62}, kOptionsGroupToolbox, L"38669e28-1d9a-ce8f-4fde-5971525f3fce"},
    {{63}, kOptionsGroupToolbox, L"4011a633-8cfc-9bbd-4308-6cd0d972a509"},
    {{71}, kOptionsGroupToolbox, L"f90368da-9c59-698b-436e-0f658993dd36"},
    {{73}, kOptionsGroupToolbox, L"f84a58fb-6e7b-c7bd-4d6f-017812a7a7c9"},
    {{74}, kOptionsGroupToolbox, L"1ede0520-592a-6db9-4201-75f1438ff10d"},
    {{90}, kOptionsGroupToolbox, L"107835e8-809a-4b4d-82f1-2f7b3c45e619"},
    {{19}, kOptionsGroupDocument, L"ec07d94a-9266-45b3-a89c-d4716a03a04d"},
    {{32}, kOptionsGroupDocument, L"8e84b88c-205c-4a55-80b1-262d733231e3"},
    {{33}, kOptionsGroupDocument, kTextPage},
    {{34}, kOptionsGroupDocument, L"497f5a11-416a-42cc-854b-f0861947e1b9"},
    {{35}, kOptionsGroupDocument, L"5efe7ae3-bf43-413c-a446-bc79bd753aea"},
    {{39}, kOptionsGroupDocument, kGuidelinesPage, L"76853e70-686d-838e-4ddc-b305bf5369a6"},
    {{79}, kOptionsGroupDocument, kGuidelinesPage},
    {{72}, kOptionsGroupDocument, L"1de16d34-c3e3-4138-9176-9da2b9c861da"},
    {{80}, kOptionsGroupDocument, L"137fb479-d468-417c-b562-e846585181e7"},
    {{82}, kOptionsGroupDocument, L"968880b5-2ddd-411d-bebe-fbd195c8e920"},
    {{81}, kOptionsGroupGlobal, L"edcaa02f-7be4-a8ab-47c6-7275cdf57724"},
    {{27, 28, 29}, kOptionsGroupCustomization, L"48052c0c-8b74-f4a4-4326-b12e4a7e27dc"},
    {{30}, kOptionsGroupCustomization, L"0b74320f-8805-00a9-46c8-4bf8f0173bdd"},
};

}  // namespace

OptionItemRecord BuildOptionsPageTree(unsigned int page) {
    // This record has no selected page and no entries, and its group is not among those numbered
    // 85 to 89.
    if (page == 83) return {kParentId, L"c63e918a-74d9-cfb4-433a-fe8f18e28181", QvoString(), {}};
    if (page == 84) {
        const wchar_t* savedDefaults = L"73dfcd34-d849-9db5-4fa4-416af3f2e7e9";
        // Here the selection is a group rather than a page. The document group's id is read from a
        // built record instead of being repeated, and it is there even without an active document.
        return {savedDefaults, savedDefaults, BuildOptionsGroup(kOptionsGroupDocument, {}).groupId, {}};
    }
    for (const PageRow& row : kPageRows)
        for (unsigned number : row.numbers)
            if (number == page) return BuildOptionsGroup(row.group, row.pageId, row.subPage);
    // A number without a row, such as 20, ends up here and gives the same record as page 0.
    return BuildOptionsGroup(kOptionsGroupWorkspace, kMiscellaneousPage);
}

OptionItemRecord BuildOptionsPageTreeFiltered(unsigned int group) {
    unsigned fallbackPage = 0;
    // The switch is also the range check: any other number returns before the remembered pages are
    // consulted. Each fallback number must have a row of the same group in kPageRows, as 40 does
    // for the toolbox.
    switch (group) {
        case kOptionsGroupWorkspace: fallbackPage = 0; break;
        case kOptionsGroupDocument: fallbackPage = 82; break;
        case kOptionsGroupCustomization: fallbackPage = 27; break;
        case kOptionsGroupToolbox: fallbackPage = 40; break;
        case kOptionsGroupGlobal: fallbackPage = 81; break;
        default: return {};
    }
    const RememberedOptionsPage remembered = RememberedPageOfGroup(static_cast<int>(group));
    // An empty page id means nothing is remembered. Group 88 then goes through page 40 and opens
    // with the pick tool page selected.
    if (remembered.pageId.IsEmpty()) return BuildOptionsPageTree(fallbackPage);
    return BuildOptionsGroup(static_cast<int>(group), remembered.pageId, remembered.subPage);
}

OptionItemRecord OptionsPageTree::Build(int number) {
    // Relies on the group numbers being consecutive, with workspace lowest and global highest. A
    // negative number becomes a huge unsigned one below, matches no row and opens the workspace
    // group.
    if (number >= kOptionsGroupWorkspace && number <= kOptionsGroupGlobal) return BuildOptionsPageTreeFiltered(number);
    return BuildOptionsPageTree(static_cast<unsigned>(number));
}

int OptionsGroupOfPage(int page) {
    // These numbers have no rows in the table, so they must be answered before the search.
    if (page >= 21 && page <= 23) return kOptionsGroupCustomization;
    if (page == 84) return kOptionsGroupDocument;  // its record selects the document group
    for (const PageRow& row : kPageRows)
        for (unsigned number : row.numbers)
            if (static_cast<int>(number) == page) return row.group;
    // Returning the number unchanged makes 85 to 89 their own groups.
    return page;
}

// TODO: component libraries offer no Options pages yet.
void AddOptionsPagesOfComponents(std::map<GUID, OptionItemRecord>&) {}
