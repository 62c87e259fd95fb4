#include "NativeDrawingFixture.h"

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/Units.h"

namespace {
double Px(double pixels) { return DocUnits::FromScreenPixels(pixels); }
}  // namespace

bool WriteNativeDrawingWithBox(const std::string& path, double left, double top, double width, double height,
                               std::uint32_t rgb) {
    CDrawlibDoc document;
    if (!document.OnNewDocument()) return false;
    CDrawModel* model = document.GetDrawModel();
    NodeData box;
    box.objectType = OBJ_RECTANGLE;
    box.geometry.x = Px(left), box.geometry.y = Px(top - height), box.geometry.w = Px(width), box.geometry.h = Px(height);
    box.fill = Fill::Uniform(rgb);
    box.outline = Outline::Solid(Px(1), 0x000000);
    model->BeginChanges();
    model->CreateNode(model->GetActiveLayer(), box);
    model->EndChanges();
    return WIOSaveTuzmarFile(&document, QvoString::FromUtf8(path)) == WIO_OK;
}

bool WriteNativeDrawingWithPages(const std::string& path, const std::vector<std::uint32_t>& colours) {
    CDrawlibDoc document;
    if (!document.OnNewDocument()) return false;
    CDrawModel* model = document.GetDrawModel();
    model->BeginChanges();
    for (size_t i = 1; i < colours.size(); ++i) model->InsertPage(model->GetPageCount());
    for (size_t i = 0; i < colours.size(); ++i) {
        NodeData box;
        box.objectType = OBJ_RECTANGLE;
        box.geometry.x = Px(100), box.geometry.y = Px(-300), box.geometry.w = Px(300), box.geometry.h = Px(200);
        box.fill = Fill::Uniform(colours[i]);
        box.outline = Outline::Solid(Px(1), 0x000000);
        const WNodeHandle page = model->GetPage(int(i) + 1);
        model->CreateNode(model->GetLastChild(page), box);
    }
    model->EndChanges();
    return WIOSaveTuzmarFile(&document, QvoString::FromUtf8(path)) == WIO_OK;
}
