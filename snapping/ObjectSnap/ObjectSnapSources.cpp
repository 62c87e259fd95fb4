/*
 * Publishes the guide and snapping preferences as named, bindable properties and commands, and
 * writes edits back to those preferences. The constructor reads the three line colours and builds
 * their pattern lists, swatches and pickers, then leaves the property table to a post-construct
 * callback. Most table entries go through small adapter objects, kept alive by the table, that
 * forward to this source, to its angle editor or to a preference. A setter that changes something
 * ends in a notification whose comma-separated names tell bound readers what to fetch again, so
 * those names must match the registered ones.
 */
#include "snapping/ObjectSnap/ObjectSnapSources.h"

#include <memory>

#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"
#include "Binding/PropertyDelegates.h"
#include "ResourceLib/Resources.h"
#include "datasources/DataSourcePropertyTable.h"
#include "datasources/ListItems.h"
#include "snapping/DynamicGuides/DynamicGuidePrefs.h"
#include "snapping/ObjectSnap/DynamicGuidesPreviewImage.h"
#include "snapping/Previews/GuideLineImage.h"
#include "snapping/SwatchItems.h"

namespace {

DataSourceFactory<ObjectSnapDS> s_objectSnapDSFactory(DataContextNames::Frame);

using Pattern = Transient::CPenStyle::PenPattern;
namespace Gravity = QZPrefs::Gravity;

// A yes/no preference published as a 0/1 property; a write that changes
// nothing announces nothing.
struct BoolPreferenceProperty {
    const wchar_t* name;
    CAppPrefObject<bool>* preference;
    // Comma-separated names announced after a change; besides the property itself it can name
    // others that are derived from the preference.
    const wchar_t* notices;
};

// The first two rows also announce AlignToGroupObjectsEnabled, because that property is computed
// from these two preferences: turning AlignToEdges on while AlignToCenters is off moves it from 0
// to 1.
const BoolPreferenceProperty kBoolProperties[] = {
    {L"AlignToEdges", &Gravity::SnapEdgesToEdges, L"AlignToEdges,AlignToGroupObjectsEnabled"},
    {L"AlignToCenters", &Gravity::SnapEdgesToCenter, L"AlignToCenters,AlignToGroupObjectsEnabled"},
    {L"AlignToGroupObjects", &Gravity::SnapToGroupChild, L"AlignToGroupObjects"},
    {L"IntelligentDimensioning", &Gravity::IntelligentDimensioning, L"IntelligentDimensioning"},
    {L"IntelligentSpacing", &Gravity::IntelligentSpacing, L"IntelligentSpacing"},
};
// Registered after the margin positions, as the page lists them.
const BoolPreferenceProperty kGuideSwitches[] = {
    {L"ExtendAlongSegment", &AppPrefs::PrefExtendAlongSegment, L"ExtendAlongSegment"},
    {L"UseDynamicTicks", &AppPrefs::PrefDynamicTicks, L"UseDynamicTicks"},
    {L"GenerateParallelGuides", &Gravity::GenerateParallelGuides, L"GenerateParallelGuides"},
};

// The choice items for where margins apply: (inside, outside) per item.
struct MarginItem {
    // True for a row of the X choice, false for a row of the Y choice.
    bool x;
    bool inside;
    bool outside;
    const wchar_t* id;
};
// Both axes list all four combinations of the two switches, so a lookup by switches finds a row.
// The identifiers differ between the axes, so one that belongs to X is not recognised for Y.
constexpr MarginItem kMarginItems[] = {
    {true, true, true, L"66d46b49-f9b0-4f95-4937-2c7bc3394c32"},
    {true, true, false, L"2ca8a761-7cc1-3cb5-4c7f-a4b81ec7124c"},
    {true, false, true, L"062dcd0a-3a89-f2a8-44d9-209da18d32cb"},
    {true, false, false, L"e4def0af-7a4d-b7b7-49fb-6169b063fe21"},
    {false, true, true, L"28634ae7-215c-efa0-4eaf-05b12fe4eee7"},
    {false, true, false, L"cad5aaa7-b1fc-ce88-43f0-b0a9a0a6fca4"},
    {false, false, true, L"2aaaaada-efb7-3aa4-49ec-284c8c9c590a"},
    {false, false, false, L"0252a728-8db8-51b1-401e-e4264c0c5248"},
};

// Gives the angle editor a reader and a writer for the application's list. Each asks for the
// application again when called: without one the reader returns null and the writer drops the
// list.
DynamicGuideAngleEditor::Store ApplicationAngles() {
    return {[]() -> const DynamicGuideAngleList* {
                WQZApp* app = WQZApp::Get();
                return app ? &app->GetDynamicGuideAngles() : nullptr;
            },
            [](const DynamicGuideAngleList& list) {
                if (WQZApp* app = WQZApp::Get()) app->SetDynamicGuideAngles(list);
            }};
}

// An int getter and setter over any object kept alive by the table.
template <typename T>
void RegisterInt(DataSourcePropertyTable::Table& table, const QvoString& name, std::shared_ptr<T> holder,
                 bool writable = true) {
    // The accessors below bind to the raw pointer, so the table must share ownership; otherwise
    // they would dangle once the caller's pointer is gone.
    table._KeepAlive(holder);
    Binding::Setter<int> set;
    // For a read-only property the setter stays empty.
    if (writable) set = Binding::Setter<int>::FromMember(holder.get(), &T::Set);
    DataSourcePropertyTable::RegisterIntAccessors(table, name, Binding::Getter<int>::FromMember(holder.get(), &T::Get),
                                                  set);
}

}  // namespace

QvoString ObjectSnapDS::MarginPositionItem(bool x, bool inside, bool outside) {
    for (const MarginItem& item : kMarginItems)
        if (item.x == x && item.inside == inside && item.outside == outside) return item.id;
    // Not reached with the present rows, which cover all eight combinations.
    return {};
}

// Returns false and leaves both outputs untouched when the identifier is not among the rows of
// this axis.
bool ObjectSnapDS::MarginPositionOf(bool x, const QvoString& id, bool& inside, bool& outside) {
    for (const MarginItem& item : kMarginItems)
        if (item.x == x && id == item.id) {
            inside = item.inside, outside = item.outside;
            return true;
        }
    return false;
}

// The colours and the collapse switch are read from the preferences once, here. From then on the
// members are the working copies, and the setters keep the preferences in step with them.
ObjectSnapDS::ObjectSnapDS()
    : AppEventListener(true),
      m_collapse(Gravity::CollapsePropertySections.GetValue()),
      m_alignment{&Gravity::LineType, &Gravity::GuidesColor, L"LineType,LineTypeList",
                  L"LineType,LineTypeList,LineColorSpec,LineColorItem", Gravity::GuidesColor.GetValue(), {}, {}},
      m_margin{&Gravity::MarginType, &Gravity::MarginsColor, L"MarginType,MarginTypeList",
               L"MarginType,MarginTypeList,MarginColorSpec,MarginColorItem", Gravity::MarginsColor.GetValue(), {}, {}},
      m_dynamic{&Gravity::DynamicGuidesLineType, &Gravity::DynamicGuidesColor,
                L"DynamicGuidesLineType,DynamicGuidesLineTypeList",
                L"DynamicGuidesLineType,DynamicGuidesLineTypeList,DynamicGuidesLineColorSpec,"
                L"DynamicGuidesLineColorItem,GuidesAnglePreviewItem",
                Gravity::DynamicGuidesColor.GetValue(), {}, {}},
      m_angles(ApplicationAngles()) {
    for (LineStyle* style : {&m_alignment, &m_margin, &m_dynamic}) {
        // The swatches get a function instead of a colour, so they follow later changes of
        // style->colour. It captures the address of a member, as the picker callback and the
        // table's accessors do, so the source must stay where it was constructed.
        style->swatches = std::make_shared<SwatchImageList>([style] { return style->colour; });
        RebuildList(*style);
    }
    for (LineStyle* style : {&m_alignment, &m_margin, &m_dynamic}) MakePicker(*style);
    // BuildTable binds accessors to this object and its members, so it is left until construction
    // is over.
    AddPostConstructCallback([this] { BuildTable(); });
}

void ObjectSnapDS::MakePicker(LineStyle& style) {
    style.picker = std::make_unique<ColorUIContextHolder>();
    colorUI::IColorSelector* selector = style.picker->GetSelector();
    // The holder stays even without a selector; the style then has no picker to follow, and
    // SetLineColour skips that step.
    if (!selector) return;
    // Set before Connect, so that the initial colour is not reported back as a pick.
    selector->SetColor(style.colour);
    // A pick takes the same path as a write to the colour property. SetLineColour passes the
    // colour on to the selector, and if that leads back here, the colour already equals
    // style.colour and the second call returns at once.
    style.picker->Connect([this, &style](colorUI::IColorSelector& picked, colorUI::Property property) {
        if (property == colorUI::Property::Color) SetLineColour(style, QvoUtils::Any(picked.GetColor()));
    });
}

// The angle editor's operations return the names of the properties to announce; an empty text
// means there are none.
void ObjectSnapDS::Announce(const QvoString& notices) {
    if (!notices.empty()) NotifyPropertyChanged(notices);
}

void ObjectSnapDS::BuildTable() {
    using namespace DataSourcePropertyTable;
    using Self = ObjectSnapDS;
    auto& t = this->Table();
    struct BoolPref {
        ObjectSnapDS* source;
        BoolPreferenceProperty row;
        int Get() { return row.preference->GetValue() ? 1 : 0; }
        void Set(const int& value) {
            // Compares truth values, not numbers: writing 2 over a preference that is already true
            // changes nothing, and the property still reads as 1.
            if ((value != 0) == row.preference->GetValue()) return;
            row.preference->SetValue(value != 0);
            source->NotifyPropertyChanged(row.notices);
        }
    };
    const auto registerBools = [&](const auto& rows) {
        for (const BoolPreferenceProperty& row : rows)
            RegisterInt(t, row.name, std::make_shared<BoolPref>(BoolPref{this, row}));
    };

    AddStringGetter(t, this, L"ScrollTo", &Self::GetScrollTo);
    RegisterIntAccessors(t, L"CollapseMode", Binding::Getter<int>::FromMember(this, &Self::GetCollapseMode),
                         Binding::Setter<int>::FromMember(this, &Self::SetCollapseMode));
    registerBools(kBoolProperties);
    AddIntGetter(t, this, L"AlignToGroupObjectsEnabled", &Self::GetAlignToGroupObjectsEnabled);
    RegisterLineStyle(m_alignment, L"Line", L"LineType");
    RegisterLineStyle(m_margin, L"Margin", L"MarginType");

    // One adapter per axis, so the same pair of source methods serves both MarginsXPosition and
    // MarginsYPosition.
    struct MarginPosition {
        ObjectSnapDS* source;
        bool x;
        QvoString Get() { return source->GetMarginsPosition(x); }
        void Set(const QvoString& id) { source->SetMarginsPosition(x, id); }
        // The identifier of the current choice is also the resource key of its tooltip text.
        QvoString ToolTip() { return Framework::Resources::GetString(Get()); }
    };
    for (const bool x : {true, false}) {
        auto holder = std::make_shared<MarginPosition>(MarginPosition{this, x});
        t._KeepAlive(holder);
        const QvoString name = x ? L"MarginsXPosition" : L"MarginsYPosition";
        RegisterStringAccessors(t, name, Binding::Getter<QvoString>::FromMember(holder.get(), &MarginPosition::Get),
                                Binding::Setter<QvoString>::FromMember(holder.get(), &MarginPosition::Set));
        RegisterStringAccessors(t, name + L"ToolTip",
                                Binding::Getter<QvoString>::FromMember(holder.get(), &MarginPosition::ToolTip));
    }

    RegisterIntAccessors(t, L"UseScreenTips", Binding::Getter<int>::FromMember(this, &Self::GetUseScreenTips),
                         Binding::Setter<int>::FromMember(this, &Self::SetUseScreenTips));
    registerBools(kGuideSwitches);
    // Reads as a constant 1. Set is never bound, since the property is registered as read-only,
    // but RegisterInt names &T::Set in either case and would not compile without it.
    struct Always {
        int Get() { return 1; }
        void Set(const int&) {}
    };
    RegisterInt(t, L"GenerateParallelGuidesVisible", std::make_shared<Always>(), false);
    RegisterDoubleAccessors(t, L"TickSpacing", Binding::Getter<double>::FromMember(this, &Self::GetTickSpacing),
                            Binding::Setter<double>::FromMember(this, &Self::SetTickSpacing));

    // The angle list.
    struct Angles {
        // Each write or command runs the editor first and then announces the names it returned, so
        // readers that respond find the new state.
        ObjectSnapDS* source;
        DynamicGuideAngleEditor& editor;
        WXmlNode GetSelected() { return editor.GetSelected(); }
        void SetSelected(const WXmlNode& node) { source->Announce(editor.SetSelected(node)); }
        WXmlNode GetChecked() { return editor.GetChecked(); }
        void SetChecked(const WXmlNode& node) { source->Announce(editor.SetChecked(node)); }
        WXmlNode GetAll() { return editor.GetAll(); }
        double GetAngle() { return editor.GetAngleToAdd(); }
        void SetAngle(const double& angle) { source->Announce(editor.SetAngleToAdd(angle)); }
        void TrackAngle(const double& angle) { source->Announce(editor.TrackAngleToAdd(angle)); }
        void Add() { source->Announce(editor.OnAddAngle()); }
        void Remove() { source->Announce(editor.OnRemoveAngle()); }
        void SelectAll() { source->Announce(editor.OnSelectAllAngle()); }
        void UnSelectAll() { source->Announce(editor.OnUnSelectAllAngle()); }
        void Rectify() { source->Announce(editor.OnRectifyList()); }
    };
    auto angles = std::make_shared<Angles>(Angles{this, m_angles});
    // This one adapter serves the angle lists, both angle properties and the five commands, all
    // bound to the raw pointer below; the table's share is what keeps it alive after this method
    // returns.
    t._KeepAlive(angles);
    Angles* a = angles.get();
    RegisterXmlNodeAccessors(t, L"AngleListCurSel", Binding::Getter<WXmlNode>::FromMember(a, &Angles::GetSelected),
                             Binding::Setter<WXmlNode>::FromMember(a, &Angles::SetSelected));
    RegisterXmlNodeAccessors(t, L"CheckedAngleList", Binding::Getter<WXmlNode>::FromMember(a, &Angles::GetChecked),
                             Binding::Setter<WXmlNode>::FromMember(a, &Angles::SetChecked));
    RegisterXmlNodeAccessors(t, L"AngleList", Binding::Getter<WXmlNode>::FromMember(a, &Angles::GetAll));
    RegisterListItemAccessors(t, L"GuidesAnglePreviewItem",
                              Binding::Getter<WCmnUI_ListItem>::FromMember(this, &Self::GetGuidesAnglePreviewItem));
    RegisterDoubleAccessors(t, L"GuideToAddAngle", Binding::Getter<double>::FromMember(a, &Angles::GetAngle),
                            Binding::Setter<double>::FromMember(a, &Angles::SetAngle));
    // Reads the same value as GuideToAddAngle; the two differ in the write, which goes to
    // TrackAngleToAdd here and to SetAngleToAdd there.
    RegisterDoubleAccessors(t, L"GuideToAddAngleTracking", Binding::Getter<double>::FromMember(a, &Angles::GetAngle),
                            Binding::Setter<double>::FromMember(a, &Angles::TrackAngle));

    RegisterLineStyle(m_dynamic, L"DynamicGuidesLine", L"DynamicGuidesLineType");

    RegisterCommand(t, L"OnAddAngle", a, &Angles::Add);
    RegisterCommand(t, L"OnRemoveAngle", a, &Angles::Remove);
    RegisterCommand(t, L"OnSelectAllAngle", a, &Angles::SelectAll);
    RegisterCommand(t, L"OnUnSelectAllAngle", a, &Angles::UnSelectAll);
    RegisterCommand(t, L"OnRectifyList", a, &Angles::Rectify);
}

// Derives the property names from the two texts: "Margin" with "MarginType" gives MarginType,
// MarginTypeList, MarginColorItem, MarginColorSpec, MarginColorImageList and MarginColorContext.
// The notices in the constructor spell out some of these names in full, so a renamed prefix must
// be changed in both places.
void ObjectSnapDS::RegisterLineStyle(LineStyle& style, const QvoString& prefix, const QvoString& typeName) {
    using namespace DataSourcePropertyTable;
    struct Accessors {
        ObjectSnapDS* source;
        LineStyle& style;
        WCmnUI_ListItem GetType() { return style.current; }
        void SetType(const WCmnUI_ListItem& item) { source->SetLineStyle(style, item); }
        // Makes a new item from the current colour at each read, so a colour change needs only the
        // announcement, with nothing cached to refresh.
        WXmlNode GetItem() { return NewSwatchItem(style.colour); }
        QvoUtils::Any GetColour() { return QvoUtils::Any(style.colour); }
        void SetColour(const QvoUtils::Any& value) { source->SetLineColour(style, value); }
        WCmnUI_List GetList() { return style.list; }
        Framework::ImageList GetSwatches() { return style.swatches; }
        IDataContext* GetPicker() { return style.picker ? style.picker->GetDataContext() : nullptr; }
    };
    auto holder = std::make_shared<Accessors>(Accessors{this, style});
    this->Table()._KeepAlive(holder);
    Accessors* a = holder.get();
    auto& t = this->Table();
    RegisterListItemAccessors(t, typeName, Binding::Getter<WCmnUI_ListItem>::FromMember(a, &Accessors::GetType),
                              Binding::Setter<WCmnUI_ListItem>::FromMember(a, &Accessors::SetType));
    RegisterXmlNodeAccessors(t, prefix + L"ColorItem", Binding::Getter<WXmlNode>::FromMember(a, &Accessors::GetItem));
    RegisterAnyAccessors(t, prefix + L"ColorSpec", Binding::Getter<QvoUtils::Any>::FromMember(a, &Accessors::GetColour),
                         Binding::Setter<QvoUtils::Any>::FromMember(a, &Accessors::SetColour));
    RegisterImageListAccessors(t, prefix + L"ColorImageList",
                               Binding::Getter<Framework::ImageList>::FromMember(a, &Accessors::GetSwatches));
    // The empty last argument is the setter: the picker's context can be read but not replaced.
    Binding::AddProperty<IDataContext*>(t, prefix + L"ColorContext",
                                        Binding::Getter<IDataContext*>::FromMember(a, &Accessors::GetPicker), {});
    RegisterListAccessors(t, typeName + L"List", Binding::Getter<WCmnUI_List>::FromMember(a, &Accessors::GetList));
}

// Each item's image is made with a fixed colour, so a new colour needs new items. The pattern
// itself travels in the item's data, from which SetLineStyle takes it back.
void ObjectSnapDS::RebuildList(LineStyle& style) {
    style.list.items.clear();
    const COLORREF colour = ColorToColorRef(style.colour);
    for (const Pattern pattern : Transient::UiLinePattern::StandardUiPatterns())
        style.list.items.push_back(
            {QvoString(std::to_wstring(pattern)), pattern, std::make_shared<GuideLineImage>(pattern, colour)});
    // Chosen by the stored preference, not by the previous current item, so a caller that changes
    // the pattern must store it before rebuilding.
    style.current = ItemWithData(style.list, style.pattern->GetValue());
}

void ObjectSnapDS::SetLineStyle(LineStyle& style, const WCmnUI_ListItem& item) {
    if (item == style.current) return;
    style.current = item;
    // Must come before RebuildList, which reads this preference to choose the current item; in the
    // other order the old pattern would be selected again.
    style.pattern->SetValue(static_cast<Pattern>(item.data));
    RebuildList(style);
    NotifyPropertyChanged(style.styleNotices);
}

void ObjectSnapDS::SetLineColour(LineStyle& style, const QvoUtils::Any& value) {
    const CLR_COLORSPEC* colour = QvoUtils::any_cast<CLR_COLORSPEC>(&value);
    // A value that holds another type gives a null pointer and is ignored. The test for an equal
    // colour also ends the round trip through the picker, which is why style.colour is assigned
    // before the picker is told.
    if (!colour || *colour == style.colour) return;
    style.colour = *colour;
    if (colorUI::IColorSelector* picker = style.picker ? style.picker->GetSelector() : nullptr) picker->SetColor(*colour);
    // The preference keeps the colour as RGB, which guides are drawn in.
    const CLR_COLORSPEC rgb = MakeRgbColorSpec(ColorToRgb(*colour));
    // style.colour keeps the specification as it was picked, while the preference keeps its RGB
    // form. Two specifications with the same RGB therefore leave the preference unwritten, yet the
    // list is still rebuilt and the change announced.
    if (!(style.colourPref->GetValue() == rgb)) style.colourPref->SetValue(rgb);
    RebuildList(style);
    NotifyPropertyChanged(style.colourNotices);
}

// Announces even when the section is the one already named, so a repeated request reaches the page
// too.
void ObjectSnapDS::ScrollTo(const QvoString& section) {
    m_section = section;
    NotifyPropertyChanged(L"ScrollTo");
}

void ObjectSnapDS::SetCollapseMode(const int& value) {
    const bool on = value != 0;
    // Tested against the copy taken at construction, which is also what the getter returns, and
    // not against the preference.
    if (on == m_collapse) return;
    m_collapse = on;
    Gravity::CollapsePropertySections.SetValue(on);
    NotifyPropertyChanged(L"CollapseMode");
}

// Alignment to group objects counts as available while edge or centre alignment is on; with both
// off this gives 0.
int ObjectSnapDS::GetAlignToGroupObjectsEnabled() {
    return Gravity::SnapEdgesToEdges.GetValue() || Gravity::SnapEdgesToCenter.GetValue() ? 1 : 0;
}

// For X with inside on and outside off, this gives the identifier of the second row of
// kMarginItems.
QvoString ObjectSnapDS::GetMarginsPosition(bool x) {
    if (x) return MarginPositionItem(true, Gravity::UseInsideMarginsX.GetValue(), Gravity::UseOutsideMarginsX.GetValue());
    return MarginPositionItem(false, Gravity::UseInsideMarginsY.GetValue(), Gravity::UseOutsideMarginsY.GetValue());
}

void ObjectSnapDS::SetMarginsPosition(bool x, const QvoString& id) {
    bool inside = false, outside = false;
    if (MarginPositionOf(x, id, inside, outside)) {
        (x ? Gravity::UseInsideMarginsX : Gravity::UseInsideMarginsY).SetValue(inside);
        (x ? Gravity::UseOutsideMarginsX : Gravity::UseOutsideMarginsY).SetValue(outside);
    }
    // Sent after both switches are written, so a reader does not meet half a change. It is also
    // sent for an unknown identifier, which writes nothing: readers then fetch the stored position
    // again.
    NotifyPropertyChanged(x ? L"MarginsXPosition,MarginsXPositionToolTip" : L"MarginsYPosition,MarginsYPositionToolTip");
}

// One property stands for two preferences and reads as 1 when either of them is on.
int ObjectSnapDS::GetUseScreenTips() {
    return AppPrefs::PrefDynamicGuideAngleTip.GetValue() || AppPrefs::PrefDynamicGuideDistanceTip.GetValue() ? 1 : 0;
}

void ObjectSnapDS::SetUseScreenTips(const int& value) {
    const bool on = value != 0;
    // Both must match before the write is skipped. With the angle tip on and the distance tip off
    // the property already reads 1, but writing 1 still goes on and turns the distance tip on.
    if (AppPrefs::PrefDynamicGuideAngleTip.GetValue() == on && AppPrefs::PrefDynamicGuideDistanceTip.GetValue() == on)
        return;
    AppPrefs::PrefDynamicGuideAngleTip.SetValue(on);
    AppPrefs::PrefDynamicGuideDistanceTip.SetValue(on);
    NotifyPropertyChanged(L"UseScreenTips");
}

double ObjectSnapDS::GetTickSpacing() { return AppPrefs::PrefTickSpacing.GetValue(); }

// Stores and announces each write, without comparing it with the current value.
void ObjectSnapDS::SetTickSpacing(const double& value) {
    AppPrefs::PrefTickSpacing.SetValue(value);
    NotifyPropertyChanged(L"TickSpacing");
}

// Without an application the item comes back with no image. Otherwise each read makes a new image
// from the selected entry and the application's list, so a change shows once
// GuidesAnglePreviewItem is announced and read again.
WCmnUI_ListItem ObjectSnapDS::GetGuidesAnglePreviewItem() {
    WCmnUI_ListItem item;
    WQZApp* app = WQZApp::Get();
    if (!app) return item;
    item.image = std::make_shared<DynamicGuidesPreviewImage>(m_angles.GetSelectedEntry(), app->GetDynamicGuideAngles());
    return item;
}
