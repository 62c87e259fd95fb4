// The data source of the alignment-guide and dynamic-guide settings: which
// alignment guides show, intelligent dimensioning and spacing, the line
// styles and colours of alignment guides, their margins and dynamic guides,
// where margins apply, the dynamic-guide switches, and the dynamic-guide
// angle list with its preview. It edits the preferences directly.
#pragma once

#include <memory>

#include "AppFunctionalCore/ColorUI/ColorUIContextHolder.h"
#include "Binding/DataSourceImpl.h"
#include "Colour/ColorSpec.h"
#include "Framework/Events/AppEventListener.h"
#include "Utilities/Any.h"
#include "datasources/PropertyValueTypes.h"
#include "snapping/ObjectSnap/DynamicGuideAngleEditor.h"
#include "snapping/SnappingPreferences.h"

class ObjectSnapDS : public DataSource<ObjectSnapDS>, public AppEventListener {
public:
    ObjectSnapDS();
    // Brings the page's section (its GUID text) into view: "ScrollTo" names
    // it and is announced.
    void ScrollTo(const QvoString& section);
    const QvoString& GetScrolledSection() const noexcept { return m_section; }
    QvoString GetScrollTo() { return m_section; }

    const DynamicGuideAngleEditor& GetAngleEditor() const noexcept { return m_angles; }
    // The colour pickers of the alignment lines, the margins and the dynamic
    // guides (null when one could not be made).
    colorUI::IColorSelector* GetLinePicker() { return m_alignment.picker->GetSelector(); }
    colorUI::IColorSelector* GetMarginPicker() { return m_margin.picker->GetSelector(); }
    colorUI::IColorSelector* GetDynamicGuidesPicker() { return m_dynamic.picker->GetSelector(); }
    // It keeps itself current through its own setters: no events.
    void InitEventMap() override {}

    // The margin-position choice items: the identifier for an inside and an
    // outside switch, and the switches an identifier stands for.
    static QvoString MarginPositionItem(bool x, bool inside, bool outside);
    static bool MarginPositionOf(bool x, const QvoString& item, bool& inside, bool& outside);

private:
    // A line style: its list of patterns, the current item, the colour it is
    // drawn in and the preferences that keep both.
    struct LineStyle {
        CAppPrefObject<Transient::CPenStyle::PenPattern>* pattern;
        CAppPrefObject<CLR_COLORSPEC>* colourPref;
        const wchar_t* styleNotices;
        const wchar_t* colourNotices;
        CLR_COLORSPEC colour;
        WCmnUI_List list;
        WCmnUI_ListItem current;
        // Swatches drawn in `colour` as it is at each drawing.
        Framework::ImageList swatches;
        // The colour picker of `colour`; what the user picks in it is written back.
        std::unique_ptr<ColorUIContextHolder> picker;
    };

    void BuildTable();
    void RegisterLineStyle(LineStyle& style, const QvoString& prefix, const QvoString& typeName);
    void RebuildList(LineStyle& style);
    void SetLineStyle(LineStyle& style, const WCmnUI_ListItem& item);
    void SetLineColour(LineStyle& style, const QvoUtils::Any& value);
    void MakePicker(LineStyle& style);
    void Announce(const QvoString& notices);

    int GetCollapseMode() { return m_collapse ? 1 : 0; }
    void SetCollapseMode(const int& value);
    int GetAlignToGroupObjectsEnabled();
    QvoString GetMarginsPosition(bool x);
    void SetMarginsPosition(bool x, const QvoString& item);
    int GetUseScreenTips();
    void SetUseScreenTips(const int& value);
    double GetTickSpacing();
    void SetTickSpacing(const double& value);
    WCmnUI_ListItem GetGuidesAnglePreviewItem();

    QvoString m_section;
    bool m_collapse;
    LineStyle m_alignment;
    LineStyle m_margin;
    LineStyle m_dynamic;
    DynamicGuideAngleEditor m_angles;
};
