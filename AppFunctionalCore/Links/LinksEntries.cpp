/*
 * Adds entries to the list at their sorted place and sets the icon that shows their state. A new
 * entry starts with the not-checked icon and hands its GUID back in the record, which lets a later
 * check result find it and replace the icon.
 */
#include <map>
#include "AppFrameWork/QZDoc2/WQZDoc.h"

#include "AppFunctionalCore/Links/LinkIcons.h"
#include "AppFunctionalCore/Links/LinkItems.h"
#include "AppFunctionalCore/Links/LinksSource.h"

namespace {

QvoString Decimal(std::int64_t value) { return QvoString::FromUtf8(std::to_string(value)); }

// The icon an entry of the kind shows when nothing is wrong with it.
const wchar_t* NormalIcon(std::int64_t kind) {
    switch (kind) {
        case kLinkHttp:
        case kLinkHttps: return L"guid://081da2a3-1bc8-008c-4ae4-6fae588ed2d7";
        case kLinkFtp: return L"guid://3ba5c210-f8cf-aeb3-4c9d-16d3131a858b";
        case kLinkMail: return L"guid://34b99c67-ca54-4283-4e49-8c199b0b6290";
        case kLinkFile: return L"guid://3995cca8-5765-9c98-4474-2c10e68a87cd";
        case kLinkPage: return L"guid://513655f4-7f9e-57a2-4318-4d1d81f20b0e";
        case kLinkOle: return L"guid://d5899914-a217-7b8a-4339-ccfced965f72";
        case kLinkAnchor: return L"guid://f649e9f6-0533-e281-45a9-75d494fc28fa";
        default: return nullptr;  // a thumbnail, kept under the entry's GUID
    }
}

}  // namespace

bool WLinksAndAnchorsDS::AddListEntry(LinkEntryRecord& record, const WNodeHandle& object) {
    std::vector<LinkListPlace> places;
    // The places are collected in list order, so the position worked out from page and name can be
    // used directly for the insertion.
    for (const WXmlNode& entry : m_list.GetChildren(L"itemData"))
        places.push_back({ReadIntAttribute(entry, L"page"), entry.GetAttribute(L"name")});
    const size_t position = LinkInsertPosition(places, record.page, record.text);
    WXmlNode entry = InsertNewItem(m_list, position);
    entry.SetAttribute(L"name", record.text);
    entry.SetAttribute(L"tooltip", record.text);
    entry.SetAttribute(L"shortname", record.address);
    entry.SetAttribute(L"page", Decimal(record.page));
    entry.SetAttribute(L"icon", LinkStatusIcon::kNotChecked);
    // The object is stored as its numeric id, from which EntryObject gets back to it later.
    WriteUInt64Attribute(entry, L"spnode", object.GetId());
    entry.SetAttribute(L"objtype", Decimal(record.kind));
    NotifyPropertyChanged(L"List");
    // The insertion gives the entry its GUID. It goes back into the caller's record because the
    // link check reports its results by that GUID.
    if (auto guid = GuidFromString(entry.GetAttribute(L"guid").view())) record.guid = *guid;
    return true;
}

// The node is a handle, so writing to this copy changes the caller's entry. Any status other than
// the kind icon is stored unchanged.
void WLinksAndAnchorsDS::SetItemIcon(WXmlNode entry, const QvoString& iconId) {
    // Entries not tied to an object keep the icon they have.
    if (ReadUInt64Attribute(entry, L"spnode") == 0) return;
    QvoString icon = iconId;
    if (iconId == LinkStatusIcon::kKindIcon) {
        const wchar_t* normal = NormalIcon(ReadIntAttribute(entry, L"objtype"));
        // A kind without a fixed icon uses the entry's GUID as the image name, so each bitmap has
        // a thumbnail of its own.
        icon = normal ? QvoString(normal) : entry.GetAttribute(L"guid");
        // A linked bitmap shows itself, as it is when drawn.
        if (!normal && m_entryIcons) m_entryIcons->AddImage(icon, MakeBitmapThumbnail(EntryObject(entry)));
    }
    entry.SetAttribute(L"icon", icon);
    NotifyPropertyChanged(L"ImageList");
}
