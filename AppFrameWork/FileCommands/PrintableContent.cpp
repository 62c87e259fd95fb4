/*
 * Decides whether a print would show anything, by walking pages, layers and objects until the
 * first hit, and falling back on text still being edited.
 */
#include "AppFrameWork/FileCommands/PrintableContent.h"

#include "AppFrameWork/FileCommands/CommandPreparation.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"

bool DocumentHasPrintableContent(CDrawlibDoc* document) {
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return false;
    // The bound is inclusive because index 0 is the master page: with three pages the indexes run
    // from 0 to 3.
    for (int index = 0; index <= model->GetPageCount(); ++index) {
        const WNodeHandle page = model->GetPage(index);
        if (!page) continue;
        for (const WNodeHandle& layer : model->GetChildren(page)) {
            const NodeData* data = model->GetData(layer);
            if (!data || data->treeType != TREE_LAYER || !(data->flags & NODE_PRINTABLE)) continue;
            for (const WNodeHandle& object : model->GetChildren(layer)) {
                const NodeData* objectData = model->GetData(object);
                // Guidelines alone do not make a page printable. A group counts without a look at
                // its members.
                if (objectData && (objectData->treeType == TREE_OBJECT || objectData->treeType == TREE_GROUP) &&
                    objectData->objectType != OBJ_GUIDELINE)
                    return true;
            }
        }
    }
    // Text being typed on the canvas is printed as it stands.
    const auto* qzDocument = dynamic_cast<const WQZDoc*>(document);
    return qzDocument && CommandPreparation::IsTextBeingEdited(*qzDocument);
}
