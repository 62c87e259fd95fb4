#include "AppFunctionalCore/StatusBar/StatusTexts.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFunctionalCore/StatusBar/SelectionDescription.h"
#include "AppFunctionalCore/StatusBar/StatusFillOutline.h"
#include "AppFunctionalCore/StatusBar/StatusFormat.h"
#include "Colour/ColorSpec.h"
#include "DocEngine/DrawModel.h"
#include "CommonUtil/Units.h"
#include "ResourceLib/Resources.h"

QvoString StatusResource(const wchar_t* guid, const wchar_t* fallback) {
    QvoString text = Framework::Resources::GetString(guid);
    return text.IsEmpty() ? QvoString(fallback) : text;
}

QvoString ComposeStatusText(const QvoString& format, std::initializer_list<QvoString> args) {
    std::wstring out;
    auto next = args.begin();
    const std::wstring_view text = format.view();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'%' && i + 1 < text.size() && (text[i + 1] == L's' || text[i + 1] == L'd') &&
            next != args.end()) {
            out += next->view();
            ++next;
            ++i;
        } else {
            out += text[i];
        }
    }
    return QvoString(out);
}

namespace {

QvoString Number(int value) { return QvoString::Format(L"%d", value); }

// The kind's name of an object type.
QvoString KindName(const WDSMDrawObjectInfo& objects) {
    if (objects.GetTreeType() == TREE_GROUP)
        return ComposeStatusText(StatusResource(L"3312f6f9-6b11-4fcd-985e-8a9d2deec3ac", L"Group of %d Objects"),
                                 {Number(objects.GetMemberCount())});
    if (objects.GetTreeType() == TREE_LINK_GROUP)
        return StatusResource(L"2175e254-4ed5-4c84-8925-8ddd4bb37557", L"Effect Group");
    switch (objects.GetObjectType()) {
        case OBJ_RECTANGLE: return StatusResource(L"21d7a719-7e1d-41aa-9933-1f27634c52b7", L"Rectangle");
        case OBJ_ELLIPSE: return StatusResource(L"d7b0f3a3-7a93-444b-ba17-e189f95d0d97", L"Ellipse");
        case OBJ_CURVE: return StatusResource(L"612fae42-a096-401b-8d67-2797699ce034", L"Curve");
        case OBJ_ARTISTIC_TEXT: return StatusResource(L"48472139-2ca1-4191-9080-e263d41688d3", L"Artistic Text");
        case OBJ_BITMAP_IMAGE: return StatusResource(L"a0273bcd-1368-4899-a018-63c3e4537f60", L"Bitmap");
        case OBJ_PARAGRAPH_TEXT: return StatusResource(L"891d93d9-0d3c-40f6-bc45-f0c69775684d", L"Paragraph Text");
        case OBJ_POLYGON: return StatusResource(L"c372d0d6-88a8-4f51-b910-5449b281b374", L"Polygon");
        case OBJ_GUIDELINE: return StatusResource(L"96ee8805-88f0-411a-989d-7bdb93889aee", L"Guideline");
        default: return StatusResource(L"6a08351d-9cbd-4e17-b5c2-8201a727d3d9", L"Object");
    }
}

COLORREF ToColorRef(std::uint32_t rgb) { return RGB((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff); }

StatusSwatch FillSwatch(const Fill& fill) {
    StatusSwatch swatch;
    swatch.text = ComposeStatusText(StatusResource(L"34e3970c-558c-4dd5-b13c-b4f3252f64a0", L"Fill: %s"),
                                    {BuildFillStatusText(fill)});
    if (fill.kind == FILL_NONE) return swatch;
    swatch.present = true;
    swatch.colour = ToColorRef(ColorToRgb(fill.color));
    return swatch;
}

StatusSwatch OutlineSwatch(const Outline& outline, const WQZDoc& document) {
    StatusSwatch swatch;
    swatch.text = ComposeStatusText(StatusResource(L"c76c566d-6473-4ab0-a459-b3e6858168e8", L"Outline: %s"),
                                    {BuildOutlineStatusText(document, outline)});
    if (outline.IsNone()) return swatch;
    swatch.present = true;
    swatch.colour = ToColorRef(ColorToRgb(outline.color));
    return swatch;
}

}  // namespace

WDrawStatBar* GetDrawStatusBar() {
    WQZApp* app = WQZApp::Get();
    return app ? app->GetDrawStatusBar() : nullptr;
}

SelectionStatusTexts ComposeSelectionStatusTexts(WQZDoc& document) {
    const CDrawModel* model = document.GetDrawModel();
    if (!model) return SelectionStatusTexts();
    WDSMDrawObjectInfo objects(*model, WDSMSelect(nullptr, model->GetSelection()));
    objects.InitializeObjectData(true);
    return ComposeSelectionStatusTexts(document, objects);
}

SelectionStatusTexts ComposeSelectionStatusTexts(WQZDoc& document, const WDSMDrawObjectInfo& objects) {
    SelectionStatusTexts texts;
    const CDrawModel* model = document.GetDrawModel();
    WSelectionInfo* info = document.GetSelectionInfo();
    const int count = objects.GetObjectCount();
    if (!model || !info || count < 1) return texts;
    const NodeData* layer = model->GetData(objects.GetLayer());
    const QvoString layerName = layer ? layer->name : QvoString();
    if (count == 1) {
        texts.object = ComposeStatusText(StatusResource(L"345b96e2-9c5f-4e75-832b-459a9718c1e6", L"%s on %s"),
                                         {KindName(objects), layerName});
        texts.fill = FillSwatch(objects.GetFill());
        texts.outline = OutlineSwatch(objects.GetOutline(), document);
    } else {
        texts.object =
            ComposeStatusText(StatusResource(L"45f3a796-dac5-487e-a1bb-773c680707ce", L"%d Objects Selected on %s"),
                              {Number(count), layerName});
    }
    const SelectionBox& box = info->GetSelectionBox();
    const SelectionPoint centre = info->GetSelectionCentre();
    const MATRIX user = GetDocumentUserMatrix(&document);
    const double scale = document.GetDocPrefs().GetDrawingScale();
    texts.details = ComposeStatusText(
        StatusResource(L"ee1f6c6f-09cc-4bd1-a3df-c8334fd4dc68", L"Width: %s Height: %s Center: (%s%s %s) %s"),
        {FormatHorizontalValue(&document, std::fabs(scale * (box.right - box.left))),
         FormatVerticalValue(&document, std::fabs(scale * (box.top - box.bottom))),
         FormatHorizontalValue(&document, user.ApplyX(centre.x, centre.y)), GetListSeparator(),
         FormatVerticalValue(&document, user.ApplyY(centre.x, centre.y)), StatusUnitName(&document)});
    return texts;
}

int SetSelectionStatusText(WQZDoc* document) {
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    return model ? SetSelectionStatusText(document, WDSMSelect(nullptr, model->GetSelection())) : 0;
}

int SetSelectionStatusText(WQZDoc* document, const WDSMSelect& selection) {
    if (!document || !document->GetDrawModel()) return 0;
    WDSMDrawObjectInfo objects(*document->GetDrawModel(), selection);
    objects.InitializeObjectData(true);
    const SelectionStatusTexts texts = ComposeSelectionStatusTexts(*document, objects);
    if (WDrawStatBar* bar = GetDrawStatusBar()) {
        bar->SetCustomCategoryText(texts.object, STATUSBAR_OBJECT, nullptr);
        bar->SetCustomCategoryText(texts.details, STATUSBAR_DETAILS, nullptr);
        bar->SetSwatches(texts.fill, texts.outline);
    }
    ShowSelectionDescriptionStatus(document);
    return 1;
}

int RefreshSelectionStatusText() {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    return SetSelectionStatusText(dynamic_cast<WQZDoc*>(app ? app->GetActiveDocument() : nullptr));
}

int ShowCursorPositionStatus(WQZDoc* document, double x, double y) {
    if (!document) return 0;
    SetStatusBarCategoryText(FormatCursorPositionText(*document, x, y), STATUSBAR_CURSOR);
    return 1;
}

QvoString FormatMoveText(const WQZDoc& document, double dx, double dy) {
    const double scale = document.GetDocPrefs().GetDrawingScale();
    const double x = dx * scale, y = dy * scale;
    const QvoString unit = StatusUnitName(&document);
    const auto cut = [](QvoString text) { return text.length() > 19 ? QvoString(text.view().substr(0, 19)) : text; };
    static const QvoString format =
        StatusResource(L"da29b28e-a9f2-4477-b4ef-85e8912e211f", L"Move%sdx: %s %s dy: %s %s Distance: %s Angle: %s");
    return ComposeStatusText(format, {QvoString(L" "), cut(FormatHorizontalValue(&document, x)), unit,
                                      cut(FormatVerticalValue(&document, y)), unit,
                                      cut(FormatHorizontalValue(&document, std::sqrt(x * x + y * y) + 0.5)),
                                      QvoString::Format(L"%.1f", MoveAngle(x, y))});
}

QvoString FormatBoxSizeText(const WQZDoc& document, double width, double height) {
    const double scale = document.GetDocPrefs().GetDrawingScale();
    static const QvoString format = StatusResource(L"3ab8063c-c775-4550-a01d-3d672ba0ca51", L"Width: %s Height: %s %s");
    return ComposeStatusText(format,
                             {FormatHorizontalValue(&document, std::fabs(width * scale)),
                              FormatVerticalValue(&document, std::fabs(height * scale)), StatusUnitName(&document)});
}

int ShowMoveStatus(WQZDoc* document, double dx, double dy) {
    if (!document) return 0;
    SetStatusBarCategoryText(FormatMoveText(*document, dx, dy), STATUSBAR_OBJECT);
    return 1;
}

int ShowBoxStatus(WQZDoc* document, double width, double height) {
    if (!document) return 0;
    SetStatusBarCategoryText(FormatBoxSizeText(*document, width, height), STATUSBAR_OBJECT);
    return 1;
}

void SetStatusBarCategoryText(const QvoString& text, int category) {
    if (WDrawStatBar* bar = GetDrawStatusBar()) bar->SetCustomCategoryText(text, category, nullptr);
}

void ClearObjectStatusText() {
    if (WDrawStatBar* bar = GetDrawStatusBar()) {
        bar->SetCustomCategoryText(QvoString(), STATUSBAR_OBJECT, nullptr);
        bar->SetCustomCategoryText(QvoString(), STATUSBAR_DETAILS, nullptr);
        bar->SetSwatches(StatusSwatch{}, StatusSwatch{});
    }
}
