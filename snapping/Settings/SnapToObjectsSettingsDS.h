// The data source of the snap-to-objects settings page: snapping on or off,
// the snapping radius, snap-node highlighting, snap screen tips, snapping to
// the page and the snap modes with a check box each. It holds no setting:
// every value is a keyed setting read and written through the settings
// service of its data context.
#pragma once

#include "Settings/SettingsDataSource.h"
#include "Xml/WXmlDoc.h"
#include "Xml/WXmlNode.h"
#include "snapping/Settings/WUnitValuePair.h"

class SnapToObjectsSettingsDS : public Settings::SettingsDataSource<SnapToObjectsSettingsDS> {
public:
    static constexpr double kMinGravityRadius = 3.0;
    static constexpr double kMaxGravityRadius = 35.0;

    SnapToObjectsSettingsDS();

    QvoString GetGravityOnCaption();
    int GetGravityOn();
    void SetGravityOn(const int& on);
    QvoString GetGravityMarkLocationCaption();
    int GetHighlightSnapNodes();
    void SetHighlightSnapNodes(const int& on);
    int GetEnableShowScreenTip() { return GetHighlightSnapNodes(); }
    int GetShowSnapScreenTip();
    void SetShowSnapScreenTip(const int& on);
    int GetSnapToPage();
    void SetSnapToPage(const int& on);
    double GetMinGravityRadius() { return kMinGravityRadius; }
    double GetMaxGravityRadius() { return kMaxGravityRadius; }
    double GetGravityRadius();
    // Rounded half away from zero and kept within the advertised range.
    void SetGravityRadius(const double& pixels);
    WUnitValuePair GetGravityRadiusIncrement();
    void OnSelectAll();
    void OnDeselectAll();
    // Deep copies of the all-modes and checked-modes containers.
    WXmlNode GetSnapItems();
    WXmlNode GetCheckedSnapItems();
    // Every mode becomes checked exactly when the node holds an item of its text.
    void SetCheckedSnapItems(const WXmlNode& checked);
    QvoString GetSnappingRadiusCaption();

private:
    void BuildTable();
    // The stored value; one of another type is reset and reads as the fallback.
    template <typename T>
    T Read(const Settings::SettingKey& key, T fallback);
    void Write(const Settings::SettingKey& key, QvoUtils::Any value);
    // Fills the containers from the stored list on the first need.
    void BuildModeList();

    WXmlDoc m_doc;
    WXmlNode m_allModes;
    WXmlNode m_checkedModes;
};
