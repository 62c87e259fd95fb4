// The "Outline" mode of the replace page: which outline properties to look
// for (width, scale with object, overprint), which to set instead, and
// their values. Written into the search and replace records when a command
// of the page runs.
#pragma once

#include "Binding/DataSourceImpl.h"
#include "Xml/WXmlDoc.h"
#include "find/Replace/IReplaceObjectsDS.h"

class WReplaceOutlineDS : public IReplaceObjectsDS, public DataSource<WReplaceOutlineDS> {
public:
    WReplaceOutlineDS();

    void MarkModified() override { m_modified = true; }
    void ClearCriteria() override;
    bool ApplyCriteria(bool active) override;
    bool IsFindSpecified() override;
    bool IsReplaceSpecified() override;

    enum Switch : int { FindWidth, FindScale, FindOverprint, ReplaceWidth, ReplaceScale, ReplaceOverprint, SwitchCount };
    int GetSwitch(Switch which) const { return m_switches[which] ? 1 : 0; }
    void SetSwitch(Switch which, bool on);

    double GetFindWidth() { return m_findWidth; }
    void SetFindWidth(const double& width);
    double GetReplaceWidth() { return m_replaceWidth; }
    void SetReplaceWidth(const double& width);
    double GetWidthMax() { return 9144000.0; }  // 36 inches
    double GetWidthMin() { return 0.0; }
    // The unit item's "@index"; 0 without an item.
    int GetFindOutlineWidthUnit() { return UnitOf(m_findUnit); }
    int GetReplaceOutlineWidthUnit() { return UnitOf(m_replaceUnit); }

    WXmlNode GetWidthUnitComboItems() { return m_units; }
    WXmlNode GetFindWidthUnitCurrentItem() { return m_findUnit; }
    void SetFindWidthUnitCurrentItem(const WXmlNode& item);
    WXmlNode GetReplaceWidthUnitCurrentItem() { return m_replaceUnit; }
    void SetReplaceWidthUnitCurrentItem(const WXmlNode& item);

    WXmlNode GetOnOffItems() { return m_onOff.Clone(true); }
    enum OnOff : int { FindScaleItem, FindOverprintItem, ReplaceScaleItem, ReplaceOverprintItem, OnOffCount };
    WXmlNode GetOnOffItem(OnOff which) const { return m_onOffItems[which]; }
    void SetOnOffItem(OnOff which, const WXmlNode& item);

private:
    // The property table's accessors of each switch and on/off item.
    template <Switch S>
    int GetSwitchOf() { return GetSwitch(S); }
    template <Switch S>
    void PutSwitchOf(const int& on) { SetSwitch(S, on != 0); }
    template <OnOff O>
    WXmlNode GetOnOffOf() { return GetOnOffItem(O); }
    template <OnOff O>
    void PutOnOffOf(const WXmlNode& item) { SetOnOffItem(O, item); }

    void BuildTable();
    static int UnitOf(const WXmlNode& item);
    void AnnounceEnableState();

    bool m_modified = false;
    bool m_switches[SwitchCount] = {};
    double m_findWidth = 0, m_replaceWidth = 0;
    WXmlDoc m_items;
    WXmlNode m_units, m_onOff;
    WXmlNode m_findUnit, m_replaceUnit;
    WXmlNode m_onOffItems[OnOffCount];
};
