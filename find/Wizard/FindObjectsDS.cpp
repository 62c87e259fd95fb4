#include "find/Wizard/FindObjectsDS.h"

#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/DrawModel.h"
#include "Framework/MessageBox.h"
#include "ResourceLib/Resources.h"
#include "find/Criteria/FindInfo.h"
#include "find/FindDocker/FindObjectsDockerDS.h"

using namespace FindCriteria;

namespace {

constexpr const wchar_t* kGroupNames[4] = {
    L"65ecf815-7413-cf99-41ab-69f9bb48ee6e",  // objects
    L"b195c6d9-419d-0a94-4f6b-57f05b1e2b7f",  // fills
    L"29489298-22d7-dcb6-49b8-fc6b08d09bcc",  // outline
    L"b9a1f707-5af4-d482-41d7-207503af22d6",  // effects
};
constexpr const wchar_t* kNothingToCapture = L"5b8e2f71-0c4d-4e9a-b3f6-2d7a1c9e8f45";

// The wizard's names of what a query holds, by place in the record.
constexpr const wchar_t* kKindNames[BuiltInKindCount] = {
    L"Curve", L"Rectangle", L"Ellipse", L"Polygon", L"Star", L"Complex star", L"", L"Artistic text",
    L"Paragraph text", L"Text on a path", L"", L"Bitmap", L"OLE object", L"3D object"};
constexpr const wchar_t* kFillNames[FillKinds::Mesh + 1] = {
    L"No fill", L"Uniform fill", L"Fountain fill", L"Two-color pattern fill", L"Bitmap pattern fill",
    L"Vector pattern fill", L"Texture fill", L"PostScript fill", L"Mesh fill"};
constexpr const wchar_t* kEffectNames[SpecialEffects::Count] = {
    L"Envelope", L"Perspective", L"Blend", L"Extrude", L"Contour", L"Lens", L"Container", L"Bitmap color mask",
    L"Transparency", L"Distortion", L"Drop shadow", L"Inner shadow", L"Rollover"};

QvoString GroupName(int group) { return Framework::Resources::GetString(kGroupNames[group]); }

// Takes the selected object's kind, fill and outline into the record.
bool CaptureSelection(CFindInfo& record) {
    CDrawlibDoc* document = GetActiveDocument();
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    const WNodeHandle selected = model ? model->GetFirstSelected() : WNodeHandle();
    const NodeData* data = selected.IsNull() ? nullptr : model->GetData(selected);
    if (!data || data->treeType != TREE_OBJECT) return false;
    static const std::pair<ObjectType, int> kKinds[] = {
        {OBJ_CURVE, CurveKind}, {OBJ_RECTANGLE, RectangleKind}, {OBJ_ELLIPSE, EllipseKind},
        {OBJ_POLYGON, PolygonKind}, {OBJ_ARTISTIC_TEXT, ArtisticTextKind}, {OBJ_PARAGRAPH_TEXT, ParagraphTextKind},
        {OBJ_BITMAP_IMAGE, BitmapKind}, {OBJ_OLE, OleKind}};
    for (const auto& [type, kind] : kKinds)
        if (data->objectType == type) record.kindValues[kind] = 1;
    if (data->fill.kind == FILL_UNIFORM) {
        record.fillKinds.kinds[FillKinds::Uniform] = 1;
        record.uniformFill.colorCheck = 1;
        record.uniformFill.fill = data->fill;
    } else if (data->fill.kind == FILL_NONE) {
        record.fillKinds.kinds[FillKinds::NoFill] = 1;
    }
    CFindInfo::CaptureOutlineFromSelection(&record, document);
    return true;
}

}  // namespace

bool FindObjectsDS::RunWizard(bool fromSelection) {
    const bool accepted = fromSelection || Framework::ModalDialog::Run(kWizardDialog, this);
    if (accepted) RecomputeChosenProperties();
    return accepted;
}

void FindObjectsDS::ReloadFromDocker() {
    BuildPropertiesTree();
    LoadStateFromDocker();
}

void FindObjectsDS::LoadStateFromDocker() {
    if (m_docker) m_chosen = m_docker->GetChosenProperties();
}

void FindObjectsDS::RecomputeChosenProperties() {
    m_chosen.clear();
    const CFindInfo* record = CFindInfo::FindInstance();
    if (!record) return;
    auto add = [this](int group, const wchar_t* name) {
        if (*name) m_chosen[GroupName(group)].push_back(name);
    };
    for (int kind = 0; kind < BuiltInKindCount && kind < static_cast<int>(record->kindValues.size()); ++kind)
        if (record->kindValues[kind]) add(0, kKindNames[kind]);
    for (int kind = 0; kind <= FillKinds::Mesh; ++kind)
        if (record->fillKinds.kinds[kind]) add(1, kFillNames[kind]);
    if (record->uniformFill.colorCheck) add(1, L"Fill color");
    if (record->outlineKinds.kinds[OutlineKinds::NoOutline]) add(2, L"No outline");
    const auto& values = record->outlineProperties.values;
    if (record->outlineKinds.kinds[OutlineKinds::PropertiesEnabled]) {
        if (values.widthCheck) add(2, L"Outline width");
        if (values.colorCheck) add(2, L"Outline color");
        if (values.overprintCheck) add(2, L"Overprint outline");
        if (values.scaleCheck) add(2, L"Scale with object");
    }
    for (int effect = 0; effect < SpecialEffects::Count; ++effect)
        if (record->effects.effects[effect]) add(3, kEffectNames[effect]);
}

bool FindObjectsDS::StartFindWizard(bool fromSelection, FindObjectsDockerDS* docker) {
    if (fromSelection) {
        CFindInfo::DeleteFindInstance();
        CFindInfo* record = CFindInfo::GetFindInstance(0);
        record->CollectComponentCriteria();
        if (!CaptureSelection(*record))
            Framework::MessageBoxW::Show(Framework::Resources::GetString(kNothingToCapture), QvoString(), MB_OK | MB_ICONWARNING);
    } else {
        CFindInfo::GetFindInstance(0);
    }
    if (!docker) return false;
    bool accepted = false;
    docker->RunWithFindObjectsDS([&](IFindObjectsDS& wizard) {
        accepted = wizard.RunWizard(fromSelection);
        if (accepted) docker->CopyChosenProperties(wizard.GetChosenProperties());
    });
    return accepted;
}
