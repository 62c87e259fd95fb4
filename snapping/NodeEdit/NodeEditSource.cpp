/*
 * Serves the node display settings to bound controls as named properties and commands, with the
 * values held in application-wide preferences. A getter reads its preference directly; a setter
 * stores first, then notifies the property and, for all but the curve direction, broadcasts an
 * application event, so listeners read the new value. The colour scheme steers the rest: it
 * selects the active pair of colours and decides whether highlight and colour coding are
 * remembered. The colour pickers are made on first use and feed their picks back through the same
 * colour setter.
 */
#include "snapping/NodeEdit/NodeEditSource.h"

#include <string>

#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"
#include "Binding/PropertyDelegates.h"
#include "Framework/Events/EventBroadcaster.h"
#include "ResourceLib/Resources.h"
#include "datasources/DataSourcePropertyTable.h"
#include "datasources/ListItems.h"

namespace {

DataSourceFactory<NodeEditDS> s_nodeEditDSFactory(DataContextNames::Frame, ExistingLookup::Yes);

constexpr const wchar_t* kDefaultSchemeText = L"c97d69de-3349-45c0-9880-dfe756816bee";
constexpr const wchar_t* kCustomSchemeText = L"b068cce1-a603-465a-9e52-266813727305";
constexpr const wchar_t* kNodeFillCaption = L"c0f23d16-c26b-494e-be70-e8b9bc93c287";

void Fire(const wchar_t* event) { IAppEventBroadcaster::GetInstance().NotifyListeners(event); }

// The shapes list: one item per shape, in shape order.
void PopulateShapesList(WXmlNode& container) {
    // The shape's number is written as text, "0" to "3", which is the form GetItemNodeShape reads
    // back.
    for (int shape = 0; shape < kNodeShapeCount; ++shape)
        container.AppendChild(L"itemData").SetAttribute(L"shape", QvoString(std::to_wstring(shape)));
}

}  // namespace

// An item without a valid shape yields an empty optional, which equals no shape, so such items are
// passed over.
WXmlNode GetNodeShapeItem(NodeShape shape, const WXmlNode& container) {
    for (const WXmlNode& item : container.GetChildren(L"itemData"))
        if (GetItemNodeShape(item) == shape) return item;
    return WXmlNode();
}

// Accepts exactly one digit below the shape count: "3" gives the triangle, while "4", "03" and an
// empty text give nothing. The single-character test holds only while there are at most ten
// shapes.
std::optional<NodeShape> GetItemNodeShape(const WXmlNode& item) {
    const QvoString text = item.GetAttribute(L"shape");
    if (text.length() != 1 || text.view()[0] < L'0' || text.view()[0] >= L'0' + kNodeShapeCount) return std::nullopt;
    return static_cast<NodeShape>(text.view()[0] - L'0');
}

NodeEditDS::NodeEditDS() : AppEventListener(true) {
    m_xml.LoadFromText(L"<NodeEditDS/>");
    // The shape getters look their item up in this container, so it is filled before the property
    // table is built.
    m_items = m_xml.GetRootElement().AppendChild(L"container");
    PopulateShapesList(m_items);
    AddPostConstructCallback([this] {
        BuildTable();
        // The default scheme always highlights and never colour-codes; the
        // custom scheme's own choices are remembered.
        if (prefNodeColorScheme.GetValue() == kDefaultColorScheme) {
            SetIsHighlightEnabled(1);
            SetIsColorCodingEnabled(0);
        } else {
            // Takes the stored choices over the member defaults; otherwise going to the default
            // scheme and back would restore 1 and 0 whatever the user had chosen.
            m_customHighlight = GetIsHighlightEnabled();
            m_customColorCoding = GetIsColorCodingEnabled();
        }
    });
}

void NodeEditDS::BuildTable() {
    using namespace DataSourcePropertyTable;
    using Self = NodeEditDS;
    using XmlGet = Binding::Getter<WXmlNode>;
    using XmlSet = Binding::Setter<WXmlNode>;
    using IntGet = Binding::Getter<int>;
    using IntSet = Binding::Setter<int>;
    // The names registered here are the ones NotifyPropertyChanged is called with, so a name
    // changed in one place must change in the other. Properties given no setter are read-only for
    // the controls.
    auto& t = Table();
    RegisterXmlNodeAccessors(t, L"ShapeItemsList", XmlGet::FromMember(this, &Self::GetShapeItemsList));
    RegisterXmlNodeAccessors(t, L"CuspNodeShape", XmlGet::FromMember(this, &Self::GetCuspNodeShape),
                             XmlSet::FromMember(this, &Self::SetCuspNodeShape));
    RegisterXmlNodeAccessors(t, L"SmoothNodeShape", XmlGet::FromMember(this, &Self::GetSmoothNodeShape),
                             XmlSet::FromMember(this, &Self::SetSmoothNodeShape));
    RegisterXmlNodeAccessors(t, L"SymmetricalNodeShape", XmlGet::FromMember(this, &Self::GetSymmetricalNodeShape),
                             XmlSet::FromMember(this, &Self::SetSymmetricalNodeShape));
    RegisterCommand(t, L"ResetNodeShapes", this, &Self::ResetNodeShapes);
    RegisterIntAccessors(t, L"ShowCurveDirection", IntGet::FromMember(this, &Self::GetShowCurveDirection),
                         IntSet::FromMember(this, &Self::SetShowCurveDirection));
    RegisterListAccessors(t, L"ColorSchemesList", Binding::Getter<WCmnUI_List>::FromMember(this, &Self::GetColorSchemesList));
    RegisterListItemAccessors(t, L"SelectedColorScheme",
                              Binding::Getter<WCmnUI_ListItem>::FromMember(this, &Self::GetSelectedColorScheme),
                              Binding::Setter<WCmnUI_ListItem>::FromMember(this, &Self::SetSelectedColorScheme));
    RegisterXmlNodeAccessors(t, L"PrimaryNodeColorItem", XmlGet::FromMember(this, &Self::GetPrimaryNodeColorItem));
    RegisterXmlNodeAccessors(t, L"SecondaryNodeColorItem", XmlGet::FromMember(this, &Self::GetSecondaryNodeColorItem));
    AddStringGetter(t, this, L"NodeFillIconState", &Self::GetNodeFillIconState);
    AddIntGetter(t, this, L"IsColorSchemeEditingAllowed", &Self::GetIsColorSchemeEditingAllowed);
    AddAnyProperty(t, this, L"ActivePrimaryNodeColor", &Self::GetActivePrimaryNodeColor, &Self::SetActivePrimaryNodeColor);
    AddAnyProperty(t, this, L"ActiveSecondaryNodeColor", &Self::GetActiveSecondaryNodeColor,
                   &Self::SetActiveSecondaryNodeColor);
    RegisterIntAccessors(t, L"IsHighlightEnabled", IntGet::FromMember(this, &Self::GetIsHighlightEnabled),
                         IntSet::FromMember(this, &Self::SetIsHighlightEnabled));
    RegisterIntAccessors(t, L"IsColorCodingEnabled", IntGet::FromMember(this, &Self::GetIsColorCodingEnabled),
                         IntSet::FromMember(this, &Self::SetIsColorCodingEnabled));
    RegisterIntAccessors(t, L"IsNodeFillEnabled", IntGet::FromMember(this, &Self::GetIsNodeFillEnabled),
                         IntSet::FromMember(this, &Self::SetIsNodeFillEnabled));
    RegisterCommand(t, L"OnNodeFillEnabled", this, &Self::OnNodeFillEnabled);
    AddStringGetter(t, this, L"OptionsNodeFillToogleCaption", &Self::GetOptionsNodeFillToogleCaption);
    Binding::AddProperty<IDataContext*>(
        t, L"PrimaryNodeColorSelectionContext",
        Binding::Getter<IDataContext*>::FromMember(this, &Self::GetPrimaryNodeColorSelectionContext), {});
    Binding::AddProperty<IDataContext*>(
        t, L"SecondaryNodeColorSelectionContext",
        Binding::Getter<IDataContext*>::FromMember(this, &Self::GetSecondaryNodeColorSelectionContext), {});
    RegisterCommand(t, L"ResetPrimaryNodeColor", this, &Self::ResetPrimaryNodeColor);
    RegisterCommand(t, L"ResetSecondaryNodeColor", this, &Self::ResetSecondaryNodeColor);
}

void NodeEditDS::InitEventMap() {
    EventRegister2<NodeEditDS, bool, bool>::Create(*this, L"WorkspaceChanged", this, &NodeEditDS::OnWorkspaceChanged);
    // SetShape and ResetNodeShapes broadcast this same event, so a change made here is handled in
    // the same way as one announced from elsewhere.
    EventRegister0<NodeEditDS>::Create(*this, L"NodeShapeChange", this, &NodeEditDS::OnNodeShapeChange);
}

void NodeEditDS::OnWorkspaceChanged(bool, bool) {
    // The preset is handed to the application preferences before the size event goes out, so
    // listeners find the new size. Without an application only the event is sent.
    if (WQZApp* app = WQZApp::Get()) app->GetAppPrefs().SetNodeSizePreset(AppPrefs::nodeSizePreset.GetValue());
    Fire(L"NodeSizeChange");
}

void NodeEditDS::OnNodeShapeChange() {
    NotifyPropertyChanged(L"IsNodeFillEnabled");
    NotifyPropertyChanged(L"NodeFillIconState");
}

// ---- shapes ----

WXmlNode NodeEditDS::GetShapeItemsList() { return m_items.Clone(true); }

// One setter for the three node kinds: the caller passes the preference to write and the property
// name that belongs to it.
void NodeEditDS::SetShape(CAppPrefObject<NodeShape>& pref, const WXmlNode& item, const wchar_t* property) {
    const std::optional<NodeShape> shape = GetItemNodeShape(item);
    if (!shape) return;  // an item of no shape changes nothing
    pref.SetValue(*shape);
    NotifyPropertyChanged(property);
    Fire(L"NodeShapeChange");
}

// These shapes repeat the defaults in NodeDisplayPreferences.cpp and have to be kept in step with
// them. All three are stored before the single event, so listeners never see a half-reset set.
void NodeEditDS::ResetNodeShapes() {
    prefCuspNodeShape.SetValue(kNodeSquare);
    prefSmoothNodeShape.SetValue(kNodeCircle);
    prefSymmetricalNodeShape.SetValue(kNodeTriangle);
    NotifyPropertyChanged(L"CuspNodeShape");
    NotifyPropertyChanged(L"SmoothNodeShape");
    NotifyPropertyChanged(L"SymmetricalNodeShape");
    Fire(L"NodeShapeChange");
}

void NodeEditDS::SetShowCurveDirection(const int& value) {
    // Compared as a truth value, so 5 counts the same as 1 and an unchanged state sends no
    // notification.
    if (prfShowCurveDirection.GetValue() == (value != 0)) return;
    prfShowCurveDirection.SetValue(value != 0);
    NotifyPropertyChanged(L"ShowCurveDirection");
}

// ---- schemes ----

WCmnUI_List NodeEditDS::GetColorSchemesList() {
    // Built on the first read and kept. The items are added before the notifications, so a control
    // that reads the list again in response finds it filled and does not start another round.
    if (m_schemes.items.empty()) {
        m_schemes.items.push_back({Framework::Resources::GetString(kDefaultSchemeText), kDefaultColorScheme});
        m_schemes.items.push_back({Framework::Resources::GetString(kCustomSchemeText), kCustomColorScheme});
        NotifyPropertyChanged(L"ColorSchemesList");
        NotifyPropertyChanged(L"SelectedColorScheme");
        NotifyPropertyChanged(L"IsColorSchemeEditingAllowed");
    }
    return m_schemes;
}

WCmnUI_ListItem NodeEditDS::GetSelectedColorScheme() {
    // The item is matched by its data, which holds the scheme's number, and not by its text.
    // Reading through GetColorSchemesList makes sure the list exists.
    return ItemWithData(GetColorSchemesList(), prefNodeColorScheme.GetValue());
}

void NodeEditDS::SetSelectedColorScheme(const WCmnUI_ListItem& item) {
    // Only the two known numbers pass, which makes the cast below valid; any other item leaves
    // everything as it was.
    if (item.data != kDefaultColorScheme && item.data != kCustomColorScheme) return;
    const auto scheme = static_cast<ColorScheme>(item.data);
    // The scheme is stored before the setters below run, because they read it to decide whether to
    // remember a value.
    if (prefNodeColorScheme.IsAttached() && prefNodeColorScheme.GetValue() != scheme) prefNodeColorScheme.SetValue(scheme);
    if (scheme == kDefaultColorScheme) {
        // Set through the setters, which remember nothing in this scheme.
        const int highlight = m_customHighlight, coding = m_customColorCoding;
        SetIsHighlightEnabled(1);
        SetIsColorCodingEnabled(0);
        // When the preference is not attached it was not written and may still read as custom, in
        // which case the setters have just remembered 1 and 0. Putting the saved pair back keeps
        // the user's choices.
        m_customHighlight = highlight, m_customColorCoding = coding;
    } else {
        // Brings the custom choices back: with highlight off and coding on remembered as 0 and 1,
        // a visit to the default scheme shows 1 and 0, and this returns to 0 and 1.
        SetIsHighlightEnabled(m_customHighlight);
        SetIsColorCodingEnabled(m_customColorCoding);
    }
    // These properties all derive from the scheme, so they are announced together once it and both
    // flags are settled.
    for (const wchar_t* name : {L"SelectedColorScheme", L"IsColorSchemeEditingAllowed", L"ActivePrimaryNodeColor",
                                L"PrimaryNodeColorItem", L"ActiveSecondaryNodeColor", L"SecondaryNodeColorItem"})
        NotifyPropertyChanged(name);
    Fire(L"NodeColorSchemeChange");
}

void NodeEditDS::SetIsHighlightEnabled(const int& value) {
    prefHighlightTransients.SetValue(value != 0);
    // Remembered only under the custom scheme; the forced value of the default scheme must not
    // replace the user's own.
    if (prefNodeColorScheme.GetValue() == kCustomColorScheme) m_customHighlight = value != 0;
    NotifyPropertyChanged(L"IsHighlightEnabled");
    Fire(L"NodeColorSchemeChange");
}

void NodeEditDS::SetIsColorCodingEnabled(const int& value) {
    prefColorCodeNodes.SetValue(value != 0);
    if (prefNodeColorScheme.GetValue() == kCustomColorScheme) m_customColorCoding = value != 0;
    NotifyPropertyChanged(L"IsColorCodingEnabled");
    Fire(L"NodeColorSchemeChange");
}

void NodeEditDS::SetIsNodeFillEnabled(const int& value) {
    // Only a real change is written, but the notifications and events go out on every call.
    if (prefTransientNodeFill.GetValue() != (value != 0)) prefTransientNodeFill.SetValue(value != 0);
    NotifyPropertyChanged(L"IsNodeFillEnabled");
    NotifyPropertyChanged(L"NodeFillIconState");
    Fire(L"NodeColorSchemeChange");
    Fire(L"ColorDisplayChange");
}

QvoString NodeEditDS::GetNodeFillIconState() {
    return prefTransientNodeFill.GetValue() ? L"ext://TouchBar/FilledNode.png" : L"ext://TouchBar/EmptyNode.png";
}

// The framework reports no keyboard shortcuts, so the caption is the bare text.
QvoString NodeEditDS::GetOptionsNodeFillToogleCaption() { return Framework::Resources::GetString(kNodeFillCaption); }

// ---- colours ----

unsigned long NodeEditDS::ActiveColor(bool primary) const {
    const bool custom = prefNodeColorScheme.GetValue() == kCustomColorScheme;
    if (primary) return (custom ? prefCustomPrimaryNodeColor : prefDefaultPrimaryNodeColor).GetValue();
    return (custom ? prefCustomSecondaryNodeColor : prefDefaultSecondaryNodeColor).GetValue();
}

void NodeEditDS::SetColor(bool primary, const QvoUtils::Any& value) {
    const unsigned long* colour = QvoUtils::any_cast<unsigned long>(&value);
    // A value of another type and the colour already active are both ignored. Under the custom
    // scheme the colour is stored before the picker is set, so the same colour reported back by
    // the picker stops here.
    if (!colour || *colour == ActiveColor(primary)) return;
    // The default scheme's colours are fixed: only the custom ones are kept.
    if (prefNodeColorScheme.GetValue() == kCustomColorScheme)
        (primary ? prefCustomPrimaryNodeColor : prefCustomSecondaryNodeColor).SetValue(*colour & 0xFFFFFFul);
    if (colorUI::IColorSelector* picker = GetPicker(primary)) picker->SetColor(NodeColourSpec(*colour));
    // Both forms of the colour are announced, the item that shows it and the plain value.
    NotifyPropertyChanged(primary ? L"PrimaryNodeColorItem" : L"SecondaryNodeColorItem");
    NotifyPropertyChanged(primary ? L"ActivePrimaryNodeColor" : L"ActiveSecondaryNodeColor");
    Fire(L"NodeColorSchemeChange");
}

IDataContext* NodeEditDS::GetColorSelectionContext(bool primary) {
    std::unique_ptr<ColorUIContextHolder>& holder = m_pickers[primary ? 0 : 1];
    if (!holder) {
        // Made once per kind and owned by this object, whose address the callback below keeps.
        holder = std::make_unique<ColorUIContextHolder>();
        if (colorUI::IColorSelector* picker = holder->GetSelector()) {
            // The picker gets its colour before the callback is connected, so this first setting
            // is not taken for a user's pick.
            picker->SetColor(NodeColourSpec(ActiveColor(primary)));
            holder->Connect([this, primary](colorUI::IColorSelector& picked, colorUI::Property property) {
                if (property != colorUI::Property::Color) return;
                // Red and blue trade places between the two forms: 0x008FFE from the picker is
                // packed as 0xFE8F00.
                const uint32_t rgb = ColorToRgb(picked.GetColor());
                // Node colours are kept as red + green * 256 + blue * 65536.
                const unsigned long packed = ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
                SetColor(primary, QvoUtils::Any(packed));
            });
        }
    }
    return holder->GetDataContext();
}

CLR_COLORSPEC NodeEditDS::NodeColourSpec(unsigned long colour) {
    // Each cast keeps the lowest byte, so 0xFE8F00 splits into red 0, green 0x8F and blue 0xFE.
    return MakeRgbColorSpec(uint8_t(colour), uint8_t(colour >> 8), uint8_t(colour >> 16));
}

WXmlNode NodeEditDS::ColorItem(unsigned long colour) {
    WXmlNode item = WXmlDoc::FromText(L"<uiConfigData/>").GetRootElement();
    // The colour travels as decimal text: 0xFE8F00 becomes "16682752".
    item.SetAttribute(L"icon", QvoString(std::to_wstring(static_cast<int>(colour))));
    return item;
}
