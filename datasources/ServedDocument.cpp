/*
 * Resolves a data source's context to its WQZDoc; null when the application or the document fails
 * its cast.
 */
#include "datasources/ServedDocument.h"

#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "Binding/DataSourceImpl.h"

WQZDoc* ServedDocument(const DataSourceImpl& source) {
    auto* app = dynamic_cast<WQZApp*>(CDrawlibApp::GetDrawlibApp());
    return app ? dynamic_cast<WQZDoc*>(app->GetDocumentOfContext(source.GetDataContext())) : nullptr;
}
