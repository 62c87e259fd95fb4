#include "dockers/Lens/LensSource.h"

#include <cmath>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectBounds.h"
#include "DocEngine/PageGeometry.h"
#include "Framework/DataContext.h"
#include "StateMachine/States/LensStates.h"
#include "ToolBase/StateMachineFunctions.h"
#include "datasources/DataSourcePropertyTable.h"

namespace {

DataSourceFactory<WLensDS> s_wLensDSFactory(DataContextNames::SdiDoc, ExistingLookup::Yes);

}  // namespace

WLensDS::WLensDS() {
    AddPostConstructCallback([this] { BuildTable(); });
}

WLensDS* WLensDS::FromView(IDrawViewComponent* view) {
    return view ? FromDocument(view->GetDrawlibDocument()) : nullptr;
}

WLensDS* WLensDS::FromDocument(CDrawlibDoc* document) {
    auto* qzDocument = dynamic_cast<WQZDoc*>(document);
    auto* context = qzDocument ? dynamic_cast<Framework::DataContext*>(qzDocument->GetOwnDataContext()) : nullptr;
    if (!context) return nullptr;
    IDataSource* source = context->GetOrCreateDataSource(Binding::RegisteredNameOf<WLensDS>());
    auto* lens = source ? dynamic_cast<WLensDS*>(source->GetDataSourceBase()) : nullptr;
    if (lens) lens->m_document = document;
    return lens;
}

void WLensDS::BuildTable() {
    namespace P = DataSourcePropertyTable;
    auto& table = Table();
    P::RegisterDoubleAccessors(table, L"ViewPointX", Binding::Getter<double>::FromMember(this, &WLensDS::GetEditX),
                               Binding::Setter<double>::FromMember(this, &WLensDS::PutEditX));
    P::RegisterDoubleAccessors(table, L"ViewPointY", Binding::Getter<double>::FromMember(this, &WLensDS::GetEditY),
                               Binding::Setter<double>::FromMember(this, &WLensDS::PutEditY));
    P::RegisterIntAccessors(table, L"XYDecimalPlaces", Binding::Getter<int>::FromMember(this, &WLensDS::GetPlaces));
    P::RegisterIntAccessors(table, L"ViewPointActive", Binding::Getter<int>::FromMember(this, &WLensDS::GetActive));
    P::RegisterIntAccessors(table, L"ViewPointMode", Binding::Getter<int>::FromMember(this, &WLensDS::GetMode));
    P::RegisterCommand(table, L"OnEditViewPoint", this, &WLensDS::OnEditViewPoint);
}

void WLensDS::SetViewpoint(DocumentPoint point) {
    m_viewpoint = point;
    m_editX = point.x - m_pageOrigin.x;
    m_editY = point.y - m_pageOrigin.y;
    NotifyPropertyChanged(L"ViewPointX,ViewPointY");
}

void WLensDS::ComputeViewpointFromEdits() {
    m_viewpoint = {std::round(m_editX) + m_pageOrigin.x, std::round(m_editY) + m_pageOrigin.y};
}

void WLensDS::ResetViewpointEdits(bool zero) {
    if (!zero) return;
    m_editX = m_editY = 0;
    NotifyPropertyChanged(L"ViewPointX,ViewPointY");
}

void WLensDS::SetViewpointStateActive(bool active) {
    if (active == m_stateActive) return;
    m_stateActive = active;
    NotifyPropertyChanged(L"ViewPointActive");
}

void WLensDS::SetDecimalPlaces(int places) {
    if (places == m_decimalPlaces) return;
    m_decimalPlaces = places;
    NotifyPropertyChanged(L"XYDecimalPlaces");
}

void WLensDS::SetSelectedEffect(int viewpointMode) {
    m_viewpointMode = viewpointMode;
    NotifyPropertyChanged(L"ViewPointMode");
}

void WLensDS::PutEditX(const double& value) {
    if (!std::isfinite(value)) return;
    m_editX = value;
    m_editing = true;
}

void WLensDS::PutEditY(const double& value) {
    if (!std::isfinite(value)) return;
    m_editY = value;
    m_editing = true;
}

void WLensDS::OnEditViewPoint() {
    if (!m_stateActive) StateMachine::PushState(CStateLensViewPoint::kStateId);
}

void SetLensTypeDefaults(LensRecord& lens) {
    switch (lens.type) {
    case 1:
    case 2:
    case 3:
    case 10: lens.rate = 500; break;
    case 5: lens.rate = 100; break;
    case 6: lens.rate = 0; break;
    case 8: lens.rate = 20; break;
    case 12: lens.rate = 10; break;
    default: break;
    }
}

int CenterLensViewPoint(CDrawlibDoc* document, WLensDS* lens) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model || !lens) return 0;
    const ZoomPoint origin = PageOrigin(*model, model->GetActivePage());
    lens->SetPageOrigin({origin.x, origin.y});
    const std::optional<Math::Rect> box =
        model->GetSelectionCount() > 0 ? ObjectDrawnBounds(*model, model->GetFirstSelected()) : std::nullopt;
    lens->SetViewpoint(box ? DocumentPoint{std::trunc((box->left + box->right) / 2), std::trunc((box->top + box->bottom) / 2)}
                           : DocumentPoint{origin.x, origin.y});
    return 1;
}
