/*
 * Backs the guideline docker: BuildTable publishes its properties and commands by name, and bound
 * controls read and write them through the methods here. The spins and the kind live in members,
 * positions counted from the ruler origin and the angle in degrees, until adding or modifying
 * turns them into a logged change. Document events come back through RefreshFromSelection, which
 * rereads the selected guideline. A pick in the list is applied later from a timer, with m_busy
 * set so that the selection change it causes is not followed. Colour and pattern are cached and
 * recomputed when marked dirty.
 */
#include "snapping/Guidelines/GuidelineSource.h"
#include "Math/Rounding.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <numbers>
#include <tuple>

#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/Registrations/DataContextNames.h"
#include "AppFrameWork/Rulers/DocumentRulerOrigin.h"
#include "AppFunctionalCore/PickDisplay/RotationCentre.h"
#include "Binding/DataSourceFactory.h"
#include "Binding/PropertyDelegates.h"
#include "CommonUtil/Units.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/Guidelines.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TypedLoggers.h"
#include "Framework/Events/EventBroadcaster.h"
#include "ResourceLib/Resources.h"
#include "TransientDraw/PenStyle.h"
#include "Win32/Guid.h"
#include "Win32/Timers.h"
#include "datasources/DataSourcePropertyTable.h"
#include "datasources/ListItems.h"
#include "snapping/Guidelines/GuidelineCommands.h"
#include "snapping/Guidelines/TextFormat.h"
#include "snapping/PointOnLine.h"
#include "snapping/SwatchItems.h"
#include "ToolBase/EditCommands.h"

namespace {

DataSourceFactory<GuidelineDS> s_guidelineDSFactory(DataContextNames::Frame);

// Resource ids, looked up at the time of use. The first three name the kinds; ItemText fills the
// three formats with positions, units and the angle.
constexpr const wchar_t* kHorizontalText = L"45eddb39-146e-4e4a-8077-d8ae99a469a9";
constexpr const wchar_t* kVerticalText = L"57252d99-abc1-43a0-983d-b967a84c9bf9";
constexpr const wchar_t* kSlantedText = L"bbe41677-fa3d-424b-b96e-9ac909d96fef";
constexpr const wchar_t* kHorizontalFormat = L"ab7e3ea0-178d-41d3-ad74-c71466c6f9c5";
constexpr const wchar_t* kVerticalFormat = L"e6c05b07-9b6f-41c9-8f12-f590e00fdc91";
constexpr const wchar_t* kSlantedFormat = L"bef65490-0173-4ca8-910d-911717018886";

constexpr std::int64_t kMillionths = 1000000;
// The pattern the docker shows while no document is open.
constexpr int kNoDocumentPattern = Transient::CPenStyle::kSmallDashed;

// The names in these notices must match the ones registered in BuildTable, or the bound controls
// are not told to read again.
constexpr const wchar_t* kCurSelNotices =
    L"LinePattern,LineColorSpec,LineColorItem,LinePatternList,GuidelineCurSel,LockGuidelines,XSpin,XSpinEnable,YSpin,"
    L"YSpinEnable,AngleSpin,AngleSpinEnable,GuidelineTypeSelected,GuidelineTypesAmbiguous";
constexpr const wchar_t* kKindNotices =
    L"GuidelineTypes,GuidelineTypeSelected,XSpin,YSpin,AngleSpin,AngleSpinEnable,XSpinEnable,YSpinEnable";

// The one-shot timers of the live data sources, by timer id.
std::map<UINT_PTR, GuidelineDS*>& Timers() {
    // A timer callback receives only the timer's id, so this map is the way back to the object.
    // The pointers are not owned; StopTimer takes an entry out again.
    static std::map<UINT_PTR, GuidelineDS*> timers;
    return timers;
}

void OnTimer(HWND, UINT, UINT_PTR id, DWORD) {
    // A timer message already queued when its timer is killed can still arrive, so an id that is
    // no longer in the map is ignored.
    const auto found = Timers().find(id);
    if (found != Timers().end()) found->second->ApplyListSelection();
}

QvoString KindText(GuidelineKind kind) {
    return Framework::Resources::GetString(kind == kGuidelineHorizontal ? kHorizontalText
                                           : kind == kGuidelineVertical ? kVerticalText
                                                                        : kSlantedText);
}

// 2.5 becomes 3 and -2.5 becomes -3, so positions on both sides of the ruler origin round alike.
std::int64_t RoundHalfAway(double v) { return static_cast<std::int64_t>(v >= 0 ? std::floor(v + 0.5) : std::ceil(v - 0.5)); }
// Drops the fraction towards zero, so -2.7 becomes -2, and clamps first because casting a double
// outside the int32 range is undefined.
std::int32_t ToInt32(double v) {
    return static_cast<std::int32_t>(std::clamp(std::trunc(v), -2147483648.0, 2147483647.0));
}

CDrawModel* ModelOf(WQZDoc* document) { return document ? document->GetDrawModel() : nullptr; }

WNodeHandle FirstSelectedGuideline(const CDrawModel& model) {
    for (const WNodeHandle& node : model.GetSelection())
        if (IsGuidelineNode(model, node)) return node;
    return WNodeHandle();
}

}  // namespace

// perDegree is the unit of the angle: 1 for whole degrees, a million for millionths. The test for
// 180 must come first, since its multiples are multiples of 90 too. 270 degrees leaves 90 after
// the first test and 0 after the second, so it is vertical; 0, 180 and -180 are horizontal and 45
// is slanted.
GuidelineKind GuidelineKindOfAngle(std::int64_t angle, std::int64_t perDegree) {
    if (angle % (180 * perDegree) == 0) return kGuidelineHorizontal;
    return angle % (90 * perDegree) == 0 ? kGuidelineVertical : kGuidelineSlanted;
}

// Reads the index attribute strictly: nothing but digits after an optional minus. Empty, malformed
// or overlong text gives -1, which ApplyListSelection rejects as being outside the list. The limit
// of ten characters keeps the running value far from overflowing a long long.
int GuidelineItemIndex(const WXmlNode& item) {
    const std::wstring text = item.GetAttribute(L"index").wstr();
    if (text.empty() || text.size() > 10) return -1;
    size_t start = text[0] == L'-' ? 1 : 0;
    if (start == text.size()) return -1;
    long long value = 0;
    for (size_t i = start; i < text.size(); ++i) {
        if (text[i] < L'0' || text[i] > L'9') return -1;
        value = value * 10 + (text[i] - L'0');
    }
    if (start) value = -value;
    // Ten digits can still exceed an int, 9999999999 for example.
    return value < -2147483648LL || value > 2147483647LL ? -1 : static_cast<int>(value);
}

GuidelineDS::GuidelineDS() : AppEventListener(true) {
    m_xml.LoadFromText(L"<GuidelineDS/>");
    m_items = m_xml.GetRootElement().AppendChild(L"container");
    m_selection = m_xml.GetRootElement().AppendChild(L"selectedGuidelines");
    for (GuidelineKind kind : {kGuidelineHorizontal, kGuidelineVertical, kGuidelineSlanted})
        m_kinds.items.push_back({KindText(kind), kind});
    m_style.colour = MakeRgbColorSpec(kDefaultGuidelineColor);
    // The callback asks for the colour whenever the list needs it, so the swatches follow the
    // cached style. It captures this object, which therefore has to be alive when the list calls
    // it.
    m_swatches = std::make_shared<SwatchImageList>([this] { return Style().colour; });
    AddPostConstructCallback([this] {
        BuildTable();
        if (colorUI::IColorSelector* picker = m_picker.GetSelector()) {
            // The colour is set before the handler is connected, so this first value does not come
            // back as a user's choice through SetLineColorSpec.
            picker->SetColor(Style().colour);
            m_picker.Connect([this](colorUI::IColorSelector& picked, colorUI::Property property) {
                if (property == colorUI::Property::Color) SetLineColorSpec(QvoUtils::Any(picked.GetColor()));
            });
        }
    });
}

// Also takes this object out of the timer map, where OnTimer would otherwise find a dangling
// pointer.
GuidelineDS::~GuidelineDS() { StopTimer(); }

// The names registered here are what the user interface binds to and what the notice strings
// repeat, so a rename has to be made in all these places. Properties registered without a setter
// are read-only to the bound controls.
void GuidelineDS::BuildTable() {
    using namespace DataSourcePropertyTable;
    using Self = GuidelineDS;
    auto& t = Table();
    RegisterIntAccessors(t, L"ShowGuidelines", Binding::Getter<int>::FromMember(this, &Self::GetShowGuidelines),
                         Binding::Setter<int>::FromMember(this, &Self::SetShowGuidelinesPref));
    RegisterListItemAccessors(t, L"LinePattern", Binding::Getter<WCmnUI_ListItem>::FromMember(this, &Self::GetLinePattern),
                              Binding::Setter<WCmnUI_ListItem>::FromMember(this, &Self::SetLinePattern));
    RegisterXmlNodeAccessors(t, L"LineColorItem", Binding::Getter<WXmlNode>::FromMember(this, &Self::GetLineColorItem));
    AddAnyProperty(t, this, L"LineColorSpec", &Self::GetLineColorSpec, &Self::SetLineColorSpec);
    RegisterImageListAccessors(t, L"LineColorImageList",
                               Binding::Getter<Framework::ImageList>::FromMember(this, &Self::GetLineColorImageList));
    Binding::AddProperty<IDataContext*>(t, L"LineColorContext",
                                        Binding::Getter<IDataContext*>::FromMember(this, &Self::GetLineColorContext), {});
    RegisterListAccessors(t, L"LinePatternList", Binding::Getter<WCmnUI_List>::FromMember(this, &Self::GetLinePatternList));
    RegisterXmlNodeAccessors(t, L"GuidelineCurSel", Binding::Getter<WXmlNode>::FromMember(this, &Self::GetGuidelineCurSel),
                             Binding::Setter<WXmlNode>::FromMember(this, &Self::SetGuidelineCurSel));
    RegisterXmlNodeAccessors(t, L"GuidelineItems", Binding::Getter<WXmlNode>::FromMember(this, &Self::GetGuidelineItems));
    RegisterCommand(t, L"OnDeleteGuideline", this, &Self::OnDeleteGuideline);
    RegisterIntAccessors(t, L"LockGuidelines", Binding::Getter<int>::FromMember(this, &Self::GetLockGuidelines),
                         Binding::Setter<int>::FromMember(this, &Self::SetLockGuidelines));
    RegisterListAccessors(t, L"GuidelineTypes", Binding::Getter<WCmnUI_List>::FromMember(this, &Self::GetGuidelineTypes));
    RegisterListItemAccessors(t, L"GuidelineTypeSelected",
                              Binding::Getter<WCmnUI_ListItem>::FromMember(this, &Self::GetGuidelineTypeSelected),
                              Binding::Setter<WCmnUI_ListItem>::FromMember(this, &Self::SetGuidelineTypeSelected));
    AddIntGetter(t, this, L"GuidelineTypesAmbiguous", &Self::GetGuidelineTypesAmbiguous);
    RegisterCommand(t, L"OnAddGuideline", this, &Self::OnAddGuideline);
    AddIntGetter(t, this, L"AddGuidelineEnable", &Self::GetAddGuidelineEnable);
    RegisterCommand(t, L"OnModifyGuideline", this, &Self::OnModifyGuideline);
    RegisterDoubleAccessors(t, L"XSpin", Binding::Getter<double>::FromMember(this, &Self::GetXSpin),
                            Binding::Setter<double>::FromMember(this, &Self::SetXSpin));
    AddIntGetter(t, this, L"XSpinEnable", &Self::GetXSpinEnable);
    RegisterCommand(t, L"OnXSpinCommit", this, &Self::OnNothing);
    RegisterDoubleAccessors(t, L"YSpin", Binding::Getter<double>::FromMember(this, &Self::GetYSpin),
                            Binding::Setter<double>::FromMember(this, &Self::SetYSpin));
    AddIntGetter(t, this, L"YSpinEnable", &Self::GetYSpinEnable);
    RegisterCommand(t, L"OnYSpinCommit", this, &Self::OnNothing);
    RegisterDoubleAccessors(t, L"AngleSpin", Binding::Getter<double>::FromMember(this, &Self::GetAngleSpin),
                            Binding::Setter<double>::FromMember(this, &Self::SetAngleSpin));
    AddIntGetter(t, this, L"AngleSpinEnable", &Self::GetAngleSpinEnable);
    RegisterCommand(t, L"OnEnterAngle", this, &Self::OnEnterAngle);
}

void GuidelineDS::InitEventMap() {
    using Self = GuidelineDS;
    // GuidelineChange is handled even while a list pick is being applied; SelectionChange is the
    // one that m_busy suppresses.
    EventRegister0<Self>::Create(*this, L"GuidelineChange", this, &Self::OnGuidelineChange);
    EventRegister0<Self>::Create(*this, L"SelectionChange", this, &Self::OnSelectionChange);
    EventRegister0<Self>::Create(*this, L"UpdateRulers", this, &Self::OnUpdateRulers);
    EventRegister0<Self>::Create(*this, L"CloseDocument", this, &Self::OnCloseDocument);
}

WQZDoc* GuidelineDS::Document() const { return GetActiveDocument(); }

// One locked object anywhere in the selection makes this false, even when it is not a guideline.
// The docker then neither reads its spins from the selection nor writes a pattern to it.
bool GuidelineDS::EditableGuidelinesSelected() const {
    WQZDoc* document = Document();
    WSelectionInfo* info = document ? document->GetSelectionInfo() : nullptr;
    return info && info->AnyGuidelinesSelected() && !info->AnyLockedObjectsSelected();
}

// ---- show, lock, delete ----

int GuidelineDS::GetShowGuidelines() {
    WQZDoc* document = Document();
    return document && document->GetGuidelinesVisible() ? 1 : 0;
}

void GuidelineDS::SetShowGuidelinesPref(const int& value) {
    WQZDoc* document = Document();
    // Setting the state the document already has ends here, without touching the layer or sending
    // a notice.
    if (!document || document->GetGuidelinesVisible() == (value != 0)) return;
    document->ShowGuideLayer(value != 0);
    NotifyPropertyChanged(L"ShowGuidelines");
}

void GuidelineDS::OnDeleteGuideline() {
    // The standard delete is given the document's selection as a whole; nothing here narrows it
    // down to guidelines.
    if (WQZDoc* document = Document(); document && document->GetDrawModel()->GetSelectionCount() > 0)
        SMDelStandardResponse(document, 0);
    NotifyPropertyChanged(L"*");
}

int GuidelineDS::GetLockGuidelines() {
    const CDrawModel* model = ModelOf(Document());
    if (!model) return 0;
    // One locked guideline is enough to report the selection as locked. Only the node's own flag
    // is looked at, not that of its layer.
    for (const WNodeHandle& node : model->GetSelection())
        if (IsGuidelineNode(*model, node) && (model->GetData(node)->flags & NODE_LOCKED)) return 1;
    return 0;
}

// Works on the document's current selection. The notice goes out even when there is no document,
// so that a bound control can return to the real state.
void GuidelineDS::SetLockGuidelines(const int& value) {
    if (WQZDoc* document = Document()) {
        if (value) LogLockSelectionTransaction(document);
        else LogObjectUnlockTransaction(document, {});
    }
    NotifyPropertyChanged(L"*");
}

// ---- kinds and spins ----

WCmnUI_List GuidelineDS::GetGuidelineTypes() { return m_kinds; }
WCmnUI_ListItem GuidelineDS::GetGuidelineTypeSelected() { return ItemWithData(m_kinds, m_kind); }

void GuidelineDS::SetGuidelineTypeSelected(const WCmnUI_ListItem& item) {
    // A value that is not among the kinds is ignored, and the notice then lets the control read
    // the old kind again. The angle stays as it was, so DeriveKindFromAngle does not override this
    // choice unless the angle has changed since it was last matched.
    if (item.data != m_kind && HasItemWithData(m_kinds, item.data)) m_kind = item.data;
    NotifyPropertyChanged(kKindNotices);
}

int GuidelineDS::GetGuidelineTypesAmbiguous() { return Style().patternsDiffer ? 1 : 0; }
int GuidelineDS::GetAddGuidelineEnable() { return Document() ? 1 : 0; }
// A horizontal guideline is placed by its y alone and a vertical one by its x alone, so the other
// spin is disabled.
int GuidelineDS::GetXSpinEnable() { return Document() && m_kind != kGuidelineHorizontal ? 1 : 0; }
int GuidelineDS::GetYSpinEnable() { return Document() && m_kind != kGuidelineVertical ? 1 : 0; }

// Looks at the first selected object only: with another object ahead of a guideline in the
// selection the spin stays disabled, although OnModifyGuideline would find that guideline.
int GuidelineDS::GetAngleSpinEnable() {
    const CDrawModel* model = ModelOf(Document());
    return model && IsGuidelineNode(*model, model->GetFirstSelected()) ? 1 : 0;
}

void GuidelineDS::OnEnterAngle() {
    // Once a modification has matched the kind to the angle the two values are equal, so
    // confirming the same angle again does nothing.
    if (m_angle != m_derivedAngle) OnModifyGuideline();
}

// Shows the centre of a rectangle, given as x, y, x, y in document units, in the position spins.
// It returns 1 when it did so, and 0 when the flag is 0 or the first selected object is not a
// guideline.
int GuidelineDS::UpdatePositionSpins(const int (&rect)[4], int flag) {
    WQZDoc* document = Document();
    const CDrawModel* model = ModelOf(document);
    if (flag == 0 || !model || !IsGuidelineNode(*model, model->GetFirstSelected())) return 0;
    const DocumentPoint o = QZRulers::GetRulerOrigin(document);
    // The sum is made in 64 bits because two large coordinates can overflow an int. The halving
    // drops the fraction: 101 and 204 give 152 before the origin is subtracted.
    m_x = (static_cast<std::int64_t>(rect[0]) + rect[2]) / 2 - o.x;
    m_y = (static_cast<std::int64_t>(rect[1]) + rect[3]) / 2 - o.y;
    NotifyPropertyChanged(L"XSpin,YSpin");
    return 1;
}

// m_derivedAngle holds the angle the kind was last matched to, so the kind changes here only after
// the angle did. The angle is rounded to whole degrees first: 89.6 counts as 90 and makes the
// guideline vertical, while 89.4 leaves it slanted.
void GuidelineDS::DeriveKindFromAngle() {
    if (m_angle == m_derivedAngle) return;
    m_derivedAngle = m_angle;
    m_kind = GuidelineKindOfAngle(RoundHalfAway(m_angle), 1);
}

// ---- adding, moving and turning ----

void GuidelineDS::OnAddGuideline() {
    if (WQZDoc* document = Document()) {
        // Has to come before the description is filled, because a newly typed angle can change the
        // kind that decides which fields are used.
        DeriveKindFromAngle();
        Settings::GUIDELINE description;
        // Both points are the same: AddGuidelineFromDescription takes the direction from the angle
        // and works out a second point itself.
        description.x1 = description.x2 = ToInt32(m_x);
        description.y1 = description.y2 = ToInt32(m_y);
        // The y position suits a horizontal guideline and is replaced by x for a vertical one. A
        // horizontal guideline needs no angle here, since the receiver takes 0 for that kind.
        description.position = static_cast<std::int32_t>(RoundHalfAway(m_y));
        description.unit = document->GetDocPrefs().GetUnit();
        description.kind = m_kind;
        if (m_kind == kGuidelineVertical) {
            // A vertical guideline lies at a vertical angle whatever the spin says.
            const std::int32_t angle = Math::RoundToMillionths(m_angle);
            description.angle = GUIGetGuidelineType(angle) == GUIDELINE_VERTICAL ? angle : 90000000;
            description.position = static_cast<std::int32_t>(RoundHalfAway(m_x));
        } else if (m_kind == kGuidelineSlanted) {
            description.angle = Math::RoundToMillionths(m_angle);
        }
        AddGuidelineFromDescription(document, description);
    }
    NotifyPropertyChanged(L"GuidelineTypes,XSpin,YSpin,AngleSpin,AngleSpinEnable,XSpinEnable,YSpinEnable");
}

void GuidelineDS::OnModifyGuideline() {
    WQZDoc* document = Document();
    CDrawModel* model = ModelOf(document);
    // The turn and the shift are worked out from the first selected guideline, but the transaction
    // is logged for the whole selection. The steps depend on each other: the line is first turned
    // about its centre, and the shift is then measured from the turned line.
    if (model && model->GetSelectionCount() > 0) {
        DeriveKindFromAngle();
        const WNodeHandle g = FirstSelectedGuideline(*model);
        const std::optional<GUIDEENTRY> e = GetGuideEntry(*model, g);
        // Without a guideline in the selection there is nothing to place.
        if (e) {
            const Math::Point a{double(e->first.x), double(e->first.y)}, b{double(e->second.x), double(e->second.y)};
            // The midpoint is summed in 64 bits, as two int32 coordinates can overflow when added.
            GuidePoint c{static_cast<std::int32_t>((std::int64_t(e->first.x) + e->second.x) / 2),
                         static_cast<std::int32_t>((std::int64_t(e->first.y) + e->second.y) / 2)};
            // A centre the user gave the guideline turns it there.
            if (const auto own = StoredRotationCentre(*model, g))
                c = {static_cast<std::int32_t>(std::lround(own->x)), static_cast<std::int32_t>(std::lround(own->y))};
            // Horizontal and vertical use their exact angles, so a spin value that was merely
            // rounded to such a kind does not leave the line slightly off the axis.
            const double theta = m_kind == kGuidelineHorizontal ? 0 : m_kind == kGuidelineVertical ? 90 : m_angle;
            // delta is the turn still needed, in radians; the entry's angle is in millionths of a
            // degree. Making a guideline at 30 degrees vertical gives 60 degrees, about 1.047. The
            // rotation matrix takes degrees, so it is converted back there, while the transaction
            // gets radians.
            const double delta = theta * std::numbers::pi / 180 - e->angle * std::numbers::pi / 180000000;
            const MATRIX m = MATRIX::Rotation(delta * 180 / std::numbers::pi, c.x, c.y);
            const Math::Point r1 = m.Apply(a), r2 = m.Apply(b);
            const DocumentPoint o = QZRulers::GetRulerOrigin(document);
            const Math::Point target{o.x + m_x, o.y + m_y};
            // Moving a line along itself changes nothing, so the shift runs from the target's foot
            // on the line to the target. A horizontal guideline at y 100 with a target of (50,
            // 130) has its foot at (50, 100) and moves by (0, 30).
            const Math::Point p = PointOnLine(r1, r2, target).foot;
            GuidelineTransformValues values{target - p, c, delta};
            LogTypedTransaction(document, TransactionKind::kGuidelineModify, 0, TransactionIid::kGuidelineModify,
                                values, 0, model->GetSelection());
        }
    }
    NotifyPropertyChanged(L"*");
}

// ---- the list ----

QvoString GuidelineDS::ItemText(const WQZDoc& document, std::int32_t angle, double x1, double y1, double x2,
                                double y2) const {
    const CDocPrefs& prefs = document.GetDocPrefs();
    const DocumentPoint o = QZRulers::GetRulerOrigin(&document);
    const int hUnit = prefs.GetUnit(), vUnit = prefs.GetVerticalUnit();
    const GuidelineKind kind = GuidelineKindOfAngle(angle, kMillionths);
    if (kind == kGuidelineSlanted) {
        // A slanted line is listed by its first point after clipping to the page, because its
        // stored points can lie outside it. The second point is needed for this clipping only.
        Math::Point a{x1, y1}, b{x2, y2};
        GUIClipPointsToPageSize(*document.GetDrawModel(), a, b);
        x1 = a.x, y1 = a.y;
    }
    const QvoString x = UNITConvToUnitAndString(x1 - o.x, hUnit, prefs.GetResolutionX(), 3);
    const QvoString y = UNITConvToUnitAndString(y1 - o.y, vUnit, prefs.GetResolutionY(), 3);
    const QvoString hName = UNITGetUnitAsString(hUnit, 4), vName = UNITGetUnitAsString(vUnit, 4);
    using Framework::Resources::GetString;
    if (kind == kGuidelineHorizontal) return FormatWithTexts(GetString(kHorizontalFormat), {y, vName});
    if (kind == kGuidelineVertical) return FormatWithTexts(GetString(kVerticalFormat), {x, hName});
    const QvoString degrees = UNITConvToUnitAndString(angle / 1e6, UNIT_DEGREES, 0, 3);
    return FormatWithTexts(GetString(kSlantedFormat), {x, hName, y, vName, degrees});
}

WXmlNode GuidelineDS::GetGuidelineItems() {
    // A listener that reads the list again when told that everything changed
    // gets the list just built, not another rebuild and notice.
    if (m_rebuilding) return m_items;
    // Clears the flag on each way out, the early return without a document and exceptions
    // included; left set, it would freeze the list.
    struct Rebuilding {
        bool& flag;
        explicit Rebuilding(bool& f) : flag(f) { flag = true; }
        ~Rebuilding() { flag = false; }
    } rebuilding(m_rebuilding);
    WXmlNode root = m_xml.GetRootElement();
    // The old elements leave the tree before new ones are added, so the root does not gather a
    // second list with each rebuild. The selection is rebuilt with the items because it holds
    // copies of them.
    root.RemoveChild(m_items);
    root.RemoveChild(m_selection);
    m_items = root.AppendChild(L"container");
    m_selection = root.AppendChild(L"selectedGuidelines");
    WQZDoc* document = Document();
    if (!document) {
        NotifyPropertyChanged(L"*");
        return m_items;
    }
    std::map<int, WXmlNode> kinds;
    // The three groups are made up front, so a kind without guidelines still appears, as an empty
    // group.
    for (GuidelineKind kind : {kGuidelineHorizontal, kGuidelineVertical, kGuidelineSlanted}) {
        WXmlNode element = m_items.AppendChild(L"itemData");
        element.SetAttribute(L"text", KindText(kind));
        kinds[kind] = element.AppendChild(L"container");
    }
    const CDrawModel& model = *document->GetDrawModel();
    struct Entry {
        WNodeHandle node;
        GUIDEENTRY entry;
        int index;
    };
    std::vector<Entry> entries;
    // The index follows the order of GetAllGuidelines and is fixed before sorting, because
    // ApplyListSelection uses it to look up nodes in that function's result. Changing the order in
    // one place breaks the other.
    for (const WNodeHandle& node : GetAllGuidelines(model))
        if (const std::optional<GUIDEENTRY> e = GetGuideEntry(model, node))
            entries.push_back({node, *e, static_cast<int>(entries.size())});
    // Sorts horizontal guidelines by y, vertical ones by x, and slanted ones by angle and then
    // first point. Horizontals at y 300 and y 100 are thus listed with 100 first. The index comes
    // last so that coinciding guidelines keep a fixed order, which std::sort alone does not
    // promise.
    auto key = [&](const Entry& e) {
        const GUIDELINE_TYPE type = GUIGetGuidelineType(e.entry.angle);
        const std::int32_t first = type == GUIDELINE_HORIZONTAL ? e.entry.first.y
                                   : type == GUIDELINE_VERTICAL ? e.entry.first.x
                                                                : e.entry.angle;
        const std::int32_t second = type == GUIDELINE_SLANTED ? e.entry.first.x : 0;
        const std::int32_t third = type == GUIDELINE_SLANTED ? e.entry.first.y : 0;
        return std::make_tuple(int(type), first, second, third, e.index);
    };
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) { return key(a) < key(b); });
    for (const Entry& e : entries) {
        const GuidelineKind kind = GuidelineKindOfAngle(e.entry.angle, kMillionths);
        WXmlNode item = kinds[kind].AppendChild(L"itemData");
        item.SetAttribute(L"guid", NewGuidText());
        item.SetAttribute(L"text", ItemText(*document, e.entry.angle, e.entry.first.x, e.entry.first.y, e.entry.second.x,
                                            e.entry.second.y));
        item.SetAttribute(L"index", QvoString(std::to_wstring(e.index)));
        item.SetAttribute(L"type", KindText(kind));
        // The selection gets a copy, since the item itself stays in its group. It is made after
        // the attributes are set, so the copy carries the index and type that ApplyListSelection
        // reads.
        if (model.IsSelected(e.node)) m_selection.AppendCopy(item);
    }
    NotifyPropertyChanged(L"*");
    return m_items;
}

WXmlNode GuidelineDS::GetGuidelineCurSel() { return m_selection; }

void GuidelineDS::SetGuidelineCurSel(const WXmlNode& node) {
    // The pick is only remembered here and applied when the timer fires. Restarting the timer lets
    // several quick changes end in one selection, the last. While busy, a value written back by a
    // control is ignored.
    if (!m_busy && node != m_selection) {
        m_selection = node;
        StopTimer();
        StartTimer();
    }
    NotifyPropertyChanged(kCurSelNotices);
}

void GuidelineDS::StartTimer() {
    // Expects no timer to be running: another one would overwrite m_timer and leave the old id in
    // the map. A timer that could not be made gets no entry.
    m_timer = QvoWin32::SetPreciseTimer(1, &OnTimer);
    if (m_timer) Timers()[m_timer] = this;
}

// May be called at any time, also when no timer is running. Windows timers repeat until killed, so
// this call at the start of ApplyListSelection is what makes them one-shot.
void GuidelineDS::StopTimer() {
    if (!m_timer) return;
    KillTimer(nullptr, m_timer);
    Timers().erase(m_timer);
    m_timer = 0;
}

// Carries the pick in the docker's list over to the document's selection, then brings the spins
// and the kind in line with it. Without a valid selection element, a document or the application
// nothing is selected and only the closing notice goes out.
void GuidelineDS::ApplyListSelection() {
    StopTimer();
    WQZDoc* document = Document();
    WQZApp* app = WQZApp::Get();
    if (m_selection.IsValid() && document && app) {
        // The flag and the disabled event belong together and are both undone further down. There
        // is no return in between, and one added there would leave the docker deaf to selection
        // changes.
        m_busy = true;
        app->DisableSelectionChangeEvent();
        CDrawModel& model = *document->GetDrawModel();
        WSelectionInfo* info = document->GetSelectionInfo();
        // Both answers describe the selection from before the pick, so they have to be read ahead
        // of DeselectAll.
        const bool anyGuidelines = info && info->AnyGuidelinesSelected();
        const bool anyLocked = info && info->AnyLockedObjectsSelected();
        model.DeselectAll();
        const std::vector<WNodeHandle> all = GetAllGuidelines(model);
        const std::vector<WXmlNode> children = m_selection.GetChildren(L"itemData");
        // The cast turns -1 into the largest unsigned value, so a single comparison rejects
        // unreadable indices as well as those past the end, for instance after guidelines were
        // deleted.
        auto inList = [&](int index) { return static_cast<unsigned>(index) < all.size(); };
        std::vector<WNodeHandle> chosen;
        // Without itemData children the element is itself the one item picked, and it carries its
        // own index.
        if (children.empty()) {
            if (const int index = GuidelineItemIndex(m_selection); inList(index)) chosen.push_back(all[index]);
        } else {
            // Keeps locked and unlocked guidelines from being selected together. If the earlier
            // selection held an unlocked guideline and items 0, unlocked, and 3, locked, are
            // picked, 3 is left out and the notice makes the list read again. A lone item is taken
            // whatever its state when no guideline was selected before.
            const bool mixed = anyGuidelines || children.size() > 1;
            bool skipped = false;
            for (const WXmlNode& child : children) {
                const int index = GuidelineItemIndex(child);
                if (!inList(index)) continue;
                const bool locked = (model.GetData(all[index])->flags & NODE_LOCKED) != 0;
                if (mixed && locked != anyLocked) {
                    skipped = true;
                    continue;
                }
                chosen.push_back(all[index]);
            }
            if (skipped) NotifyPropertyChanged(L"GuidelineCurSel,GuidelineItems");
        }
        model.SelectMany(chosen);
        app->EnableSelectionChangeEvent(true);
        app->RefreshLensDocker();
        // The selection change this made is not followed while busy: the
        // spins and the kind show the guideline picked, as when it is
        // picked on the canvas, so that a move does not also turn it.
        if (EditableGuidelinesSelected()) {
            m_derivedAngle = m_angle;
            ReadFirstSelectedGuideline();
        }
        if (children.empty()) {
            // A single pick also sets the kind from its type text, which KindText supplied for the
            // item and for the kinds alike. This covers a locked guideline, for which the block
            // above does not run.
            const QvoString type = m_selection.GetAttribute(L"type");
            if (!type.empty())
                for (const WCmnUI_ListItem& item : m_kinds.items)
                    if (item.text == type) m_kind = item.data;
            NotifyPropertyChanged(L"GuidelineTypeSelected");
        }
        m_busy = false;
    }
    NotifyPropertyChanged(L"GuidelineTypeSelected,GuidelineTypes,XSpin,YSpin,AngleSpin");
}

// ---- following the document ----

void GuidelineDS::OnGuidelineChange() {
    // Marked before the notice, because listeners may read the style during it and would otherwise
    // get the old cache.
    m_style.dirty = true;
    NotifyPropertyChanged(L"ShowGuidelines,LinePattern,LinePatternList,LineColorSpec,LineColorItem,GuidelineTypesAmbiguous");
    RefreshFromSelection();
}

void GuidelineDS::OnSelectionChange() {
    if (m_busy) return;
    m_style.dirty = true;
    RefreshFromSelection();
}

// The listed positions are counted from the ruler origin, so a moved origin makes their texts out
// of date.
void GuidelineDS::OnUpdateRulers() { NotifyPropertyChanged(L"GuidelineItems"); }

void GuidelineDS::OnCloseDocument() {
    // The two angles are reset together, so that the kind set next is not derived again from the
    // angle.
    m_x = m_y = m_angle = m_derivedAngle = 0;
    m_kind = kGuidelineHorizontal;
    NotifyPropertyChanged(L"*");
}

void GuidelineDS::RefreshFromSelection() {
    // When nothing editable is selected the spins keep their last values, which can then serve for
    // adding a guideline.
    if (EditableGuidelinesSelected()) {
        m_derivedAngle = m_angle;
        ReadFirstSelectedGuideline();
    }
    NotifyPropertyChanged(L"*");
}

void GuidelineDS::ReadFirstSelectedGuideline() {
    WQZDoc* document = Document();
    const CDrawModel* model = ModelOf(document);
    if (!model) return;
    const std::optional<GUIDEENTRY> e = GetGuideEntry(*model, FirstSelectedGuideline(*model));
    if (!e) return;
    const DocumentPoint o = QZRulers::GetRulerOrigin(document);
    Math::Point a{double(e->first.x), double(e->first.y)}, b{double(e->second.x), double(e->second.y)};
    Math::Point q = (a + b) * 0.5;
    // An axis guideline shows the middle of its points, so (0, 100) and (200, 100) give (100,
    // 100). A slanted one shows its first point on the page, the same point ItemText lists, and
    // falls back to the middle when the clipping reports failure.
    if (e->angle % 90000000 != 0 && GUIClipPointsToPageSize(*model, a, b)) q = a;
    m_x = q.x - o.x;
    m_y = q.y - o.y;
    switch (GUIGetGuidelineType(e->angle)) {
    case GUIDELINE_HORIZONTAL: m_kind = kGuidelineHorizontal, m_angle = e->angle / 1e6; break;
    case GUIDELINE_VERTICAL: m_kind = kGuidelineVertical, m_angle = e->angle / 1e6; break;
    case GUIDELINE_SLANTED: {
        // fmod keeps the sign, so negative angles need a full turn added: -30 becomes 330, and 400
        // becomes 40.
        double degrees = std::fmod(e->angle / 1e6, 360.0);
        if (degrees < 0) degrees += 360.0;
        m_kind = kGuidelineSlanted, m_angle = degrees;
        break;
    }
    }
}

// ---- line style ----

const GuidelineDS::LineStyle& GuidelineDS::Style() {
    if (m_style.dirty) {
        // Cleared before the work, so that a call to Style() made during it would return the cache
        // instead of starting over.
        m_style.dirty = false;
        RecomputeLineStyle();
    }
    return m_style;
}

// Works in two layers: the defaults of the guides layer come first, then the patterns of the
// selected guidelines replace the default one. The colour is taken from the document's default
// only.
void GuidelineDS::RecomputeLineStyle() {
    WQZDoc* document = Document();
    if (!document) {
        m_style.colour = MakeRgbColorSpec(kDefaultGuidelineColor);
        m_style.pattern = kNoDocumentPattern;
        m_style.patternsDiffer = false;
        RebuildPatternList();
        return;
    }
    const CLR_COLORSPEC colour = MakeRgbColorSpec(GetDefaultGuidelineColor(document));
    const int pattern = GetDefaultLineStyleForGuidelineLayer(document);
    const bool editable = EditableGuidelinesSelected();
    // The cached pattern may be a selected guideline's own, in which case it differs from the
    // layer's default and is reset here before the selection is looked at again.
    if (!(colour == m_style.colour) || pattern != m_style.pattern) {
        m_style.colour = colour, m_style.pattern = pattern;
        RebuildPatternList();
    } else if (editable) {
        // Asking for the style can therefore also change the position, angle and kind, not just
        // the cached style.
        ReadFirstSelectedGuideline();
    }
    if (!editable) {
        m_style.patternsDiffer = false;
        return;
    }
    // The selected guidelines' own patterns: the first one's, and whether they differ.
    const CDrawModel& model = *document->GetDrawModel();
    // Empty until the first guideline is met, because no pattern number could be set aside to mean
    // none. With patterns 2, 2 and 5 the first stays 2 and differ becomes true.
    std::optional<int> first;
    bool differ = false;
    for (const WNodeHandle& node : model.GetSelection()) {
        if (!IsGuidelineNode(model, node)) continue;
        const int own = GetGuidelinePenPattern(model, node);
        if (!first) first = own;
        else if (own != *first) differ = true;
    }
    if (first && (*first != m_style.pattern || differ != m_style.patternsDiffer)) {
        m_style.pattern = *first, m_style.patternsDiffer = differ;
        RebuildPatternList();
    }
}

void GuidelineDS::RebuildPatternList() {
    m_style.patterns.items.clear();
    for (const Transient::CPenStyle::PenPattern pattern : Transient::UiLinePattern::StandardUiPatterns())
        m_style.patterns.items.push_back({QvoString(std::to_wstring(pattern)), pattern});
    // The selected item is looked up in the list just built, so list and pattern have to be
    // updated together.
    m_style.selected = ItemWithData(m_style.patterns, m_style.pattern);
}

WCmnUI_ListItem GuidelineDS::GetLinePattern() { return Style().selected; }
WCmnUI_List GuidelineDS::GetLinePatternList() { return Style().patterns; }
QvoUtils::Any GuidelineDS::GetLineColorSpec() { return QvoUtils::Any(Style().colour); }

WXmlNode GuidelineDS::GetLineColorItem() {
    return NewSwatchItem(Style().colour);
}

void GuidelineDS::SetLinePattern(const WCmnUI_ListItem& item) {
    // Brings the cache up to date first, so that the new item is compared with the current pattern
    // and not with that of an earlier selection.
    Style();
    if (item == m_style.selected) return;
    m_style.selected = item;
    m_style.pattern = item.data;
    if (WQZDoc* document = Document()) {
        // Editable guidelines in the selection get the pattern themselves; otherwise it becomes
        // the style of the guides layer. With no document, or no such layer, only the cached value
        // changes.
        if (EditableGuidelinesSelected()) {
            LogTypedTransaction(document, TransactionKind::kGuidelineModify, 0, TransactionIid::kGuidelineModify,
                                GuidelinePenPatternValues{item.data}, 0, document->GetDrawModel()->GetSelection());
        } else if (const WNodeHandle layer = GetGuidesLayer(*document->GetDrawModel())) {
            LogLayerStyle(document, layer, true, item.data);
        }
    }
    RebuildPatternList();
    NotifyPropertyChanged(L"LinePattern,LinePatternList");
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"ColorDisplayChange");
}

void GuidelineDS::SetLineColorSpec(const QvoUtils::Any& value) {
    const CLR_COLORSPEC* colour = QvoUtils::any_cast<CLR_COLORSPEC>(&value);
    Style();
    // A value that holds no colour gives a null pointer and is ignored. The comparison also stops
    // a call that merely repeats the current colour, such as one coming back from the picker.
    if (!colour || *colour == m_style.colour) return;
    m_style.colour = *colour;
    if (WQZDoc* document = Document()) {
        const std::uint32_t rgb = ColorToRgb(*colour);
        // Unlike the pattern, the colour goes to the layer even when guidelines are selected.
        // Without a guides layer it becomes the document's default guideline colour.
        if (const WNodeHandle layer = GetGuidesLayer(*document->GetDrawModel()))
            LogLayerColor(document, layer, true, rgb);
        else
            SetDefaultGuidelineColor(document, rgb);
    }
    if (colorUI::IColorSelector* picker = m_picker.GetSelector()) picker->SetColor(*colour);
    RebuildPatternList();
    NotifyPropertyChanged(L"LinePattern,LinePatternList,LineColorSpec,LineColorItem");
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"ColorDisplayChange");
}
