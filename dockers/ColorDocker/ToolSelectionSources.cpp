/*
 * Reads the fill and outline of the active document's first selected object. Each read goes from
 * application to document to model afresh and stores nothing, so the template's change test
 * compares current values. Without a document, model or selection the optional is empty, and
 * ReadColor turns that into a default colour.
 */
#include "dockers/ColorDocker/ToolSelectionSources.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"

namespace {

DataSourceFactory<WFillDataSource> s_fillDataSourceFactory(DataContextNames::Frame);
DataSourceFactory<WOutlineDataSource> s_outlineDataSourceFactory(DataContextNames::Frame);

// With several objects selected only the first counts. Callers copy the fill or outline out
// instead of keeping this pointer into the model's data.
const NodeData* FirstSelected(const CDrawlibDoc* document) {
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model || model->GetSelectionCount() == 0) return nullptr;
    return model->GetData(model->GetFirstSelected());
}

const CDrawlibDoc* ActiveDocument() {
    const CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    return app ? app->GetActiveDocument() : nullptr;
}

}  // namespace

std::optional<Fill> FirstSelectedFill(const CDrawlibDoc* document) {
    const NodeData* data = FirstSelected(document);
    return data ? std::optional<Fill>(data->fill) : std::nullopt;
}

std::optional<Outline> FirstSelectedOutline(const CDrawlibDoc* document) {
    const NodeData* data = FirstSelected(document);
    return data ? std::optional<Outline>(data->outline) : std::nullopt;
}

std::optional<Fill> WFillDataSource::GetFill() const { return FirstSelectedFill(ActiveDocument()); }

CLR_COLORSPEC WFillDataSource::ReadColor() const {
    const std::optional<Fill> fill = GetFill();
    // Non-uniform fills all read as the default colour, so a change from one to another is not
    // announced.
    return fill && fill->kind == FILL_UNIFORM ? fill->color : CLR_COLORSPEC();
}

CLR_COLORSPEC WOutlineDataSource::ReadColor() const {
    const std::optional<Outline> outline = FirstSelectedOutline(ActiveDocument());
    return outline && !outline->IsNone() ? outline->color : CLR_COLORSPEC();
}
