#include "DocEngine/DocPrefs.h"

#include <cmath>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"

namespace {
CDrawModel* ModelOf(CDrawlibDoc* document) { return document ? document->GetDrawModel() : nullptr; }
}  // namespace

CDocPrefs::Page CDocPrefs::GetPage() const {
    const CDrawModel* model = ModelOf(m_document);
    if (!model) return {m_pageWidth, m_pageHeight, m_landscape};
    const PageProperties page = model->GetPageSize(model->GetRoot());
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
    Page page = GetPage();
    page.width = width, page.height = height;
    return SetPage(page);
}

bool CDocPrefs::SetLandscape(bool landscape) {
    Page page = GetPage();
    page.landscape = landscape;
    return SetPage(page);
}
