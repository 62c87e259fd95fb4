/*
 * Supplies a combo box with drawing profiles and puts the picked one on the active document. The
 * items are built lazily: the first GetComboBoxItems gathers the preset files, gives each readable
 * one a key in m_profiles and writes an XML item per entry, whose guid attribute holds that key.
 * Keys link the two halves: GetCurrentItem goes from document to key to item, SetCurrentItem from
 * item to key to document. A change to a profile that no entry matches empties the items, so the
 * next read builds the list afresh.
 */
#include "snapping/DrawingProfile/DrawingProfileSource.h"

#include <cwchar>

#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"
#include "Framework/ConsoleOutput.h"
#include "ResourceLib/Resources.h"
#include "Utilities/File.h"
#include "Utilities/Path.h"
#include "datasources/DataSourcePropertyTable.h"
#include "services/Presets/DrawPresetManager.h"

namespace {

DataSourceFactory<WDrawingProfileDS> s_wDrawingProfileDSFactory(DataContextNames::Frame);

constexpr const wchar_t* kDisplayFormat = L"001fcbdf-976d-4342-9d6b-4d169ac1f8fb";
constexpr const wchar_t* kCategory = L"DrawingProfile";
constexpr const wchar_t* kPattern = L"*.pst";
constexpr const wchar_t* kItemsProperty = L"DrawingProfileComboBoxItems";
constexpr const wchar_t* kCurrentProperty = L"DrawingProfileComboCurrentItem";

IDrawPresetManager* PresetManager() {
    WQZApp* app = WQZApp::Get();
    return app ? app->GetPresetManager() : nullptr;
}

// Collects what the preset manager's search finds.
class FileCollector : public IPresetFileFinder {
public:
    // Appends to what earlier searches found, so several folders add up in one list; false means
    // the pattern could not be split or matched no file.
    bool Search(const QvoString& pathPattern) override {
        QvoString folder, pattern;
        if (!SystemIO::Path::Split(pathPattern, folder, pattern)) return false;
        const std::vector<QvoString> found = SystemIO::File::Find(folder, pattern);
        files.insert(files.end(), found.begin(), found.end());
        return !found.empty();
    }
    std::vector<QvoString> files;
};

// Reads an item's key strictly: the whole guid text must be a decimal number from 0 to 1000000.
// "12" gives 12, while "12a", an empty text and a null item give -1, a key that m_profiles never
// holds.
int KeyOf(const WXmlNode& item) {
    if (item.IsNull()) return -1;
    const QvoString text = item.GetAttribute(L"guid");
    wchar_t* end = nullptr;
    const long key = std::wcstol(text.c_str(), &end, 10);
    if (text.IsEmpty() || *end != L'\0' || key < 0 || key > 1'000'000) return -1;
    return int(key);
}

// Angles and scales are compared exactly, without tolerance, and the name counts too, so a renamed
// copy of a preset is a different profile.
bool SameProfile(const CDrawingProfilePresetInfo& entry, const DrawingProfile& profile) {
    for (int i = 0; i < 3; ++i)
        if (entry.GetAngles()[i] != profile.GetAxisAngles()[i] || entry.GetValues()[i] != profile.GetAxisScales()[i])
            return false;
    return entry.GetName() == profile.GetName();
}

}  // namespace

std::unique_ptr<CDrawingProfilePresetInfo> MakeDocumentProfileEntry(const WQZDoc* document) {
    const DrawingProfile* profile = document ? document->GetDrawingProfile() : nullptr;
    return profile ? std::make_unique<CDrawingProfilePresetInfo>(*profile) : nullptr;
}

WDrawingProfileDS::WDrawingProfileDS() : AppEventListener(true) {
    ResetItems();
    AddPostConstructCallback([this] { BuildTable(); });
}

WDrawingProfileDS::~WDrawingProfileDS() = default;

void WDrawingProfileDS::BuildTable() {
    using namespace DataSourcePropertyTable;
    auto& table = Table();
    AddXmlNodePropertyAlt(table, this, kItemsProperty, &WDrawingProfileDS::GetComboBoxItems);
    AddXmlNodePropertyAlt(table, this, kCurrentProperty, &WDrawingProfileDS::GetCurrentItem,
                          &WDrawingProfileDS::SetCurrentItem);
}

void WDrawingProfileDS::InitEventMap() {
    EventRegister0<WDrawingProfileDS>::Create(*this, L"DrawingProfileChange", this, &WDrawingProfileDS::OnProfileChange);
    // A new document may bring a profile that no entry equals, so it takes the same path as a
    // changed one.
    EventRegister0<WDrawingProfileDS>::Create(*this, L"NewDocument", this, &WDrawingProfileDS::OnProfileChange);
}

void WDrawingProfileDS::ResetItems() {
    m_doc = WXmlDoc();
    m_doc.LoadFromText(L"<WDrawingProfileDS/>");
    // m_profiles is left alone here, so keys still resolve to entries until the next build
    // replaces them.
    m_built = false;
}

WXmlNode WDrawingProfileDS::FindItem(int key) const {
    for (const WXmlNode& item : Items().GetChildren(L"item"))
        if (KeyOf(item) == key) return item;
    return {};
}

void WDrawingProfileDS::ReadPresetFile(const QvoString& path) {
    std::string reason;
    std::unique_ptr<CDrawingProfilePresetInfo> entry = CDrawingProfilePresetInfo::ReadPresetFile(path, &reason);
    if (!entry) {
        // Left as it is on disk; the user learns why it is not offered.
        m_skipped.push_back({path, reason});
        Framework::PrintLine(L"qzcore: the drawing-profile preset \"" + path + L"\" is not listed: " +
                                 QvoString::FromUtf8(reason),
                             Framework::OutputStream::Error);
        return;
    }
    QvoString localized;
    // The entry takes the localized name, and its description is formatted again because that text
    // is what the list shows.
    if (IDrawPresetManager* presets = PresetManager();
        presets && presets->GetLocalizedPresetName(entry->GetName(), localized) && !localized.IsEmpty()) {
        entry->SetName(localized);
        entry->FormatDescription();
    }
    // The key advances only for files that could be read: if the second of three fails, the first
    // and third get keys 1 and 2.
    m_profiles[m_nextKey++] = std::move(entry);
}

// Needs an empty item root, which ResetItems provides, because items are appended and not
// replaced. Without a preset manager it fails before touching the items, and m_built stays false
// so that the next request tries again.
bool WDrawingProfileDS::BuildList() {
    CDrawingProfilePresetInfo::SetDescriptionFormat(Framework::Resources::GetString(kDisplayFormat));
    IDrawPresetManager* presets = PresetManager();
    if (!presets) return false;
    std::vector<QvoString> files;
    wchar_t installed[260] = {};
    // Installed presets go in before the user's, so they get the lower keys and win when both hold
    // an equal profile.
    if (presets->GetAppPresetsFolder(installed, 260) && installed[0]) {
        const QvoString folder = SystemIO::Path::Combine(installed, kCategory);
        if (SystemIO::Folder::Exists(folder)) files = SystemIO::File::Find(folder, kPattern);
    }
    FileCollector user;
    presets->FindPresetFiles(user, kCategory);
    files.insert(files.end(), user.files.begin(), user.files.end());

    m_profiles.clear();
    m_skipped.clear();
    m_nextKey = 1;
    for (const QvoString& path : files) ReadPresetFile(path);

    // Asked only after the files are in m_profiles, since the search runs over them. Key 0 sorts
    // first in the map, which puts the document's own profile at the top of the list.
    if (GetCurrentPresetIndex() == -1)
        if (std::unique_ptr<CDrawingProfilePresetInfo> own = MakeDocumentProfileEntry(GetActiveDocument()))
            m_profiles[0] = std::move(own);
    for (const auto& [key, entry] : m_profiles) {
        WXmlNode item = Items().AppendChild(L"item");
        item.SetAttribute(L"guid", QvoString::Format(L"%d", key));
        item.SetAttribute(L"text", entry->GetDescription());
    }
    m_built = true;
    return true;
}

int WDrawingProfileDS::GetCurrentPresetIndex() const {
    const WQZDoc* document = GetActiveDocument();
    const DrawingProfile* profile = document ? document->GetDrawingProfile() : nullptr;
    if (!profile) return -1;
    for (const auto& [key, entry] : m_profiles)
        if (SameProfile(*entry, *profile)) return key;
    return -1;
}

CDrawingProfilePresetInfo* WDrawingProfileDS::GetEntry(int key) const {
    const auto found = m_profiles.find(key);
    return found == m_profiles.end() ? nullptr : found->second.get();
}

WXmlNode WDrawingProfileDS::GetComboBoxItems() {
    if (!m_built) BuildList();
    return Items().Clone();
}

WXmlNode WDrawingProfileDS::GetCurrentItem() {
    const int key = GetCurrentPresetIndex();
    if (key == -1) return {};
    m_currentItem = FindItem(key);
    return m_currentItem.IsNull() ? WXmlNode() : m_currentItem.Clone();
}

void WDrawingProfileDS::SetCurrentItem(const WXmlNode& item) {
    const QvoString guid = item.IsNull() ? QvoString() : item.GetAttribute(L"guid");
    if (!m_currentItem.IsNull() && guid == m_currentItem.GetAttribute(L"guid")) return;
    m_currentItem = item.IsNull() ? WXmlNode() : item.Clone();
    WQZDoc* document = GetActiveDocument();
    const CDrawingProfilePresetInfo* entry = GetEntry(KeyOf(item));
    // A null or unknown item finds no entry; the document then stays as it is, but listeners are
    // still told.
    if (entry && document && document->GetDrawingProfile()) {
        const std::array<long, 3> angles{entry->GetAngles()[0], entry->GetAngles()[1], entry->GetAngles()[2]};
        document->SetDrawingProfile(document->GetDrawingProfile()->RecordFor(angles, entry->GetValues(), entry->GetName()));
        document->InvalidateAreas({}, true);
    }
    NotifyPropertyChanged(kCurrentProperty);
}

void WDrawingProfileDS::OnProfileChange() {
    // While the profile matches an entry the items stay as built, including an entry under key 0
    // from before.
    if (GetCurrentPresetIndex() == -1) {
        ResetItems();
        NotifyPropertyChanged(kItemsProperty);
    }
    NotifyPropertyChanged(kCurrentProperty);
}
