/*
 * Answers keyed requests and attribute queries about a document, with arguments and results
 * carried in type-erased values. Request performs actions such as drawing a page, while
 * GetAttribute computes its answers from the model, the preferences and the metadata. Two key
 * tables decide what is handled here, and other keys pass to CDrawlibDoc, though CanRequest looks
 * at its own table alone. An argument must hold the exact type its branch casts to, because a
 * failed cast throws.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cwctype>
#include <pwd.h>
#include <unistd.h>

#include "AppFrameWork/DocRequests/DocumentRequests.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/DrawModel.h"
#include "ResourceLib/Resources.h"

namespace {

using namespace DocumentRequestKeys;
namespace Req = Data::Requests::Document;

// Each key here has a branch in Request. A new branch needs its key added, or CanRequest will deny
// it.
constexpr std::array<GUID, 6> kRequests = {kMayRunInBackground, kDrawPage, kDrawPageForPreflight,
                                           kSuspend,            kCreateThumbnail, kColourUsage};
// Listing a key does two things: GetAttribute computes it here, and SetAttribute and
// RemoveAttribute refuse it, which makes it read-only.
constexpr std::array<GUID, 19> kAttributes = {
    kTitle,      kPageSize,  kPageCount,  kCurrentPage,   kPageNames,         kPaperSizes,  kAuthor,
    kFirstText,  kSecondText, kSelectionPages, kPaperType, kPageOrigin,     kPageUnit,    kPageLayout,
    kPageNumbers, kMasterPageNumbers, kPageRect, kDisplayArea, kResolution};
constexpr const wchar_t* kUnnamedPageText = L"b235555b-da30-4a12-83dd-276033109fba";
constexpr const wchar_t* kPublishToPdf = L"Publish To PDF";

template <size_t N>
bool Holds(const std::array<GUID, N>& keys, const GUID& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

QvoString SystemUserName() {
    // The account database comes first, then the USER variable; with neither, the name is empty.
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_name) return QvoString::FromUtf8(entry->pw_name);
    if (const char* name = std::getenv("USER")) return QvoString::FromUtf8(name);
    return QvoString();
}

// Page 2 named "Plan" gives "2: Plan". Without a name, and with the fallback prefix, it gives
// "Page 2".
QvoString PageName(const CDrawModel& model, int index) {
    const NodeData* page = model.GetData(model.GetPage(index));
    if (page && !page->name.IsEmpty()) return QvoString::Format(L"%d: %ls", index, page->name.c_str());
    QvoString prefix = Framework::Resources::GetString(kUnnamedPageText);
    // The resource file trims its values, so the separating space is ours.
    if (prefix.IsEmpty()) prefix = L"Page";
    // back() needs a non-empty string, which the fallback above ensures.
    if (!std::iswspace(prefix.view().back())) prefix += L" ";
    return QvoString::Format(L"%ls%d", prefix.c_str(), index);
}

// Adds to what usage already holds. Colours keep the order in which they are first met, and
// colours and names grow together, so equal positions belong together.
void CollectColours(const CDrawModel& model, Req::ColourUsage& usage) {
    auto add = [&](std::uint32_t colour) {
        if (std::find(usage.colours.begin(), usage.colours.end(), colour) != usage.colours.end()) return;
        usage.colours.push_back(colour);
        // The mask drops the top byte and the padding keeps six digits, so 0x0000FF becomes
        // "#0000ff".
        usage.names.push_back(QvoString::Format(L"#%06x", colour & 0xFFFFFFu));
        usage.models.insert(L"RGB");
    };
    const WNodeHandle root = model.GetRoot();
    for (WNodeHandle node = model.GetFirstChild(root); node; node = model.GetNextInTree(node, root)) {
        const NodeData* data = model.GetData(node);
        // Group nodes are passed over here, but the walk still reaches the objects inside them.
        if (!data || data->treeType != TREE_OBJECT) continue;
        if (data->fill.kind == FILL_UNIFORM) add(ColorToRgb(data->fill.color));
        if (data->outline.width > 0) add(ColorToRgb(data->outline.color));
    }
}

}  // namespace

bool WQZDoc::CanRequest(const GUID& key) const { return Holds(kRequests, key); }

// True means the key was recognised, not that work was done. A missing target or an empty
// thumbnail size also returns true and leaves result as it was.
bool WQZDoc::Request(const GUID& key, const QvoUtils::Any& argument, QvoUtils::Any& result) {
    if (key == kMayRunInBackground) {
        const QvoString operation = std::any_cast<QvoString>(argument);
        CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
        bool may = app && app->GetAppPrefs().GetMultiTasking() && !IsClosing() && !app->GetMacroRecorder();
        // TODO: "Publish To PDF" may not run in the background when the
        // document holds a custom object of component
        // {8C80BEAF-FC2A-48C6-BE5A-34983A9CA61E}; the engine has no custom
        // objects yet, so no document holds one.
        (void)kPublishToPdf;
        (void)operation;
        result = may;
        return true;
    }
    if (key == kDrawPage || key == kDrawPageForPreflight) {
        const auto& draw = std::any_cast<const Req::DrawPage&>(argument);
        if (draw.target) result = FLTRenderPage(this, draw.page, draw.area, draw.pixelsPerUnit, false, *draw.target);
        return true;
    }
    if (key == kSuspend) {
        if (std::any_cast<bool>(argument)) BeginSuspended();
        else EndSuspended();
        return true;
    }
    if (key == kCreateThumbnail) {
        const auto& thumbnail = std::any_cast<const Req::CreateThumbnail&>(argument);
        ExportArea area;
        // The master page has index 0 and is raised to 1, so the thumbnail then shows the first
        // page.
        const int page = GetDrawModel() ? std::max(1, GetDrawModel()->GetPageIndex(GetDrawModel()->GetActivePage())) : 1;
        if (thumbnail.target && thumbnail.width > 0 && thumbnail.height > 0 &&
            FLTComputeExportArea(this, page, false, area)) {
            // The smaller ratio keeps the proportions and fits both sides: a 200 by 100 target for
            // a 10 by 10 area gives 10 pixels per unit. Heights are top minus bottom because y
            // grows upwards.
            const double scale = std::min(thumbnail.width / (area.right - area.left),
                                          thumbnail.height / (area.top - area.bottom));
            result = FLTRenderPage(this, page, area, scale, false, *thumbnail.target);
        }
        return true;
    }
    if (key == kColourUsage) {
        // The caller passes a pointer to its own record, which is filled in place; result is not
        // set.
        auto* usage = std::any_cast<Req::ColourUsage*>(argument);
        if (usage && GetDrawModel()) CollectColours(*GetDrawModel(), *usage);
        return true;
    }
    return CDrawlibDoc::Request(key, argument, result);
}

bool WQZDoc::HasAttribute(const GUID& key) const { return Holds(kAttributes, key) || CDrawlibDoc::HasAttribute(key); }

bool WQZDoc::SetAttribute(const GUID& key, const QvoUtils::Any& value) {
    return !Holds(kAttributes, key) && CDrawlibDoc::SetAttribute(key, value);
}

bool WQZDoc::RemoveAttribute(const GUID& key) { return !Holds(kAttributes, key) && CDrawlibDoc::RemoveAttribute(key); }

// Each listed key returns true, so a key added to the table without a branch below would report
// success with value untouched. Without a model the page count is 0, and the per-page lists come
// out empty.
bool WQZDoc::GetAttribute(const GUID& key, QvoUtils::Any& value) const {
    if (!Holds(kAttributes, key)) return CDrawlibDoc::GetAttribute(key, value);
    const CDrawModel* model = GetDrawModel();
    const int pages = model ? model->GetPageCount() : 0;
    const CDocPrefs& prefs = GetDocPrefs();
    // The preferences hold one size for the whole document, so kPaperSizes repeats it once per
    // page.
    const DocumentSizeValue paper{prefs.GetPageWidth(), prefs.GetPageHeight()};
    if (key == kTitle) value = GetTitle();
    else if (key == kPageSize) value = paper;
    else if (key == kPageCount) value = long(pages);
    else if (key == kCurrentPage) value = long(model ? model->GetPageIndex(model->GetActivePage()) : 0);
    else if (key == kPageNames) {
        std::vector<QvoString> names;
        for (int page = 1; page <= pages; ++page) names.push_back(PageName(*model, page));
        value = names;
    } else if (key == kPaperSizes) value = std::vector<DocumentSizeValue>(size_t(pages), paper);
    else if (key == kAuthor) {
        QvoString author = GetMetadata().author;
        if (author.IsEmpty()) author = SystemUserName();
        value = author;
    } else if (key == kFirstText) value = GetMetadata().title;
    else if (key == kSecondText) value = GetMetadata().subject;
    else if (key == kSelectionPages) {
        std::vector<long> numbers;
        if (model && model->GetSelectionCount() > 0) {
            const WNodeHandle page = model->GetPageOf(model->GetFirstSelected());
            // The first selected node stands for the selection, and its page is reported only if
            // it is the active one. These numbers count from zero, unlike kPageNumbers: page 3 is
            // reported as 2.
            if (page == model->GetActivePage()) numbers.push_back(long(model->GetPageIndex(page)) - 1);
        }
        value = numbers;
    } else if (key == kPaperType) value = long(prefs.GetPaperType());
    else if (key == kPageOrigin) value = DocumentPointValue{};
    else if (key == kPageUnit) value = long(prefs.GetPageUnit16());
    else if (key == kPageLayout) value = long(prefs.GetPageLayoutType());
    else if (key == kPageNumbers) {
        std::vector<long> numbers;
        for (int page = 1; page <= pages; ++page) numbers.push_back(page);
        value = numbers;
    } else if (key == kMasterPageNumbers) value = std::vector<long>{0};
    else if (key == kPageRect) value = DocumentRectValue{0, paper.height, paper.width, 0};
    else if (key == kDisplayArea) {
        DocumentRectValue all;
        ExportArea area;
        bool any = false;
        // Joins the export areas of the pages into one box and skips pages that yield none. The
        // cast is there because the area function takes a non-const document.
        for (int page = 1; page <= pages; ++page)
            if (FLTComputeExportArea(const_cast<WQZDoc*>(this), page, false, area)) {
                // The first area replaces the initial rectangle, whose own values would otherwise
                // take part in the minimum and maximum. Areas spanning 2 to 5 and 4 to 9 across
                // then join to 2 to 9.
                if (!any) all = {area.left, area.top, area.right, area.bottom};
                all.left = std::min(all.left, area.left), all.right = std::max(all.right, area.right);
                all.top = std::max(all.top, area.top), all.bottom = std::min(all.bottom, area.bottom);
                any = true;
            }
        value = all;
    } else if (key == kResolution) value = long(std::lround(prefs.GetResolutionX()));
    return true;
}
