/*
 * Builds the XML lists behind the plug-in menu and toolbar and turns a pick from them into a
 * filter run. Reading a list property goes through BuildPluginItems, which starts the plug-in
 * host, compares each filter's mode mask with the selected bitmap and writes one node per filter.
 * Every item carries its filter's position in the host's list as text, and that number travels
 * back through OnPluginClick or ExecutePlugin to RunPluginFilter. The lists live as nodes of one
 * private document and are handed out as clones. The host reaches the current object through
 * GetLiveInstance.
 */
#include "services/PluginHost/PluginDataSource.h"

#include <cwchar>
#include <memory>

#include "AppFrameWork/DocServices/PluginFilterCommand.h"
#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/BitmapBaseImage.h"
#include "ResourceLib/Resources.h"
#include "Utilities/Sandbox.h"
#include "datasources/DataSourcePropertyTable.h"
#include "services/PluginHost/CDrawPluginHost.h"

namespace {

DataSourceFactory<PluginDataSource> s_pluginDataSourceFactory(DataContextNames::Root);

PluginDataSource* s_liveInstance = nullptr;

constexpr const wchar_t* kNoPluginText = L"a4a6aa32-b4fc-48ca-aa07-e54280c9e0a3";
constexpr const wchar_t* kPluginIcon = L"4f20e7a6-a51d-3987-454c-0a5af5221bfe";
constexpr int kPluginIconSize = 24;

// Attribute values are text, and OnPluginClick compares against exactly this lower-case "true".
const wchar_t* Bool(bool value) { return value ? L"true" : L"false"; }

// The mode bit of the bitmap selected in the active document, or 0 when no
// usable bitmap is selected.
uint16_t SelectedImageModeBit() {
    // Each step passes null on, so no document, no model or no selected object all end in the same
    // 0, which greys every filter.
    WQZDoc* document = GetActiveDocument();
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    const NodeData* data = model ? model->GetData(model->GetFirstSelected()) : nullptr;
    // This engine links no external bitmaps and keeps no OPI or EPS images:
    // a bitmap object whose pixels make an image is usable.
    if (!data || data->objectType != OBJ_BITMAP_IMAGE) return 0;
    // The smart pointer destroys the fetched image after its type has been read; its deleter is
    // not called for null.
    std::unique_ptr<RIPSampleImage, void (*)(RIPSampleImage*)> image(UDIIMGGetBaseImage(data->geometry.bitmap.get()),
                                                                    [](RIPSampleImage* i) { RIPDestroyImage(i); });
    return image ? PluginModeBitOfRasterType(RIPGetImageType(image.get())) : 0;
}

}  // namespace

// The result is tested against a filter's modeMask, so the bits here must stay in step with those
// masks. Types 8, 9 and 10 share one bit: a filter that takes one of them takes all three.
uint16_t PluginModeBitOfRasterType(int rasterType) {
    switch (rasterType) {
        case 1: return 0x0008;
        case 3: return 0x0010;
        case 5: return 0x0002;
        case 6: return 0x0001;
        case 8:
        case 9:
        case 10: return 0x0004;
        default: return 0;
    }
}

void RunPluginFilter(int index) {
    // The index is an offset from the first filter command, so index 2 becomes kFirstFilterCommand
    // + 2.
    if (WQZDoc* document = GetActiveDocument()) ApplyPluginFilterToBitmap(document, kFirstFilterCommand + index);
}

PluginDataSource::PluginDataSource()
    : m_document(WXmlDoc::FromText(L"<PluginDataSource/>")), m_imageList(std::make_shared<PluginImageList>()) {
    m_grouped = m_document.GetRootElement().AppendChild(L"placeholderData");
    s_liveInstance = this;
    AddPostConstructCallback([this] { BuildTable(); });
}

PluginDataSource::~PluginDataSource() {
    // A data source created later may already have taken the slot; destroying the older one must
    // not unregister it.
    if (s_liveInstance == this) s_liveInstance = nullptr;
}

PluginDataSource* PluginDataSource::GetLiveInstance() noexcept { return s_liveInstance; }

void PluginDataSource::BuildTable() {
    using namespace DataSourcePropertyTable;
    auto& table = Table();
    RegisterXmlNodeAccessors(table, L"Plugins", Binding::Getter<WXmlNode>::FromMember(this, &PluginDataSource::GetPlugins));
    RegisterXmlNodeAccessors(table, L"PluginItems",
                             Binding::Getter<WXmlNode>::FromMember(this, &PluginDataSource::GetPluginItems));
    RegisterXmlNodeAccessors(table, L"SelectedPlugin",
                             Binding::Getter<WXmlNode>::FromMember(this, &PluginDataSource::GetSelectedPlugin),
                             Binding::Setter<WXmlNode>::FromMember(this, &PluginDataSource::SetSelectedPlugin));
    RegisterBoolAccessors(table, L"HasPluginItem", this, &PluginDataSource::HasPluginItem);
    RegisterBoolAccessors(table, L"PluginsVisible", this, &PluginDataSource::ArePluginsVisible);
    struct ImageListGetter {
        PluginDataSource* source;
        QvoUtils::Any Get() { return QvoUtils::Any(source->GetPluginImageList()); }
    };
    auto getter = std::make_shared<ImageListGetter>(ImageListGetter{this});
    // The binding below is made from a raw pointer to this getter object. The table has to share
    // its ownership, or the object would die when BuildTable returns and leave the binding
    // dangling.
    table._KeepAlive(getter);
    RegisterAnyAccessors(table, L"PluginImageList", Binding::Getter<QvoUtils::Any>::FromMember(getter.get(), &ImageListGetter::Get));
    RegisterCommand(table, L"OnPluginClick", this, &PluginDataSource::OnPluginClick);
    // A command with an argument: writing the index runs the filter.
    RegisterIntAccessors(table, L"ExecutePlugin", Binding::Getter<int>::FromMember(this, &PluginDataSource::GetLastExecuted),
                         Binding::Setter<int>::FromMember(this, &PluginDataSource::ExecutePlugin));
}

WXmlNode PluginDataSource::GetPlugins() {
    BuildPluginItems(false);
    return m_grouped.Clone(true);
}

WXmlNode PluginDataSource::GetPluginItems() {
    BuildPluginItems(true);
    return m_flat.Clone(true);
}

void PluginDataSource::SetSelectedPlugin(const WXmlNode& item) {
    // An invalid node is ignored and announces nothing, so a selection cannot be cleared this way.
    if (!item.IsValid()) return;
    m_selected = item;
    NotifyPropertyChanged(L"SelectedPlugin");
}

bool PluginDataSource::ArePluginsVisible() const { return !QvoUtils::AppUtils::IsSandboxedApp(); }

void PluginDataSource::OnPluginClick() {
    if (!m_selected.IsValid() || m_selected.GetAttribute(L"greyed") == L"true") return;
    // "greyed" and "guid" are the attributes the flat list writes; "guid" holds the filter index
    // in decimal, so "3" runs filter 3.
    RunPluginFilter(std::wcstol(m_selected.GetAttribute(L"guid", L"0").c_str(), nullptr, 10));
}

void PluginDataSource::ExecutePlugin(const int& index) {
    // Stored before the run, so the property already answers the new index while the filter works,
    // and also when no document is open.
    m_lastExecuted = index;
    RunPluginFilter(index);
}

void PluginDataSource::OnPluginsChanged() {
    // Only an empty placeholder is put back here; the items are made when the announced properties
    // are read again.
    if (m_grouped.IsValid()) m_document.GetRootElement().RemoveChild(m_grouped);
    m_grouped = m_document.GetRootElement().AppendChild(L"placeholderData");
    NotifyPropertyChanged(L"Plugins,PluginItems");
}

void PluginDataSource::BuildPluginItems(bool flat) {
    // Emptied in place rather than replaced, because GetPluginImageList hands out shared ownership
    // of this same object.
    m_imageList->DeleteAllItems();
    WXmlNode& list = flat ? m_flat : m_grouped;
    // The previous build's node has to leave the document first, or every read would add another
    // list under the root.
    if (list.IsValid()) m_document.GetRootElement().RemoveChild(list);
    list = m_document.GetRootElement().AppendChild(L"placeholderData");

    CDrawPluginHost& host = CDrawPluginHost::GetCurrent();
    // Must come before the list is read: on the first build this is what gets the plug-ins found.
    // Until they are loaded the count is taken as 0.
    StartPluginHost();
    const PluginModuleList& filters = host.GetList(PluginKind::Filter);
    const size_t count = host.ArePluginsLoaded() ? filters.size() : 0;
    if (flat) {
        m_hasItems = count > 0 ? 1 : 0;
        NotifyPropertyChanged(L"HasPluginItem");
    }
    if (count == 0) {
        // An empty grouped list still shows one disabled line of text, while an empty flat list
        // has no items at all.
        if (!flat) {
            WXmlNode item = list.AppendChild(L"itemData");
            item.SetAttribute(L"type", L"statusText");
            item.SetAttribute(L"text", Framework::Resources::GetString(kNoPluginText));
            item.SetAttribute(L"enable", L"false");
        }
        NotifyPropertyChanged(L"Plugins");
        return;
    }

    const uint16_t modeBit = SelectedImageModeBit();
    // Used for lookup only. Groups stand in the order their first filter appears: categories B, A,
    // B give group B with filters 0 and 2, then group A with filter 1.
    std::map<QvoString, WXmlNode> groups;
    for (size_t i = 0; i < count; ++i) {
        const auto* filter = static_cast<const CFilterPlugin*>(filters[i].get());
        // With mode bit 0x0002, a mask of 0x0012 lets the filter run and 0x0010 does not. A mode
        // bit of 0 disables every filter.
        const bool canRun = modeBit != 0 && (filter->modeMask & modeBit) != 0;
        const QvoString index = QvoString::Format(L"%zu", i);
        if (flat) {
            WXmlNode item = list.AppendChild(L"itemData");
            item.SetAttribute(L"type", L"button");
            item.SetAttribute(L"text", filter->title);
            item.SetAttribute(L"greyed", Bool(!canRun));
            item.SetAttribute(L"guid", index);
            item.SetAttribute(L"icon", index);
            m_imageList->SetItem(index, {kPluginIcon, kPluginIconSize});
            continue;
        }
        auto group = groups.find(filter->category);
        if (group == groups.end()) {
            WXmlNode status = list.AppendChild(L"itemData");
            status.SetAttribute(L"type", L"statusText");
            status.SetAttribute(L"text", filter->category);
            // The map keeps the inner container, not the status line, so later filters of the
            // category are appended beside the first.
            group = groups.emplace(filter->category, status.AppendChild(L"container")).first;
        }
        WXmlNode button = group->second.AppendChild(L"itemData");
        button.SetAttribute(L"type", L"button");
        button.SetAttribute(L"text", filter->title);
        button.SetAttribute(L"enable", Bool(canRun));
        button.SetAttribute(L"placeholderCommandID", index);
    }
    NotifyPropertyChanged(L"Plugins");
}
