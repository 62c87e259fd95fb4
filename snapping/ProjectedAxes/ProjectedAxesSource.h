// The projected-axes settings: the three axis directions and scales of an
// axonometric projection, kept in step with the active document's drawing
// profile, a cube preview on which a drawing plane can be picked, axis
// angles measured on the canvas, and saving and deleting presets.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Binding/DataSourceImpl.h"
#include "Framework/Events/AppEventListener.h"
#include "Framework/ImageList.h"
#include "Framework/Markers.h"
#include "Utilities/Any.h"
#include "snapping/CStatePlaneSelection.h"
#include "snapping/ProjectedAxes/CubePreview.h"

class CDrawlibDoc;
class WDrawingProfileDS;

// What the tool library's two-point pick state is given.
struct TwoPointPick {
    int kind = 2;
    CDrawlibDoc* document = nullptr;
    std::function<void(double, double, double, double)> callback;
};

class ProjectedAxesDS : public AppEventListener, public DataSource<ProjectedAxesDS> {
public:
    // The items of the plane-definition list.
    static constexpr const wchar_t* kThreeLinesMode = L"5ad58183-4b3f-76a6-4dad-6c63d6650055";
    static constexpr const wchar_t* kFromObjectMode = L"68f37d50-dd0b-f190-49e5-3d9bacb91cac";
    // The tool library's two-point pick state and the angle measurement's state.
    static constexpr GUID kPickTwoPointsState{0x2AB35CF5, 0x5909, 0x48C1, {0xA1, 0xC4, 0x06, 0x21, 0x92, 0x81, 0x4D, 0x40}};
    static constexpr GUID kMeasureState{0x5F85CCB3, 0x041C, 0x11D4, {0xB3, 0x2E, 0x00, 0xA0, 0xC9, 0xE8, 0xA8, 0x37}};

    ProjectedAxesDS();
    ~ProjectedAxesDS() override;

    // Angles in degrees; scales in percent.
    double GetXAxisAngle() { return Values().angles[0]; }
    double GetYAxisAngle() { return Values().angles[1]; }
    double GetZAxisAngle() { return Values().angles[2]; }
    void SetXAxisAngle(const double& value) { SetAngle(0, value); }
    void SetYAxisAngle(const double& value) { SetAngle(1, value); }
    void SetZAxisAngle(const double& value) { SetAngle(2, value); }
    double GetXAxisScale() { return Values().scales[0] * 100; }
    double GetYAxisScale() { return Values().scales[1] * 100; }
    double GetZAxisScale() { return Values().scales[2] * 100; }
    void SetXAxisScale(const double& percent) { SetScale(0, percent); }
    void SetYAxisScale(const double& percent) { SetScale(1, percent); }
    void SetZAxisScale(const double& percent) { SetScale(2, percent); }
    QvoString GetPlaneDefinitionMode();
    void SetPlaneDefinitionMode(const QvoString& item);
    bool CanDeletePresetFile();
    bool IsAutoAxonometricEnabled() { return m_autoPossible; }
    bool IsDefineBtnEnabled();
    bool GetAutoAxonometric() { return m_auto; }
    void SetAutoAxonometric(bool on);
    Framework::ImageList GetImageList() { return m_imageList; }
    QvoString GetPreviewImage();
    QvoUtils::Any GetNewMarkerHandler();
    QvoUtils::Any GetMarkers() { return m_markers; }
    // Throws std::bad_cast for a value of another type; no announcement.
    void SetMarkers(const QvoUtils::Any& value);
    QvoUtils::Any GetSelectedMarkers() { return m_selectedMarkers; }
    void SetSelectedMarkers(const QvoUtils::Any& value);

    void OnXAngleDepressed() { MeasureAxis(0); }
    void OnYAngleDepressed() { MeasureAxis(1); }
    void OnZAngleDepressed() { MeasureAxis(2); }
    void OnDefine();
    void OnSavePreset();
    void OnDeletePreset();
    void OnCommitMarker();

    // What the canvas gives back: two points of one axis (0 X, 1 Y, 2 Z),
    // the three lines of a definition, a plane and direction drawn on an object.
    void OnAxisMeasured(int axis, double x1, double y1, double x2, double y2);
    void OnPlaneDefined(const PlaneSelectionResult& result);
    // A click on the preview: picks the plane of the face hit.
    bool OnNewMarker(double x, double y, Framework::Modifier modifier);

    const ProjectedAxesValues& GetValues() const noexcept { return *m_shared; }
    int GetPresetIndex() const noexcept { return m_presetIndex; }

    void InitEventMap() override;

private:
    void BuildTable();
    void SetAngle(int axis, double value);
    void SetScale(int axis, double percent);
    void RecomputeScales();
    // Clears the automatic flag unless the angles give exactly the scales
    // in force; notes whether the angles admit a projection.
    void CheckAutoAxonometric();
    void Apply();
    void ReadBack();
    void EndPlaneDefinition();
    void MeasureAxis(int axis);
    void DefineFromLines(const std::vector<PlaneSelectionResult::Line>& lines);
    void DefineFromObject(uint32_t planeIndex, CubePoint direction);
    WDrawingProfileDS* ProfileList() const;
    void OnDrawingProfileChange() { ReadBack(); }
    void OnSelectionChange() { NotifyPropertyChanged(L"IsDefineBtnEnabled"); }
    void OnActiveDrawingPlaneChanged() { NotifyPropertyChanged(L"PreviewImage"); }

    // Shared with the image list, which may outlive this source.
    std::shared_ptr<ProjectedAxesValues> m_shared;
    ProjectedAxesValues& Values() { return *m_shared; }
    int m_presetIndex = 0;
    bool m_auto = false;
    bool m_autoPossible = true;
    int m_mode = 0;
    Framework::ImageList m_imageList;
    std::vector<Framework::Marker> m_markers;
    Framework::MarkerIdSet m_selectedMarkers;
    PlaneSelectionResult m_definition;
    TwoPointPick m_pick;
    int m_measuredAxis = 0;
};

// The plane to activate and the three axis directions that a line drawn
// along an edge of an object gives. `k` is the plane picked (0, 1 or 2), d
// the unit direction drawn, A and B the object's two directions, w the
// third direction.
struct AxesFromObject {
    int plane = 0;  // 0 the X–Y plane, 1 the Z–Y plane, 2 the X–Z plane
    CubePoint x, y, z;
};
AxesFromObject AxesFromPlaneChoice(uint32_t k, CubePoint d, CubePoint a, CubePoint b, CubePoint w);
// The X, Y and Z angles of three axis directions.
std::array<double, 3> AnglesOfAxes(const AxesFromObject& axes);
