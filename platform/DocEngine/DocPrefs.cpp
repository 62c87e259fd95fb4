/*
 * Answers page and duplicate-offset preferences from one of two places. With a document, values
 * live on the root of its drawing; without one, in this object's own fields. Page access goes
 * through GetPage and SetPage, the offsets through Get and Set, which make that choice. A document
 * that has no drawing still reads as the fields, but refuses writes.
 */
#include "DocEngine/DocPrefs.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cwchar>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/NudgeSettings.h"

namespace {
CDrawModel* ModelOf(CDrawlibDoc* document) { return document ? document->GetDrawModel() : nullptr; }
}  // namespace

CDocPrefs::Page CDocPrefs::GetPage() const {
    const CDrawModel* model = ModelOf(m_document);
    if (!model) return {m_pageWidth, m_pageHeight, m_landscape};
    const PageProperties page = model->GetPageSize(model->GetRoot());
    // Converted sizes are rounded to whole internal units, so a size set with a fraction reads
    // back without it.
    return {std::round(DocUnits::ToInternal(page.width)), std::round(DocUnits::ToInternal(page.height)), page.landscape};
}

bool CDocPrefs::SetPage(const Page& page) {
    if (!m_document) {
        m_pageWidth = page.width, m_pageHeight = page.height, m_landscape = page.landscape;
        return true;
    }
    CDrawModel* model = ModelOf(m_document);
    return model &&
           model->SetPageSize(model->GetRoot(), PageProperties{DocUnits::FromInternal(page.width),
                                                               DocUnits::FromInternal(page.height), page.landscape});
}

double CDocPrefs::GetPageWidth() const { return GetPage().width; }
double CDocPrefs::GetPageHeight() const { return GetPage().height; }
bool CDocPrefs::GetLandscape() const { return GetPage().landscape; }

bool CDocPrefs::SetPageSize(double width, double height) {
    // Reads the whole page first, so that the orientation survives a change of size.
    Page page = GetPage();
    page.width = width, page.height = height;
    return SetPage(page);
}

bool CDocPrefs::SetLandscape(bool landscape) {
    Page page = GetPage();
    // Only the flag changes here; width and height are passed on as they were, not swapped.
    page.landscape = landscape;
    return SetPage(page);
}

int CDocPrefs::Get(const wchar_t* name, int fallback) const {
    // A document's own fields keep the defaults: they answer for a value its
    // drawing lacks.
    return DrawingIntValue(ModelOf(m_document), name, fallback);
}

int CDocPrefs::GetDuplicateOffsetX() const { return Get(NudgeSettingNames::kDuplicateOffsetX, m_duplicateOffsetX); }
int CDocPrefs::GetDuplicateOffsetY() const { return Get(NudgeSettingNames::kDuplicateOffsetY, m_duplicateOffsetY); }

bool CDocPrefs::SetDefaultDuplicateOffsetX(int units) {
    // Defaults can be set only without a document; with one, this answers false and the drawing is
    // not touched.
    return !m_document && Set(NudgeSettingNames::kDuplicateOffsetX, units, m_duplicateOffsetX);
}

bool CDocPrefs::SetDefaultDuplicateOffsetY(int units) {
    return !m_document && Set(NudgeSettingNames::kDuplicateOffsetY, units, m_duplicateOffsetY);
}

int DrawingIntValue(const CDrawModel* model, const wchar_t* name, int fallback) {
    if (!model) return fallback;
    const int byDefault = fallback;
    const NodeData* root = model->GetData(model->GetRoot());
    const auto& properties = root->properties.get();
    const auto found = properties.find(name);
    if (found == properties.end()) return byDefault;
    const std::wstring text = found->second.c_str();
    wchar_t* end = nullptr;
    // wcstol sets errno on overflow but does not clear it on success, so an old ERANGE would make
    // a good number look bad.
    errno = 0;
    const long value = std::wcstol(text.c_str(), &end, 10);
    // The whole text must be a number that fits an int: "12" gives 12, while "12px", an empty text
    // and "3000000000" give the fallback. The int limits matter where long is wider than int;
    // where it is not, ERANGE catches the overflow.
    if (text.empty() || *end != L'\0' || errno == ERANGE || value < INT_MIN || value > INT_MAX) return byDefault;
    return static_cast<int>(value);
}

bool CDocPrefs::Set(const wchar_t* name, int value, int& own) {
    if (!m_document) {
        own = value;
        return true;
    }
    CDrawModel* model = ModelOf(m_document);
    if (!model) return false;
    // An unchanged value is not written. This covers a missing property too: with a default of 10
    // and nothing stored, setting 10 succeeds and stores nothing.
    if (Get(name, own) == value) return true;
    return model->SetProperty(model->GetRoot(), name, QvoString::Format(L"%d", value));
}
