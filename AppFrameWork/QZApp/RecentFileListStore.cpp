// The recent-file list's preference and its menu items.
#include <string>

#include "AppFrameWork/QZApp/RecentStringLists.h"
#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFunctionalCore/Preferences/ObjectManagerPreferences.h"
#include "Config/Folders.h"
#include "DocEngine/DrawModel.h"
#include "MFC/Menu.h"
#include "ResourceLib/Resources.h"
#include "Utilities/Json.h"
#include "Utilities/Path.h"

namespace {

constexpr const wchar_t* kEmptyListText = L"327016ab-0259-4f3f-9964-c699d3a4fe9f";

// Positions count from 1, so a list named "FileName" with capacity 10 uses the keys "FileName1" to
// "FileName10".
std::string KeyAt(const CFRWFileList& list, int position) {
    return (list.ListName() + QvoString::Format(L"%d", position)).ToUtf8();
}

bool ActiveDocumentHasObjects() {
    WQZDoc* document = GetActiveDocument();
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    return model && model->GetObjectCount() > 0;
}

QvoString DisplayName(const QvoString& path) {
    QvoString name = SystemIO::Path::GetFileName(path);
    const QvoString extension = SystemIO::Path::GetExtension(name);
    name = name.Left(name.GetLength() - extension.GetLength());
    // A single "&" in a menu text marks the next letter as its shortcut, so "R&D" must become
    // "R&&D" to show as typed.
    name.Replace(L"&", L"&&");
    return name;
}

}  // namespace

void CFRWFileList::ClearEntries() {
    // Only the texts go; the vector keeps its length, which the loops up to m_capacity rely on.
    for (QvoString& entry : m_items) entry.Empty();
}

void CFRWFileList::ReadList() {
    const QvoString folder = SystemIO::Path::Canonicalize(INIGetAppDir());
    const nlohmann::json stored = QZPrefs::FindFileList.GetValue().Value();
    const auto section = stored.find(Section().ToUtf8());
    for (int position = 1; position <= m_capacity; ++position) {
        // The end test must come first, because an end iterator may not be dereferenced.
        if (section == stored.end() || !section->is_object()) break;
        const auto value = section->find(KeyAt(*this, position));
        if (value == section->end() || !value->is_string()) continue;
        const QvoString path = SystemIO::Path::Canonicalize(
            SystemIO::Path::Combine(folder, QvoString::FromUtf8(value->get<std::string>())));
        // A stored text that resolves to the installation folder itself names no file, so the
        // position keeps its entry.
        if (path != folder) m_items[position - 1] = path;
    }
}

void CFRWFileList::WriteList() {
    // Starts from the whole stored value, so that replacing this list's section leaves the other
    // sections as they were.
    Json::Object value = QZPrefs::FindFileList.GetValue();
    nlohmann::json entries = nlohmann::json::object();
    for (int position = 1; position <= m_capacity; ++position)
        if (const QvoString& entry = m_items[position - 1]; !entry.empty())
            entries[KeyAt(*this, position)] = entry.ToUtf8();
    value[Section().ToUtf8()] = std::move(entries);
    QZPrefs::FindFileList.SetValue(value);
}

void CFRWFileList::UpdateMenu(CCmdUI* command) {
    CMenu* menu = command ? command->m_pMenu : nullptr;
    if (!menu) return;
    // The first position alone decides whether the list counts as empty, as AddFile and Remove
    // keep the texts packed at the front.
    if (m_capacity <= 0 || m_items[0].empty()) {
        if (m_emptyText.empty()) m_emptyText = Framework::Resources::GetString(kEmptyListText);
        command->SetText(m_emptyText);
        // Starts at 1 because the command's own item stays to carry the empty-list text.
        for (int i = 1; i < m_capacity; ++i) menu->DeleteMenu(command->m_nID + i, MF_BYCOMMAND);
        command->Enable(FALSE);
        return;
    }
    // All old items go first; the new ones are then inserted from m_nIndex on, reusing the same
    // identifiers.
    for (int i = 0; i < m_capacity; ++i) menu->DeleteMenu(command->m_nID + i, MF_BYCOMMAND);
    const bool enabled = ActiveDocumentHasObjects();
    for (int i = 0; i < m_capacity && !m_items[i].empty(); ++i) {
        const QvoString name = DisplayName(m_items[i]);
        if (name.empty()) break;
        // The first entry gets "&1  " and the tenth "1&0  ", which keeps a single digit as the
        // shortcut key.
        const QvoString label = (i < 9 ? QvoString::Format(L"&%d  ", i + 1) : QvoString::Format(L"1&%d  ", 0)) + name;
        menu->InsertMenu(command->m_nIndex, MF_BYPOSITION | MF_STRING | (enabled ? 0 : MF_GRAYED), command->m_nID,
                         label);
        command->m_nIndexMax = menu->GetMenuItemCount();
        ++command->m_nIndex;
        ++command->m_nID;
    }
    // The loop ends one past the last inserted item. With three entries from index 5 it stops at
    // 8, and stepping back to 7 lets the menu update continue after the new items.
    --command->m_nIndex;
    command->m_nIndexMax = menu->GetMenuItemCount();
    // Tells the MFC update that the enabled state has been dealt with, so it does not disable the
    // command for want of a handler.
    command->m_bEnableChanged = TRUE;
}
