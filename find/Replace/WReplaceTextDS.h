// The "Text" mode of the replace page: which character attributes of text
// objects to look for (typeface, weight, size) and which to set instead,
// with a font picker for each side. Written into the text groups of the
// search and replace records when a command of the page runs.
#pragma once

#include <cstdint>
#include <memory>

#include "Binding/DataSourceImpl.h"
#include "Utilities/Any.h"
#include "Xml/WXmlDoc.h"
#include "find/Replace/IReplaceObjectsDS.h"
#include "find/Replace/WFindReplaceFontSelector.h"

class WReplaceTextDS : public IReplaceObjectsDS, public DataSource<WReplaceTextDS> {
public:
    enum Side : int { FindSide = 0, ReplaceSide = 1 };
    enum Switch : int { FontSwitch, WeightSwitch, SizeSwitch, SwitchKinds };

    WReplaceTextDS();

    void MarkModified() override { m_modified = true; }
    void ClearCriteria() override;
    bool ApplyCriteria(bool active) override;
    bool IsFindSpecified() override;
    bool IsReplaceSpecified() override;
    // Reads the records the first time the text page is shown.
    void LoadFromCriteria();

    int GetSwitch(Side side, Switch which) const { return m_switches[side][which] ? 1 : 0; }
    void SetSwitch(Side side, Switch which, bool on);
    int GetEnableWeightCheck(Side side);
    double GetSize(Side side) const { return m_sizes[side]; }
    void SetSize(Side side, double size);
    int GetSizeUnit(Side side) const;
    WXmlNode GetUnitsList() { return m_units.Clone(true); }
    WXmlNode GetSizeItem(Side side) const { return m_sizeItems[side]; }
    void SetSizeItem(Side side, const WXmlNode& item);
    WXmlNode GetWeightsList(Side side) { return m_weights[side].Clone(true); }
    WXmlNode GetWeightItem(Side side) const { return m_weightItems[side]; }
    void SetWeightItem(Side side, const WXmlNode& item);
    // The side's font picker context, made on first use.
    IDataContext* GetFontContext(Side side);
    WFindReplaceFontSelector& GetFontSelector(Side side) { return m_selectors[side]; }

    // What a selector reports: the font of its side may have changed.
    void OnFontChanged(int role);

private:
    template <Side S, Switch W>
    int GetSwitchOf() { return GetSwitch(S, W); }
    template <Side S, Switch W>
    void PutSwitchOf(const int& on) { SetSwitch(S, W, on != 0); }
    template <Side S>
    int GetEnableOf() { return GetEnableWeightCheck(S); }
    template <Side S>
    double GetSizeOf() { return GetSize(S); }
    template <Side S>
    void PutSizeOf(const double& size) { SetSize(S, size); }
    template <Side S>
    int GetSizeUnitOf() { return GetSizeUnit(S); }
    template <Side S>
    WXmlNode GetSizeItemOf() { return GetSizeItem(S); }
    template <Side S>
    void PutSizeItemOf(const WXmlNode& item) { SetSizeItem(S, item); }
    template <Side S>
    WXmlNode GetWeightsListOf() { return GetWeightsList(S); }
    template <Side S>
    WXmlNode GetWeightItemOf() { return GetWeightItem(S); }
    template <Side S>
    void PutWeightItemOf(const WXmlNode& item) { SetWeightItem(S, item); }
    template <Side S>
    QvoUtils::Any GetFontContextOf() { return GetFontContext(S); }
    double GetTextSizeMin() { return 4.0; }
    double GetTextSizeMax() { return 10583333.0; }  // 3000 points

    void BuildTable();
    // The attribute criteria of each side: the artistic-text group of the
    // search record and of the replace record.
    static std::uint32_t* Block(Side side);
    void AnnounceEnableState();
    void RefillWeights(Side side);
    void FindWeightGuard();
    void HandFontSwitchToList(Side side);
    static void WriteFontIntoBlock(const WFindReplaceFontSelector& selector, std::uint32_t* block);
    static void BringSelectorInLine(WFindReplaceFontSelector& selector, std::uint32_t* block);

    bool m_loaded = false;
    bool m_modified = false;
    bool m_switches[2][SwitchKinds] = {};
    double m_sizes[2] = {};
    WXmlDoc m_items;
    WXmlNode m_units, m_weights[2];
    WXmlNode m_sizeItems[2], m_weightItems[2];
    IDataContext* m_fontContexts[2] = {};  // children of this source's context, which owns them
    WFindReplaceFontSelector m_selectors[2];
};
