#include "NativeDrawingFixture.h"

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocFileIO.h"

bool WriteNativeDrawingWithBox(const std::string& path, double left, double top, double width, double height,
                               std::uint32_t rgb) {
    CDrawlibDoc document;
    if (!document.OnNewDocument()) return false;
    CDrawModel* model = document.GetDrawModel();
    NodeData box;
    box.objectType = OBJ_RECTANGLE;
    box.geometry.x = left, box.geometry.y = top - height, box.geometry.w = width, box.geometry.h = height;
    box.fill = {Fill::Solid, rgb};
    box.outline = {1, 0x000000};
    model->BeginChanges();
    model->CreateNode(model->GetActiveLayer(), box);
    model->EndChanges();
    return WIOSaveTuzmarFile(&document, QvoString::FromUtf8(path)) == WIO_OK;
}
