// The data source of the guidelines docker: the active document's
// guidelines listed by kind, a selection made in that list (applied on a
// timer, after the list's setter returned), guidelines added from typed-in
// coordinates and angle, the selected guideline moved and turned, deleted,
// locked and unlocked, the guides shown or hidden, and the pattern and
// colour guidelines are drawn in.
#pragma once

#include <cstdint>

#include "AppFunctionalCore/ColorUI/ColorUIContextHolder.h"
#include "Binding/DataSourceImpl.h"
#include "Colour/ColorSpec.h"
#include "Framework/Events/AppEventListener.h"
#include "Utilities/Any.h"
#include "Win32/Types.h"
#include "Xml/WXmlDoc.h"
#include "Framework/ImageList.h"
#include "Xml/WXmlNode.h"
#include "datasources/PropertyValueTypes.h"

class WQZDoc;

// The data source's own kind codes (also the kinds list's item data).
enum GuidelineKind : int { kGuidelineHorizontal = 1, kGuidelineVertical = 2, kGuidelineSlanted = 4 };
// The kind of an angle of `perDegree` units to the degree (1 or 1000000):
// multiples are tested exactly on the integer, negative ones included.
GuidelineKind GuidelineKindOfAngle(std::int64_t angle, std::int64_t perDegree);
// The "@index" of a list item: a whole decimal number, else -1.
int GuidelineItemIndex(const WXmlNode& item);

class GuidelineDS : public DataSource<GuidelineDS>, public AppEventListener {
public:
    static const wchar_t* GetRegisteredName() { return L"GuidelineDS"; }

    GuidelineDS();
    ~GuidelineDS() override;

    // The status bar's hook while objects are being moved: the spins follow
    // the centre of their box ({left, top, right, bottom}) when the first
    // selected object is a guideline. 1 when they did.
    int UpdatePositionSpins(const int (&rect)[4], int flag);
    // The guidelines-visible preference of the active document; the
    // document shows or hides its guides when it changes.
    void SetShowGuidelinesPref(const int& value);

    void InitEventMap() override;

    // The list selection waiting for the timer (tests and the console run it
    // through the framework clock).
    void ApplyListSelection();

private:
    struct LineStyle {
        WCmnUI_ListItem selected;
        WCmnUI_List patterns;
        CLR_COLORSPEC colour;
        int pattern = 0;
        bool patternsDiffer = false;
        bool dirty = true;
    };

    void BuildTable();
    WQZDoc* Document() const;
    bool EditableGuidelinesSelected() const;

    // Properties.
    int GetShowGuidelines();
    WCmnUI_ListItem GetLinePattern();
    void SetLinePattern(const WCmnUI_ListItem& item);
    WXmlNode GetLineColorItem();
    QvoUtils::Any GetLineColorSpec();
    void SetLineColorSpec(const QvoUtils::Any& value);
    Framework::ImageList GetLineColorImageList() { return m_swatches; }
    IDataContext* GetLineColorContext() { return m_picker.GetDataContext(); }

public:
    // The line colour's picker; null when it could not be made.
    colorUI::IColorSelector* GetLinePicker() { return m_picker.GetSelector(); }

private:
    WCmnUI_List GetLinePatternList();
    WXmlNode GetGuidelineCurSel();
    void SetGuidelineCurSel(const WXmlNode& node);
    WXmlNode GetGuidelineItems();
    void OnDeleteGuideline();
    int GetLockGuidelines();
    void SetLockGuidelines(const int& value);
    WCmnUI_List GetGuidelineTypes();
    WCmnUI_ListItem GetGuidelineTypeSelected();
    void SetGuidelineTypeSelected(const WCmnUI_ListItem& item);
    int GetGuidelineTypesAmbiguous();
    void OnAddGuideline();
    int GetAddGuidelineEnable();
    void OnModifyGuideline();
    double GetXSpin() { return m_x; }
    void SetXSpin(const double& value) { m_x = value; }
    int GetXSpinEnable();
    double GetYSpin() { return m_y; }
    void SetYSpin(const double& value) { m_y = value; }
    int GetYSpinEnable();
    double GetAngleSpin() { return m_angle; }
    void SetAngleSpin(const double& value) { m_angle = value; }
    int GetAngleSpinEnable();
    void OnEnterAngle();
    void OnNothing() {}

    // Events.
    void OnGuidelineChange();
    void OnSelectionChange();
    void OnUpdateRulers();
    void OnCloseDocument();

    void RefreshFromSelection();
    // X, Y, the kind and Angle from the first selected guideline.
    void ReadFirstSelectedGuideline();
    void DeriveKindFromAngle();
    const LineStyle& Style();
    void RecomputeLineStyle();
    void RebuildPatternList();
    QvoString ItemText(const WQZDoc& document, std::int32_t angle, double x1, double y1, double x2, double y2) const;
    void StartTimer();
    void StopTimer();

    WXmlDoc m_xml;
    WXmlNode m_items;
    WXmlNode m_selection;
    WCmnUI_List m_kinds;
    LineStyle m_style;
    double m_x = 0, m_y = 0, m_angle = 0, m_derivedAngle = 0;
    int m_kind = kGuidelineHorizontal;
    bool m_busy = false;
    bool m_rebuilding = false;
    UINT_PTR m_timer = 0;
    // Swatches of the line colour as it is at each drawing.
    Framework::ImageList m_swatches;
    // The line colour's picker; what the user picks in it is written back.
    ColorUIContextHolder m_picker;
};
