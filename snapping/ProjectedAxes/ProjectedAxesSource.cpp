/*
 * Keeps the angles and scales of three projected axes in step with the active document's drawing
 * profile and serves them to a bound panel. An edited angle or scale, a measured line or a
 * finished plane definition ends in Apply, which writes the profile and announces the properties;
 * ReadBack runs the other way when a profile or document event arrives. Values(), shared weakly
 * with the preview's image list, is the one copy these paths work on, and m_presetIndex tells
 * whether it came from a preset. Canvas work is asynchronous: a state is pushed with a pointer to
 * a member, and its callback later re-enters here. Automatic scales have to be computed before
 * Apply, which drops the automatic flag when angles and scales disagree.
 */
#include "snapping/ProjectedAxes/ProjectedAxesSource.h"

#include <cmath>
#include <numbers>

#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "AppFrameWork/Registrations/DataContextNames.h"
#include "AppFunctionalCore/SelectionInfo/WSelectionInfo.h"
#include "Binding/DataSourceFactory.h"
#include "DocEngine/DrawModel.h"
#include "Framework/Events/EventBroadcaster.h"
#include "ResourceLib/Resources.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Utilities/AnyCast.h"
#include "Utilities/Delegate.h"
#include "datasources/DataSourcePropertyTable.h"
#include "services/Presets/DrawPresetManager.h"
#include "snapping/DrawingProfile/DrawingProfileSource.h"
#include "snapping/ProjectedAxes/AxonometricAxes.h"

namespace {

DataSourceFactory<ProjectedAxesDS> s_projectedAxesDSFactory(DataContextNames::Frame, ExistingLookup::Yes);

constexpr const wchar_t* kEditedProfileName = L"e117ab0a-92d6-40c9-a91d-8966efdf2d6c";
constexpr const wchar_t* kDeleteQuestion = L"6d45e295-855b-479f-8b31-58517c5f1d52";
constexpr const wchar_t* kSaveTitle = L"26580b62-f626-41ba-8b6b-afc13a89e6d2";
constexpr uint32_t kEnterState = 0x4000, kLeaveState = 0x4001;
// Multiplying by this turns radians into degrees; dividing turns them back.
constexpr double kDegrees = 180.0 / std::numbers::pi;
// Compared with a squared length, so a vector up to about 1.5e-8 long counts as having no
// direction.
constexpr double kTinySquare = 2.220446049250313e-16;

using AxonometricAxes::NormalizeDegrees;
using MarkerHandler = QvoUtils::Delegate<bool(double, double, Framework::Modifier)>;

CubePoint operator-(CubePoint a) { return {-a.x, -a.y}; }
double Dot(CubePoint a, CubePoint b) { return a.x * b.x + a.y * b.y; }

// A vector too short to have a direction comes back unchanged, which avoids a division by zero;
// the result is then not of unit length.
CubePoint Unit(CubePoint v) {
    const double square = Dot(v, v);
    if (square <= kTinySquare) return v;
    const double length = std::sqrt(square);
    return {v.x / length, v.y / length};
}

// Tells the state on top to end (it leaves and takes itself off the stack).
void EndStateIfActive(const GUID& id) {
    // Looks at the top of the stack only: a state with this id lying deeper stays where it is.
    IDrawStateMachine* machine = SMGetActiveStateMachine();
    if (machine && StateMachine::GetActiveStateIdentifier() == id) machine->SendStateMessage(kLeaveState, 0, 0, &id);
}

// This source listens to the same event, so announcing a plane picked here also refreshes its own
// PreviewImage property.
void AnnouncePlaneChange() { IAppEventBroadcaster::GetInstance().NotifyListeners(L"ActiveDrawingPlaneChanged"); }

// The object's two directions from a line drawn along one of its edges:
// for a curve the edge drawn along and its nearest neighbour, otherwise the
// columns of its matrix. False when a curve offers no second edge.
bool ObjectDirections(const NodeData& object, uint32_t k, CubePoint d, CubePoint& a, CubePoint& b) {
    // The columns are the images of the object's own x and y directions, so rotation and skew are
    // kept while Unit removes the scale. Neither k nor d plays a part for these objects.
    if (object.objectType != OBJ_CURVE) {
        a = Unit({object.matrix.d11, object.matrix.d21});
        b = Unit({object.matrix.d12, object.matrix.d22});
        return true;
    }
    const auto& nodes = object.geometry.path.nodes();
    std::optional<CubePoint> e1;
    std::vector<CubePoint> others;
    // A segment runs from the node before to this one, so the walk starts at the second node.
    for (size_t i = 1; i < nodes.size(); ++i) {
        const CurveNode& node = nodes[i];
        if (node.kind != CurveNode::Line) continue;  // curved segments are no edges
        // Both ends are transformed before they are subtracted, which drops the translation and
        // gives a direction comparable with d.
        const Math::Point s = object.matrix.Apply({nodes[i - 1].x, nodes[i - 1].y});
        const Math::Point e = object.matrix.Apply({node.x, node.y});
        const CubePoint v = Unit({e.x - s.x, e.y - s.y});
        // For unit vectors the dot product is the cosine, so the test accepts cosines from 0.8 up,
        // about 37 degrees either side of d. An edge running against d gives a cosine near -1 and
        // goes to the others, as does each further match after the first.
        if (!e1 && std::fabs(1.0f - float(Dot(v, d))) <= 0.2f) e1 = v;
        else others.push_back(v);
    }
    if (!e1 || others.empty()) return false;
    // Takes the edge with the smallest cross product with e1, that is the most negative sine of
    // the turn from e1. With e1 = (1, 0), the edges (0, 1) and (0, -1) give 1 and -1, so (0, -1)
    // wins. On a tie the earlier edge stays.
    CubePoint e2 = others.front();
    for (const CubePoint& v : others)
        if (e1->x * v.y - e1->y * v.x < e1->x * e2.y - e1->y * e2.x) e2 = v;
    // The sign of s tells whether the two edges meet at an acute or an obtuse angle, and with k it
    // fixes signs and order. For k = 0 both edges flip together: e1 = (1, 0) and e2 = (0.5, -0.87)
    // give s = 0.5, so a = (-0.5, 0.87) and b = (-1, 0). For k = 1 exactly one is reversed. For k
    // = 2 the roles of a and b swap, so that their dot product is not negative.
    // AxesFromPlaneChoice compares d with a and with b, so the order matters as much as the signs.
    const double s = Dot(*e1, e2);
    const CubePoint f1 = *e1;
    if (k == 0) {
        a = s > 0 ? -e2 : e2;
        b = s > 0 ? -f1 : f1;
    } else if (k == 1) {
        a = s > 0 ? -f1 : f1;
        b = s > 0 ? e2 : -e2;
    } else {
        a = s < 0 ? -f1 : e2;
        b = s < 0 ? e2 : f1;
    }
    return true;
}

}  // namespace

// Whichever of a and b lies closer to d decides between the two planes k leaves open; a tie goes
// to a. With k = 0, d = (1, 0), a = (0, 1) and b = (1, 0), along is 0 and across is 1, so plane 0
// is taken with x = (0, -1), y = (1, 0) and z = -w.
AxesFromObject AxesFromPlaneChoice(uint32_t k, CubePoint d, CubePoint a, CubePoint b, CubePoint w) {
    const float along = float(Dot(d, a)), across = float(Dot(d, b));
    AxesFromObject axes;
    if (k == 0) axes.plane = across > along ? 0 : 2;
    else if (k == 1) axes.plane = across > along ? 0 : 1;
    else axes.plane = across > along && across > 0 ? 1 : 2;
    // The two axes lying in the plane come from a and b, and the remaining one from w: X for plane
    // 1, Z for plane 0, Y for plane 2.
    switch (axes.plane) {
    case 1: axes.x = w, axes.y = b, axes.z = a; break;
    case 0: axes.x = -a, axes.y = b, axes.z = -w; break;
    default: axes.x = -a, axes.y = -w, axes.z = b; break;
    }
    return axes;
}

// Y is found first because X and Z are measured relative to its tilt from the vertical, y - 90. X
// is mirrored by negating its x component, so it counts from the left. The axes y = (0, 1), x =
// (-0.866, 0.5) and z = (0.866, 0.5) give about 90, 30 and 30 degrees. Only directions count; the
// vectors' lengths cancel out.
std::array<double, 3> AnglesOfAxes(const AxesFromObject& axes) {
    const double y = NormalizeDegrees(std::atan2(axes.y.y, axes.y.x) * kDegrees);
    const double x = NormalizeDegrees((y - 90) + NormalizeDegrees(std::atan2(axes.x.y, -axes.x.x) * kDegrees));
    const double z = NormalizeDegrees(NormalizeDegrees(std::atan2(axes.z.y, axes.z.x) * kDegrees) - (y - 90));
    return {x, y, z};
}

ProjectedAxesDS::ProjectedAxesDS() : AppEventListener(true) {
    auto values = std::make_shared<ProjectedAxesValues>();
    m_shared = values;
    // The lambda captures the values weakly and not this source, so a list that lives longer can
    // still be asked for an image; it then gets the default values.
    m_imageList = std::make_shared<ProjectedAxesCubeImageList>([weak = std::weak_ptr<ProjectedAxesValues>(values)] {
        const auto held = weak.lock();
        return held ? *held : ProjectedAxesValues{};
    });
    AddPostConstructCallback([this] { BuildTable(); });
}

ProjectedAxesDS::~ProjectedAxesDS() = default;

void ProjectedAxesDS::BuildTable() {
    using namespace DataSourcePropertyTable;
    using DoubleGet = Binding::Getter<double>;
    using DoubleSet = Binding::Setter<double>;
    // These names are the contract with the bound panel. The names passed to NotifyPropertyChanged
    // in this class must match them, or a control keeps showing an old value.
    auto& table = Table();
    auto addDouble = [&](const wchar_t* name, double (ProjectedAxesDS::*get)(), void (ProjectedAxesDS::*set)(const double&)) {
        RegisterDoubleAccessors(table, name, DoubleGet::FromMember(this, get), DoubleSet::FromMember(this, set));
    };
    addDouble(L"XAxisAngle", &ProjectedAxesDS::GetXAxisAngle, &ProjectedAxesDS::SetXAxisAngle);
    addDouble(L"YAxisAngle", &ProjectedAxesDS::GetYAxisAngle, &ProjectedAxesDS::SetYAxisAngle);
    addDouble(L"ZAxisAngle", &ProjectedAxesDS::GetZAxisAngle, &ProjectedAxesDS::SetZAxisAngle);
    addDouble(L"XAxisScale", &ProjectedAxesDS::GetXAxisScale, &ProjectedAxesDS::SetXAxisScale);
    addDouble(L"YAxisScale", &ProjectedAxesDS::GetYAxisScale, &ProjectedAxesDS::SetYAxisScale);
    addDouble(L"ZAxisScale", &ProjectedAxesDS::GetZAxisScale, &ProjectedAxesDS::SetZAxisScale);
    RegisterStringAccessors(table, L"PlaneDefinitionMode",
                            Binding::Getter<QvoString>::FromMember(this, &ProjectedAxesDS::GetPlaneDefinitionMode),
                            Binding::Setter<QvoString>::FromMember(this, &ProjectedAxesDS::SetPlaneDefinitionMode));
    RegisterBoolAccessors(table, L"CanDeletePresetFile", this, &ProjectedAxesDS::CanDeletePresetFile);
    RegisterBoolAccessors(table, L"AutoAxonometricEnabled", this, &ProjectedAxesDS::IsAutoAxonometricEnabled);
    RegisterBoolAccessors(table, L"IsDefineBtnEnabled", this, &ProjectedAxesDS::IsDefineBtnEnabled);
    RegisterBoolAccessors(table, L"AutoAxonometric", this, &ProjectedAxesDS::GetAutoAxonometric,
                          &ProjectedAxesDS::SetAutoAxonometric);
    RegisterImageListAccessors(table, L"ImageList",
                               Binding::Getter<Framework::ImageList>::FromMember(this, &ProjectedAxesDS::GetImageList));
    AddStringGetter(table, this, L"PreviewImage", &ProjectedAxesDS::GetPreviewImage);
    AddAnyProperty(table, this, L"NewMarkerHandler", &ProjectedAxesDS::GetNewMarkerHandler);
    AddAnyProperty(table, this, L"Markers", &ProjectedAxesDS::GetMarkers, &ProjectedAxesDS::SetMarkers);
    AddAnyProperty(table, this, L"SelectedMarkers", &ProjectedAxesDS::GetSelectedMarkers,
                   &ProjectedAxesDS::SetSelectedMarkers);
    RegisterCommand(table, L"OnXAngleDepressed", this, &ProjectedAxesDS::OnXAngleDepressed);
    RegisterCommand(table, L"OnYAngleDepressed", this, &ProjectedAxesDS::OnYAngleDepressed);
    RegisterCommand(table, L"OnZAngleDepressed", this, &ProjectedAxesDS::OnZAngleDepressed);
    RegisterCommand(table, L"OnDefine", this, &ProjectedAxesDS::OnDefine);
    RegisterCommand(table, L"OnSavePreset", this, &ProjectedAxesDS::OnSavePreset);
    RegisterCommand(table, L"OnDeletePreset", this, &ProjectedAxesDS::OnDeletePreset);
    RegisterCommand(table, L"OnCommitMarker", this, &ProjectedAxesDS::OnCommitMarker);
}

void ProjectedAxesDS::InitEventMap() {
    EventRegister0<ProjectedAxesDS>::Create(*this, L"DrawingProfileChange", this, &ProjectedAxesDS::OnDrawingProfileChange);
    // Another document brings its own profile, so it is read back just like a changed one.
    EventRegister0<ProjectedAxesDS>::Create(*this, L"NewDocument", this, &ProjectedAxesDS::OnDrawingProfileChange);
    EventRegister0<ProjectedAxesDS>::Create(*this, L"SelectionChange", this, &ProjectedAxesDS::OnSelectionChange);
    EventRegister0<ProjectedAxesDS>::Create(*this, L"ActiveDrawingPlaneChanged", this,
                                            &ProjectedAxesDS::OnActiveDrawingPlaneChanged);
}

// Looked up at each call because the active document can change in between. The result is null
// without a document or without its list, and callers have to test for that.
WDrawingProfileDS* ProjectedAxesDS::ProfileList() const {
    WQZDoc* document = GetActiveDocument();
    return document ? FindDataSource<WDrawingProfileDS>(document->GetOwnDataContext()) : nullptr;
}

// ---- values ----

void ProjectedAxesDS::RecomputeScales() {
    // The scales follow from the X and Z angles alone. When these admit no projection, the former
    // scales stay and automatic mode is switched off.
    if (const auto scales = AxonometricAxes::Scales(Values().angles[0], Values().angles[2])) Values().scales = *scales;
    else m_auto = false;
}

// The comparison is exact on purpose: scales computed by the same function from the same angles
// match to the last bit, while one set by hand does not. This method can clear m_auto but does not
// set it.
void ProjectedAxesDS::CheckAutoAxonometric() {
    const auto scales = AxonometricAxes::Scales(Values().angles[0], Values().angles[2]);
    if (m_auto && (!scales || *scales != Values().scales)) m_auto = false;
    m_autoPossible = scales.has_value();
}

// A running plane definition is ended even if the value turns out unchanged. An equal value then
// returns before Apply, so a control writing back what it was shown neither touches the document
// nor detaches the axes from their preset.
void ProjectedAxesDS::SetAngle(int axis, double value) {
    EndPlaneDefinition();
    if (value == Values().angles[axis]) return;
    Values().angles[axis] = value;
    // Has to precede Apply, whose check would otherwise find the old scales beside the new angle
    // and clear m_auto.
    if (m_auto) RecomputeScales();
    Apply();
}

void ProjectedAxesDS::SetScale(int axis, double percent) {
    EndPlaneDefinition();
    // The panel works in percent, the values in factors: 81.65 becomes 0.8165. Nothing is
    // recomputed here; a scale that departs from the automatic one makes Apply's check clear
    // m_auto.
    const double scale = percent / 100;
    if (scale == Values().scales[axis]) return;
    Values().scales[axis] = scale;
    Apply();
}

// Switching off leaves the scales at their last values. Switching on replaces them at once, unless
// the angles admit no projection, in which case they stay.
void ProjectedAxesDS::SetAutoAxonometric(bool on) {
    m_auto = on;
    if (on)
        if (const auto scales = AxonometricAxes::Scales(Values().angles[0], Values().angles[2])) Values().scales = *scales;
    NotifyPropertyChanged(L"*");
}

void ProjectedAxesDS::Apply() {
    WQZDoc* document = WQZApp::Get() ? GetActiveDocument() : nullptr;
    if (!document) return;
    if (ProfileList()) {
        CheckAutoAxonometric();
        // Index 0 stands for axes that belong to no preset. CanDeletePresetFile refuses it, and
        // ReadBack ignores a list that also reports 0, so the edited values are not overwritten.
        m_presetIndex = 0;
        const ProjectedAxesValues& v = Values();
        // The profile keeps angles as integers in its own form. The comparison after the write
        // uses that form too, so rounding alone does not count as a refusal.
        const std::array<long, 3> angles = AxonometricAxes::ToProfileAngles(v.angles[0], v.angles[1], v.angles[2]);
        const QvoString name = Framework::Resources::GetString(kEditedProfileName);
        const DrawingProfile* profile = document->GetDrawingProfile();
        document->SetDrawingProfile(profile ? profile->RecordFor(angles, v.scales, name)
                                            : DrawingProfileRecord{name, angles, v.scales, {}});
        // Axes that make no plane are refused: show the ones in force.
        if (profile && (profile->GetAxisAngles() != angles || profile->GetAxisScales() != v.scales)) {
            // Angles and scales are taken back together, and the check is repeated because its
            // first run judged the refused values.
            Values().angles = AxonometricAxes::FromProfileAngles(profile->GetAxisAngles());
            Values().scales = profile->GetAxisScales();
            CheckAutoAxonometric();
        }
    }
    NotifyPropertyChanged(L"*");
}

// The counterpart of Apply: takes the values from the list's current preset and does not write to
// the document.
void ProjectedAxesDS::ReadBack() {
    WDrawingProfileDS* list = ProfileList();
    if (!list) return;
    const int index = list->GetCurrentPresetIndex();
    // An index of -1 means no current entry, and an unchanged index means the values were taken
    // already. Without this test each repeated event would reload the preset and end a plane
    // definition in progress.
    if (index != -1 && index != m_presetIndex) {
        m_presetIndex = index;
        if (const CDrawingProfilePresetInfo* entry = list->GetEntry(index)) {
            const auto& a = entry->GetAngles();
            Values().angles = AxonometricAxes::FromProfileAngles({a[0], a[1], a[2]});
            Values().scales = entry->GetValues();
        }
        CheckAutoAxonometric();
        // The axes have just been replaced, so a definition begun on the former ones is dropped.
        EndPlaneDefinition();
    }
    NotifyPropertyChanged(L"*");
}

QvoString ProjectedAxesDS::GetPlaneDefinitionMode() { return m_mode == 0 ? kThreeLinesMode : kFromObjectMode; }

// Any item other than the three-lines one selects the from-object mode, so m_mode becomes 0 or 1.
// The button's state depends on the mode, hence both names in the notice.
void ProjectedAxesDS::SetPlaneDefinitionMode(const QvoString& item) {
    m_mode = item == kThreeLinesMode ? 0 : 1;
    NotifyPropertyChanged(L"IsDefineBtnEnabled,PlaneDefinitionMode");
}

// Drawing three lines needs no selection. The from-object mode needs exactly one selected object
// of a kind ObjectDirections can use: a curve through its straight edges, a rectangle through its
// matrix.
bool ProjectedAxesDS::IsDefineBtnEnabled() {
    if (m_mode == 0) return true;
    WQZDoc* document = GetActiveDocument();
    WSelectionInfo* selection = document ? document->GetSelectionInfo() : nullptr;
    if (!selection || selection->GetSelectedCount() != 1) return false;
    const int kind = selection->GetFirstSelected().GetPathType();
    return kind == OBJ_CURVE || kind == OBJ_RECTANGLE;
}

// The key holds the preset index and all six values, so a change to one of them asks the image
// list for a new picture. The default values at index 0 give
// 0-30.000000,90.000000,30.000000-1.000000,1.000000,1.000000. Differences beyond the sixth decimal
// share a key.
QvoString ProjectedAxesDS::GetPreviewImage() {
    const ProjectedAxesValues& v = Values();
    return QvoString::Format(L"%d-%f,%f,%f-%f,%f,%f", m_presetIndex, v.angles[0], v.angles[1], v.angles[2], v.scales[0],
                             v.scales[1], v.scales[2]);
}

// ---- preview marks ----

QvoUtils::Any ProjectedAxesDS::GetNewMarkerHandler() { return MarkerHandler::FromMember(this, &ProjectedAxesDS::OnNewMarker); }

void ProjectedAxesDS::SetMarkers(const QvoUtils::Any& value) {
    m_markers = *QvoUtils::AnyCast<std::vector<Framework::Marker>>(value);
}

void ProjectedAxesDS::SetSelectedMarkers(const QvoUtils::Any& value) {
    m_selectedMarkers = *QvoUtils::AnyCast<Framework::MarkerIdSet>(value);
}

bool ProjectedAxesDS::OnNewMarker(double x, double y, Framework::Modifier modifier) {
    // Other gestures are declined before a mark is added or the plane is touched.
    if (modifier != Framework::Modifier::Click && modifier != Framework::Modifier::ShiftClick) return false;
    Framework::Marker marker;
    marker.x = x, marker.y = y;
    marker.shown = marker.placed = true;
    marker.id = Framework::NewMarkerId();
    m_markers.push_back(marker);
    WQZView* view = GetActiveQZView();
    WQZDoc* document = GetActiveDocument();
    if (view && document) {
        // The hit test needs the very key the shown picture was made under, so it comes from
        // GetPreviewImage too.
        const int face = HitTestCubePreview(*m_imageList, GetPreviewImage(), x, y);
        const DrawingProfile* profile = document->GetDrawingProfile();
        // Face ids double as indexes into the profile's planes: 0 X–Y, 1 Z–Y, 2 X–Z. A click
        // beside the cube gives -1 and so returns the view to the default plane.
        const DrawingPlane* plane = profile && face >= 0 ? &profile->GetPlanes()[face] : &DrawingProfile::DefaultPlane();
        // Planes are compared by address, so clicking the face already active announces nothing.
        if (view->GetDrawingPlane() != plane) {
            view->SetDrawingPlane(plane);
            AnnouncePlaneChange();
        }
    }
    NotifyPropertyChanged(L"Markers");
    return true;
}

void ProjectedAxesDS::OnCommitMarker() {
    m_markers.clear();
    // The selection holds ids of the marks just removed, so it is emptied with them.
    m_selectedMarkers.clear();
    NotifyPropertyChanged(L"Markers");
}

// ---- presets ----

bool ProjectedAxesDS::CanDeletePresetFile() {
    // Index 0 is the document's own edited axes, which have no file to delete.
    if (m_presetIndex <= 0) return false;
    IDrawPresetManager* presets = WQZApp::Get() ? WQZApp::Get()->GetPresetManager() : nullptr;
    WDrawingProfileDS* list = ProfileList();
    const CDrawingProfilePresetInfo* entry = list ? list->GetEntry(m_presetIndex) : nullptr;
    if (!presets || !entry) return false;
    // Presets of the user's own folder may go; installed ones stay.
    return presets->PresetFileExists(GetFileNameFromPath(entry->GetPath()), kPresetDrawingProfile);
}

void ProjectedAxesDS::OnDeletePreset() {
    EndPlaneDefinition();
    if (!CanDeletePresetFile()) return;
    // Needs no null tests: CanDeletePresetFile has just returned true, which requires the
    // application, the list and an entry at this same index.
    CDrawingProfilePresetInfo* entry = ProfileList()->GetEntry(m_presetIndex);
    // Declined, nothing changes; deleted, the axes stay as the document's own.
    if (entry->DeletePresetFile(Framework::Resources::GetString(kDeleteQuestion)) != S_OK) return;
    // Apply also resets m_presetIndex to 0, so nothing here refers to the deleted entry any
    // longer.
    Apply();
    if (IDrawPresetManager* presets = WQZApp::Get()->GetPresetManager()) presets->MarkChanged(kPresetDrawingProfile);
}

void ProjectedAxesDS::OnSavePreset() {
    EndPlaneDefinition();
    IDrawPresetManager* presets = WQZApp::Get() ? WQZApp::Get()->GetPresetManager() : nullptr;
    WDrawingProfileDS* list = ProfileList();
    if (CDrawingProfilePresetInfo* entry = list ? list->GetEntry(m_presetIndex) : nullptr) {
        wchar_t root[260] = {};
        const bool found = presets && presets->GetUserPresetsFolder(root, 260);
        const QvoString folder = found ? QvoString(root) + L"DrawingProfile/" : QvoString();
        entry->ExportPreset(folder, L"*.pst", Framework::Resources::GetString(kSaveTitle));
    }
    // Sent whether or not a preset was exported. This source hears it as well, so ReadBack picks
    // up the list's current entry if its index has changed.
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"DrawingProfileChange");
    if (presets) presets->MarkChanged(kPresetDrawingProfile);
}

// ---- the canvas ----

void ProjectedAxesDS::EndPlaneDefinition() { EndStateIfActive(CStatePlaneSelection::kStateId); }

// Both kinds of canvas state are ended before the new one is pushed, so that measuring one axis
// after another does not pile them up on the stack.
void ProjectedAxesDS::MeasureAxis(int axis) {
    EndPlaneDefinition();
    EndStateIfActive(kMeasureState);
    IDrawStateMachine* machine = SMGetActiveStateMachine();
    if (!machine) return;
    m_measuredAxis = axis;
    WQZDoc* document = GetActiveDocument();
    // The pick is a member because the state receives its address and calls back after this
    // function has returned; a local would be gone by then. The callback reads m_measuredAxis at
    // that moment, which is why the axis is stored before the push.
    m_pick = TwoPointPick{2, document, [this](double x1, double y1, double x2, double y2) {
                              OnAxisMeasured(m_measuredAxis, x1, y1, x2, y2);
                          }};
    machine->PushState(kPickTwoPointsState, reinterpret_cast<uint64_t>(&m_pick), 0, kEnterState);
}

// X and Z angles are relative to the Y axis, so the Y angle in force goes into both. The setters
// then do the rest: recomputing automatic scales and applying.
void ProjectedAxesDS::OnAxisMeasured(int axis, double x1, double y1, double x2, double y2) {
    const double y = Values().angles[1];
    switch (axis) {
    case 0: SetXAxisAngle(AxonometricAxes::XAngleOfLine(x1, y1, x2, y2, y)); break;
    case 1: SetYAxisAngle(AxonometricAxes::YAngleOfLine(x1, y1, x2, y2)); break;
    default: SetZAxisAngle(AxonometricAxes::ZAngleOfLine(x1, y1, x2, y2, y)); break;
    }
}

void ProjectedAxesDS::OnDefine() {
    EndPlaneDefinition();
    if (m_mode != 0 && m_mode != 1) return;
    IDrawStateMachine* machine = SMGetActiveStateMachine();
    if (!machine) return;
    // Starts from an empty result, so lines from an earlier definition cannot be taken for new
    // ones.
    m_definition = PlaneSelectionResult{};
    m_definition.dataSource = this;
    m_definition.callback = [this](const PlaneSelectionResult& result) { OnPlaneDefined(result); };
    // This field is request and reply in one: it tells the state what to collect, and
    // OnPlaneDefined branches on it in the result.
    m_definition.threeLines = m_mode == 0 ? 1 : 0;
    // The state gets the address of m_definition, so the member must stay in place until the
    // callback has run.
    machine->PushState(CStatePlaneSelection::kStateId, reinterpret_cast<uint64_t>(&m_definition), 0, kEnterState);
}

void ProjectedAxesDS::OnPlaneDefined(const PlaneSelectionResult& result) {
    if (result.threeLines) DefineFromLines(result.lines);
    else DefineFromObject(result.planeIndex, {result.directionX, result.directionY});
}

void ProjectedAxesDS::DefineFromLines(const std::vector<PlaneSelectionResult::Line>& lines) {
    // An incomplete definition changes nothing; lines beyond the third are ignored.
    if (lines.size() < 3) return;
    using namespace AxonometricAxes;
    // The lines are expected in the order Y, X, Z. Y comes first because the other two angles are
    // computed from it.
    const auto& [ly, lx, lz] = std::tie(lines[0], lines[1], lines[2]);
    const double y = YAngleOfLine(ly.x1, ly.y1, ly.x2, ly.y2);
    // All three angles are stored before a single Apply. Going through the setters would write the
    // document up to three times, with old and new angles mixed in between.
    Values().angles = {XAngleOfLine(lx.x1, lx.y1, lx.x2, lx.y2, y), y, ZAngleOfLine(lz.x1, lz.y1, lz.x2, lz.y2, y)};
    if (m_auto) RecomputeScales();
    Apply();
}

void ProjectedAxesDS::DefineFromObject(uint32_t k, CubePoint d) {
    WQZDoc* document = GetActiveDocument();
    WSelectionInfo* selection = document ? document->GetSelectionInfo() : nullptr;
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    // The selection is tested again because it may have changed between OnDefine and this
    // callback.
    if (!selection || !model || selection->GetSelectedCount() != 1) return;
    const NodeData* object = model->GetData(selection->GetFirstSelected());
    CubePoint a, b;
    if (!object || !ObjectDirections(*object, k, d, a, b)) return;
    const DrawingProfile* profile = document->GetDrawingProfile();
    if (!profile) return;
    // The third direction: d turned a quarter within the plane picked.
    static constexpr int kPlaneOfChoice[3] = {1, 2, 0};
    // The choice k maps to a plane index: 0 to the Z–Y plane, 1 to X–Z, 2 to X–Y. A larger k is
    // treated as 2 and so stays within the table.
    const DrawingPlane& plane = profile->GetPlanes()[kPlaneOfChoice[std::min<uint32_t>(k, 2)]];
    const double theta = NormalizeDegrees(std::atan2(d.y, d.x) * kDegrees) / kDegrees;
    // The length of w has no effect on the result: AxesFromPlaneChoice passes w on as an axis, and
    // AnglesOfAxes reads only its direction.
    CubePoint w{0.8165 * std::cos(theta), 0.8165 * std::sin(theta)};
    if (plane.Works()) {
        // The quarter turn is made in the plane's own coordinates and then projected back, so w
        // shows the in-plane perpendicular as it appears on the page, which need not be at 90
        // degrees to d there.
        const MATRIX inverse = plane.GetInverseMatrix(), matrix = plane.GetMatrix();
        const CubePoint inPlane{inverse.VectorX(w.x, w.y), inverse.VectorY(w.x, w.y)};
        const CubePoint turned{-inPlane.y, inPlane.x};
        w = {matrix.VectorX(turned.x, turned.y), matrix.VectorY(turned.x, turned.y)};
    } else {
        // Without a usable plane matrix the turn is made on the page itself: d = (1, 0) gives w =
        // (0, 0.8165).
        w = {-w.y, w.x};
    }
    const AxesFromObject axes = AxesFromPlaneChoice(k, d, a, b, w);
    if (WQZView* view = GetActiveQZView()) {
        view->SetDrawingPlane(&profile->GetPlanes()[axes.plane]);
        AnnouncePlaneChange();
    }
    Values().angles = AnglesOfAxes(axes);
    // Unlike in DefineFromLines, the scales are derived whether or not automatic mode is on. If
    // the angles admit no projection, the former scales stay.
    if (const auto scales = AxonometricAxes::Scales(Values().angles[0], Values().angles[2])) Values().scales = *scales;
    Apply();
}
