// The data source of the node-display settings: the shapes cusp, smooth
// and symmetrical nodes are drawn in, the curve direction, the node colour
// scheme with its primary and secondary colours, highlighting, colour
// coding and filled nodes. It keeps no settings of its own: each value is a
// preference (NodeDisplayPreferences.h), and changes are announced to the
// drawing through application events.
#pragma once

#include <memory>

#include "AppFunctionalCore/ColorUI/ColorUIContextHolder.h"
#include "Binding/DataSourceImpl.h"
#include "Framework/Events/AppEventListener.h"
#include "Utilities/Any.h"
#include "Xml/WXmlDoc.h"
#include "Xml/WXmlNode.h"
#include "datasources/PropertyValueTypes.h"
#include "snapping/NodeEdit/NodeDisplayPreferences.h"

// The item of the shapes list that stands for a shape (null when none does),
// and the shape an item stands for (none for an item that names no shape).
WXmlNode GetNodeShapeItem(NodeShape shape, const WXmlNode& container);
std::optional<NodeShape> GetItemNodeShape(const WXmlNode& item);

class NodeEditDS : public DataSource<NodeEditDS>, public AppEventListener {
public:
    static const wchar_t* GetRegisteredName() { return L"NodeEditDS"; }

    NodeEditDS();
    void InitEventMap() override;

private:
    void BuildTable();

    WXmlNode GetShapeItemsList();
    WXmlNode GetCuspNodeShape() { return GetNodeShapeItem(prefCuspNodeShape.GetValue(), m_items); }
    WXmlNode GetSmoothNodeShape() { return GetNodeShapeItem(prefSmoothNodeShape.GetValue(), m_items); }
    WXmlNode GetSymmetricalNodeShape() { return GetNodeShapeItem(prefSymmetricalNodeShape.GetValue(), m_items); }
    void SetCuspNodeShape(const WXmlNode& item) { SetShape(prefCuspNodeShape, item, L"CuspNodeShape"); }
    void SetSmoothNodeShape(const WXmlNode& item) { SetShape(prefSmoothNodeShape, item, L"SmoothNodeShape"); }
    void SetSymmetricalNodeShape(const WXmlNode& item) {
        SetShape(prefSymmetricalNodeShape, item, L"SymmetricalNodeShape");
    }
    void SetShape(CAppPrefObject<NodeShape>& pref, const WXmlNode& item, const wchar_t* property);
    void ResetNodeShapes();
    int GetShowCurveDirection() { return prfShowCurveDirection.GetValue() ? 1 : 0; }
    void SetShowCurveDirection(const int& value);
    WCmnUI_List GetColorSchemesList();
    WCmnUI_ListItem GetSelectedColorScheme();
    void SetSelectedColorScheme(const WCmnUI_ListItem& item);
    WXmlNode GetPrimaryNodeColorItem() { return ColorItem(ActiveColor(true)); }
    WXmlNode GetSecondaryNodeColorItem() { return ColorItem(ActiveColor(false)); }
    QvoString GetNodeFillIconState();
    int GetIsColorSchemeEditingAllowed() { return prefNodeColorScheme.GetValue() == kCustomColorScheme ? 1 : 0; }
    QvoUtils::Any GetActivePrimaryNodeColor() { return QvoUtils::Any(ActiveColor(true)); }
    QvoUtils::Any GetActiveSecondaryNodeColor() { return QvoUtils::Any(ActiveColor(false)); }
    void SetActivePrimaryNodeColor(const QvoUtils::Any& value) { SetColor(true, value); }
    void SetActiveSecondaryNodeColor(const QvoUtils::Any& value) { SetColor(false, value); }
    int GetIsHighlightEnabled() { return prefHighlightTransients.GetValue() ? 1 : 0; }
    void SetIsHighlightEnabled(const int& value);
    int GetIsColorCodingEnabled() { return prefColorCodeNodes.GetValue() ? 1 : 0; }
    void SetIsColorCodingEnabled(const int& value);
    int GetIsNodeFillEnabled() { return prefTransientNodeFill.GetValue() ? 1 : 0; }
    void SetIsNodeFillEnabled(const int& value);
    void OnNodeFillEnabled() { SetIsNodeFillEnabled(prefTransientNodeFill.GetValue() ? 0 : 1); }
    QvoString GetOptionsNodeFillToogleCaption();
    void ResetPrimaryNodeColor() { SetActivePrimaryNodeColor(QvoUtils::Any(0xFE8F00ul)); }
    void ResetSecondaryNodeColor() { SetActiveSecondaryNodeColor(QvoUtils::Any(0x0000FFul)); }

    void OnWorkspaceChanged(bool, bool);
    void OnNodeShapeChange();

    unsigned long ActiveColor(bool primary) const;
    void SetColor(bool primary, const QvoUtils::Any& value);
    // The data context of the kind's colour picker, made on first use.
    IDataContext* GetColorSelectionContext(bool primary);
    IDataContext* GetPrimaryNodeColorSelectionContext() { return GetColorSelectionContext(true); }
    IDataContext* GetSecondaryNodeColorSelectionContext() { return GetColorSelectionContext(false); }
    static WXmlNode ColorItem(unsigned long colour);
    // A node colour (red + green * 256 + blue * 65536) as the picker shows it.
    static CLR_COLORSPEC NodeColourSpec(unsigned long colour);

    WXmlDoc m_xml;
    WXmlNode m_items;
    WCmnUI_List m_schemes;
    // What highlight and colour coding were under the custom scheme.
    int m_customHighlight = 1;
    int m_customColorCoding = 0;
    // The primary and secondary colour pickers; none until first asked for.
    std::unique_ptr<ColorUIContextHolder> m_pickers[2];

public:
    // The kind's colour picker; null before its context was first read.
    colorUI::IColorSelector* GetPicker(bool primary) {
        return m_pickers[primary ? 0 : 1] ? m_pickers[primary ? 0 : 1]->GetSelector() : nullptr;
    }
};
