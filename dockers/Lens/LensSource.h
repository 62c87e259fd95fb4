// The data source of the lens docker (one per document): the point a lens
// takes its view from, as the view-point states place, drag and nudge it on
// the canvas, and its edit values (relative to the lens's page origin).
//   ViewPointX, ViewPointY   the edit values, in document units
//   XYDecimalPlaces          the read-out's decimal places
//   ViewPointActive          1 while the view-point state runs
//   OnEditViewPoint          starts placing the view point on the canvas
#pragma once

#include "Binding/DataSourceImpl.h"
#include "ToolBase/IDrawViewComponent.h"

class CDrawlibDoc;

class WLensDS : public DataSource<WLensDS> {
public:
    WLensDS();

    // The docker's source of the view's document (made on first need); null
    // without a document.
    static WLensDS* FromView(IDrawViewComponent* view);
    static WLensDS* FromDocument(CDrawlibDoc* document);

    DocumentPoint GetViewpoint() const noexcept { return m_viewpoint; }
    // Stores a point picked on the page; the edit values follow.
    void SetViewpoint(DocumentPoint point);
    DocumentPoint GetPageOrigin() const noexcept { return m_pageOrigin; }
    void SetPageOrigin(DocumentPoint origin) noexcept { m_pageOrigin = origin; }
    DocumentPoint GetDefaultPoint() const noexcept { return m_defaultPoint; }
    void SetDefaultPoint(DocumentPoint point) noexcept { m_defaultPoint = point; }
    // The view point from the edit values (rounded half away from zero) plus the page origin.
    void ComputeViewpointFromEdits();
    // Zeroes the edit values when asked.
    void ResetViewpointEdits(bool zero);

    bool IsEditingViewpoint() const noexcept { return m_editing; }
    void SetEditingViewpoint(bool editing) noexcept { m_editing = editing; }
    bool IsViewpointStateActive() const noexcept { return m_stateActive; }
    void SetViewpointStateActive(bool active);
    int GetDecimalPlaces() const noexcept { return m_decimalPlaces; }
    // Announces "XYDecimalPlaces" when they change.
    void SetDecimalPlaces(int places);
    // 2 once the point was dragged on the canvas.
    int GetViewpointMode() const noexcept { return m_viewpointMode; }
    void SetSelectedEffect(int viewpointMode);

    void OnEditViewPoint();

private:
    void BuildTable();
    double GetEditX() { return m_editX; }
    double GetEditY() { return m_editY; }
    void PutEditX(const double& value);
    void PutEditY(const double& value);
    int GetActive() { return m_stateActive ? 1 : 0; }
    int GetPlaces() { return m_decimalPlaces; }
    int GetMode() { return m_viewpointMode; }

    CDrawlibDoc* m_document = nullptr;
    DocumentPoint m_viewpoint, m_pageOrigin, m_defaultPoint;
    double m_editX = 0, m_editY = 0;
    bool m_editing = false, m_stateActive = false;
    int m_decimalPlaces = 3;
    int m_viewpointMode = 0;
};

// A lens's kind and rate.
struct LensRecord {
    int type = 0;
    int rate = 0;
};
// The default rate of the lens's type; other types keep their rate.
void SetLensTypeDefaults(LensRecord& lens);
// The view point on the centre of the first selected object's box, or on
// the active page's origin when nothing is selected; 1 done, 0 without both.
int CenterLensViewPoint(CDrawlibDoc* document, WLensDS* lens);
