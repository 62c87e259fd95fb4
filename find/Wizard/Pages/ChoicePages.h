// The criteria pages with one check and one choice list: transparency of a
// type, bitmaps of a colour mode, OLE objects of a type found in the active
// document. And the effect pages that are only on or off.
#pragma once

#include "Xml/WXmlDoc.h"
#include "find/Criteria/FindInfo.h"
#include "find/Wizard/CriteriaPage.h"

class TransparencyPageDS : public DirectPageDS<TransparencyPageDS> {
public:
    TransparencyPageDS();
    std::uint32_t* State();
    void UpdateState() override;
    int GetTransparencyType();
    void SetTransparencyType(const int& value);
    WXmlNode GetSelectedTransparency();
    void SetSelectedTransparency(const WXmlNode& item);
    WXmlNode GetTransparencyTypeItems() { return m_list.Clone(true); }
    void OnReset();

private:
    void BuildTable();
    WXmlDoc m_document;
    WXmlNode m_list;
};

class WBitmapPageDS : public DirectPageDS<WBitmapPageDS> {
public:
    WBitmapPageDS();
    std::uint32_t* State();
    void UpdateState() override;
    int GetBitmapTypeChecked();
    void SetBitmapTypeChecked(const int& value);
    WXmlNode GetBmpTypeComboItems() { return m_list; }
    WXmlNode GetBmpTypeMatchComboCurrentItem();
    void SetBmpTypeMatchComboCurrentItem(const WXmlNode& item);
    void OnReset();

private:
    void BuildTable();
    WXmlDoc m_document;
    WXmlNode m_list;
};

class WOLEPageDS : public DirectPageDS<WOLEPageDS> {
public:
    // The list is built from the active document's OLE objects when the
    // page is made.
    WOLEPageDS();
    std::uint32_t* State();
    void UpdateState() override;
    int GetOLETypeChecked();
    void SetOLETypeChecked(const int& value);
    WXmlNode GetOLETypeComboItems() { return m_list; }
    WXmlNode GetOLETypeMatchComboCurrentItem();
    void SetOLETypeMatchComboCurrentItem(const WXmlNode& item);
    void OnReset();

private:
    void BuildTable();
    void BuildList();
    WXmlDoc m_document;
    WXmlNode m_list;
};

// The effect pages with nothing to edit: their state word is 0 or 1.
template <int Effect>
class EffectFlagPageDS : public FlagPageDS<EffectFlagPageDS<Effect>> {
public:
    std::uint32_t* State() { return &CriteriaPages::Record().effects.effects[Effect]; }
};
using PerspectivePageDS = EffectFlagPageDS<FindCriteria::SpecialEffects::Perspective>;
using CradletPageDS = EffectFlagPageDS<FindCriteria::SpecialEffects::Cradlet>;
using BitmapColorMaskPageDS = EffectFlagPageDS<FindCriteria::SpecialEffects::BitmapColorMask>;
using DropShadowPageDS = EffectFlagPageDS<FindCriteria::SpecialEffects::DropShadow>;
using InnerShadowPageDS = EffectFlagPageDS<FindCriteria::SpecialEffects::InnerShadow>;
using RollOverPageDS = EffectFlagPageDS<FindCriteria::SpecialEffects::RollOver>;
