// The data source of the plug-in menu and toolbar items: the filters the
// host found, grouped by category ("Plugins") and flat with icons
// ("PluginItems"), enabled when they can work on the selected bitmap.
//
// Reading a list builds it again, so its enabled states follow the current
// selection; the first build is what makes the host find its plug-ins.
#pragma once

#include <map>
#include <memory>

#include "Binding/DataSourceImpl.h"
#include "Xml/WXmlDoc.h"
#include "Xml/WXmlNode.h"

// The icons of the flat list, keyed by the filter index as decimal text;
// each icon is the image resource it shows and the size it is loaded at.
// TODO: the window-skin library's shared image list takes its place.
class PluginImageList {
public:
    struct Icon {
        QvoString resource;
        int size = 0;
    };
    void DeleteAllItems() { m_items.clear(); }
    void SetItem(const QvoString& key, const Icon& icon) { m_items[key] = icon; }
    const std::map<QvoString, Icon>& GetItems() const noexcept { return m_items; }

private:
    std::map<QvoString, Icon> m_items;
};

class PluginDataSource : public DataSource<PluginDataSource> {
public:
    PluginDataSource();
    ~PluginDataSource() override;

    // The data source the host tells of changed lists; null while none exists.
    static PluginDataSource* GetLiveInstance() noexcept;

    WXmlNode GetPlugins();
    WXmlNode GetPluginItems();
    WXmlNode GetSelectedPlugin() { return m_selected; }
    void SetSelectedPlugin(const WXmlNode& item);
    bool HasPluginItem() const noexcept { return m_hasItems != 0; }
    std::shared_ptr<PluginImageList> GetPluginImageList() const { return m_imageList; }
    bool ArePluginsVisible() const;
    // Runs the selected item's filter unless it is greyed.
    void OnPluginClick();
    // Runs the filter of that index; the last index run answers the property.
    void ExecutePlugin(const int& index);
    int GetLastExecuted() { return m_lastExecuted; }

    // Rebuilds one of the two lists.
    void BuildPluginItems(bool flat);
    // The host's lists changed: the grouped list is emptied and both are announced.
    void OnPluginsChanged();

private:
    void BuildTable();

    WXmlDoc m_document;
    WXmlNode m_grouped;
    WXmlNode m_flat;
    WXmlNode m_selected;
    int32_t m_hasItems = 0;
    std::shared_ptr<PluginImageList> m_imageList;
    int m_lastExecuted = -1;
};

// Runs the filter of that index on the active document, when there is one.
void RunPluginFilter(int index);
// The image-mode bit (bit i = the interface's image mode i) of a raster type; 0 for none.
uint16_t PluginModeBitOfRasterType(int rasterType);
