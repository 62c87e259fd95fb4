// The artistic-text, paragraph-text and text-on-a-path criteria pages: one
// body, bound by each page to its text criteria block, searches text
// objects by their text and by character and paragraph attributes.
#pragma once

#include "Xml/WXmlDoc.h"
#include "find/Criteria/FindInfoGroups.h"
#include "find/Wizard/CriteriaPage.h"
#include "find/Wizard/ShellPage.h"

class WTextPageDS : public DataSource<WTextPageDS> {
public:
    // The attribute checks, by their place among the block's attributes.
    enum Check : int {
        FontCheck = 0, WeightCheck = 1, UnderlineCheck = 2, OverlineCheck = 3, StrikeoutCheck = 4,
        PlacementCheck = 5, TextEffectCheck = 6, SizeCheck = 7, AlignmentCheck = 8, AttributeCheckCount = 9,
    };
    // Where the alignment index lies among the block's attributes.
    static constexpr int kAlignment = 21;

    WTextPageDS();
    void Bind(FindCriteria::TextCriteria& block, int pageNumber);

    bool IsEnabled();
    void SetEnabled(bool on);
    void UpdateState();
    // The font list follows the page: enabled while the page is on and the
    // font is compared (when the context has a font list).
    void RefreshFontListEnabling();
    // Rebuilds the weight list from the styles the block's typeface has.
    void RebuildWeightList();

    void SetFontChecked(const int& value);
    WXmlNode GetWeightComboCurrentItem();
    void SetWeightComboCurrentItem(const WXmlNode& node);
    int GetWeightAvailable();
    void OnReset();

    FindCriteria::TextCriteria& Block() { return m_block ? *m_block : m_unbound; }
    int GetPageNumber() const noexcept { return m_pageNumber; }
    // The typeface the page works with (negative: none).
    int Typeface();

private:
    void BuildTable();
    void BuildLists();
    std::uint32_t& StyleWord() { return Block().attributes[FindCriteria::TextCriteria::StyleBits]; }

    FindCriteria::TextCriteria* m_block = nullptr;
    FindCriteria::TextCriteria m_unbound;
    int m_pageNumber = -1;
    bool m_weightsAvailable = false;
    WXmlDoc m_document;
    WXmlNode m_sizeUnits, m_weights, m_alignment, m_underline, m_overline, m_strikeout, m_placement, m_textEffect;
};

template <typename T, int PageNumber>
class TextShellDS : public ShellPageDS<T, WTextPageDS> {
public:
    QvoString ContextNames() const { return QvoString(L"FontDS,AssetListDS,") + Binding::RegisteredClassName<T>(); }
    void BindBody(WTextPageDS& body) { body.Bind(T::Block(), PageNumber); }
};

class WArtisticTextPageDS : public TextShellDS<WArtisticTextPageDS, FindCriteria::ArtisticTextKind> {
public:
    static constexpr const wchar_t* kContextName = L"ArtisticTextPage";
    static FindCriteria::TextCriteria& Block();
};
class WParagraphTextPageDS : public TextShellDS<WParagraphTextPageDS, FindCriteria::ParagraphTextKind> {
public:
    static constexpr const wchar_t* kContextName = L"ParagraphTextPage";
    static FindCriteria::TextCriteria& Block();
};
class WTextOnPathPageDS : public TextShellDS<WTextOnPathPageDS, FindCriteria::PathTextKind> {
public:
    static constexpr const wchar_t* kContextName = L"TextOnPathPage";
    static FindCriteria::TextCriteria& Block();
};
