#include "AppFrameWork/DocServices/WDrawingInfo.h"

#include <vector>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/CDrawlibApp.h"

bool WDrawingInfo::CloseAll(CDrawlibApp& app) {
    std::vector<CDrawlibDoc*> documents = app.GetDocumentList();
    for (CDrawlibDoc* document : documents) {
        if (!app.HasDocument(document)) continue;
        if (auto* qzDocument = dynamic_cast<WQZDoc*>(document)) {
            if (!qzDocument->Close(1)) return false;
        } else {
            document->OnCloseDocument();
        }
    }
    return true;
}
