/*
 * Runs an import placement from the view's messages: pointer and key input choose a mode, and
 * Place imports the next waiting file and moves or scales what arrived. The files wait in m_files
 * with m_next at the one to import, and OnMessage ignores messages once m_placed is set. The
 * rectangle and the text are members registered by address with the view's object manager, so they
 * must be unregistered before this object goes. Finish ends the sequence: it records the leftover
 * files, empties the list and returns the view to the pick state.
 */
#include "AppFrameWork/ImportPlacement/ImportPlacement.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/ChangeStep.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Tools/ObjectGeometry.h"
#include "Component/MessageMgr.h"
#include "DocEngine/FeatureUse.h"
#include "DocEngine/DocFileIO.h"
#include "Filter/FilterIds.h"
#include "ResourceLib/Resources.h"
#include "Utilities/Path.h"
#include "CommonUtil/Units.h"

#include "AppFrameWork/OpenImport/WQZOpenImport.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "ToolBase/IDrawState.h"
#include "ToolBase/IDrawStateMachine.h"
#include "ToolBase/StateIdTable.h"
#include "Win32/Environment.h"
#include "Win32/Messages.h"

namespace {

// "The file could not be imported. Go on with the next file?"
constexpr const wchar_t* kGoOnAfterFailedFile = L"920f9cfd-3c30-434c-97d0-bc1fb43c96b4";
// "<width> <unit> x <height> <unit>"
constexpr const wchar_t* kSizeLine = L"ab442afa-c645-4f49-88ee-32bd45035135";
// Click, drag, Enter and Space: what each does.
constexpr const wchar_t* kPlacementHints[] = {L"03572ced-f641-4a7b-bae5-bd8ab1e12f02",
                                              L"c8f48f24-4761-401e-a6c3-66ca13c33f08",
                                              L"1ba1e91f-917d-4731-b2c2-ed314682114c"};

// Outlines drawn at the objects' scale from now on, groups' members too.
void ScaleOutlinesWithObjects(CDrawModel& model, const std::vector<WNodeHandle>& objects) {
    for (const WNodeHandle& top : objects) {
        for (WNodeHandle node = top; node; node = model.GetNextInTree(node, top))
            model.ModifyData(node, [](NodeData& data) {
                // Objects without a type or with an outline width of 0 are left alone, so their
                // style is not edited.
                if (data.objectType != OBJ_NONE && data.outline.width > 0) data.outline.style.edit().scaleWithObject = true;
            });
    }
}

}  // namespace

// The names "a.png" and "b.png" give 5 + 1 + 5 + 1 + 1 = 13 characters.
std::vector<wchar_t> MakeImportFileList(const std::vector<QvoString>& files) {
    std::vector<wchar_t> list;
    for (const QvoString& file : files) {
        list.insert(list.end(), file.view().begin(), file.view().end());
        list.push_back(L'\0');
    }
    list.push_back(L'\0');
    return list;
}

void ImportPlacement::OnMessage(IDrawViewComponent* view, uint32_t message, uint64_t wParam, int64_t lParam) {
    // After Finish, or once the last file is being placed, further messages fall through here.
    // This also absorbs the WM_CHAR that follows an Escape already handled as WM_KEYDOWN.
    if (!view || m_placed) return;
    const int x = GET_X_LPARAM(LPARAM(lParam)), y = GET_Y_LPARAM(LPARAM(lParam));
    switch (message) {
    case SM_ENTER:
        // Each placement ends with the next file waiting, or with the state left.
        while (m_automatic && !m_placed) Place(view, Mode::Keep, {}, {});
        break;
    case WM_LBUTTONDOWN:
        // The anchor is kept in device pixels and converted again at each use, so the click test
        // at button-up can compare pixels directly.
        m_dragging = true;
        m_anchorX = x;
        m_anchorY = y;
        ShowFeedback(view, x, y);
        break;
    case WM_MOUSEMOVE:
        if (m_dragging) ShowFeedback(view, x, y);
        ShowFloatingText(view, x, y);
        break;
    // Button-up decides between click and drag. With the 16-pixel limit, a travel of 16 by 10 is
    // still a click, while 17 by 0 is a drag.
    case WM_LBUTTONUP: {
        // A button-up without its button-down (the press began elsewhere) is a click.
        const bool click = !m_dragging || (std::abs(x - m_anchorX) <= kClickPixels && std::abs(y - m_anchorY) <= kClickPixels);
        const DocumentPoint to = view->DeviceToDocument(x, y);
        const DocumentPoint from = m_dragging ? view->DeviceToDocument(m_anchorX, m_anchorY) : to;
        // Cleared only after the click test and the start point have been taken from it. The
        // feedback goes before the import begins, and the next pointer move shows the text for the
        // file that is then waiting.
        m_dragging = false;
        RemoveFeedback();
        // Alt (or the message's bit 0x20) lets the drag change the proportions.
        m_keepAspect = !((GetKeyState(VK_MENU) & 0x8000) || (wParam & 0x20));
        Place(view, click ? Mode::Click : Mode::Drag, from, to);
        break;
    }
    case WM_CHAR:
        if (m_dragging) break;  // the placement keys wait for a drag to end
        if (wParam == 13) Place(view, Mode::Centre, {}, {});
        else if (wParam == 32) Place(view, Mode::Keep, {}, {});
        else if (wParam == 27) Finish(view);
        break;
    case WM_KEYDOWN:
        // Unlike the character keys above, Escape as a key-down also ends the placement in the
        // middle of a drag.
        if (wParam == VK_ESCAPE) Finish(view);
        break;
    default: break;
    }
}

// The view, the feedback objects and their registration stay this object's own. A drag taken over
// shows its rectangle here at the next pointer move, when ShowFeedback registers it. A null
// pointer fails the cast and returns 1 as well.
int ImportPlacement::CopyFrom(const IImportPlaceState* other) {
    const auto* from = dynamic_cast<const ImportPlacement*>(other);
    if (!from) return 1;
    m_name = from->m_name;
    m_usageTag = from->m_usageTag;
    m_scaleOutlines = from->m_scaleOutlines;
    m_linkFiles = from->m_linkFiles;
    m_files = from->m_files;
    m_placed = from->m_placed;
    m_next = from->m_next;
    m_dragging = from->m_dragging;
    m_keepAspect = from->m_keepAspect;
    m_anchorX = from->m_anchorX;
    m_anchorY = from->m_anchorY;
    return 0;
}

// With the anchor at (0, 0) and a ratio of 2, a pointer at (100, -30) has q = 3.33, so the height
// decides and x becomes 60. At (100, -80) q is 1.25, so the width decides and y becomes -50. The
// result is truncated to whole units.
DocumentPoint ImportPlacement::KeepAspect(DocumentPoint anchor, DocumentPoint to, double ratio) {
    const double dx = to.x - anchor.x, dy = to.y - anchor.y;
    // A level drag has no height to divide by, so its width stands in for the quotient. If that
    // exceeds the ratio, x falls back to the anchor and Place treats the result as a flat
    // rectangle.
    const double q = dy == 0 ? std::abs(dx) : std::abs(dx) / std::abs(dy);
    // The shorter side decides; the other follows, toward the pointer's quadrant.
    const double sign = (dx > 0 && dy > 0) || (dx < 0 && dy < 0) ? 1.0 : -1.0;
    if (q > ratio) to.x = std::trunc(anchor.x + sign * dy * ratio);
    else to.y = std::trunc(anchor.y + sign * dx / ratio);
    return to;
}

// Takes one file through import, optional linking and the move, all inside one transaction group.
// For a click only `to` counts, for a drag both points, and for the other modes neither. When more
// files wait, it returns without calling Finish, so the next input places the next file.
void ImportPlacement::Place(IDrawViewComponent* view, Mode mode, DocumentPoint from, DocumentPoint to) {
    if (m_next >= m_files.size()) return Finish(view);
    // The index moves on before the import, so a file that fails is not tried again and is not
    // among those RecordUnused reports later.
    const std::vector<QvoString> file = {m_files[m_next++]};
    // Several files are placed one after the other; the last one ends it.
    const bool last = m_next >= m_files.size();
    // Set before the import runs, so that messages arriving during the last file's import are
    // dropped by OnMessage.
    m_placed = last;
    WQZDoc* document = m_view ? m_view->GetQZDocument() : nullptr;
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return Finish(view);
    CTransactionGrouper step(document->GetTransactionMgr(), L"Import");
    if (!step.Start()) return Finish(view);
    const WNodeHandle layer = model->GetActiveLayer();
    // The importer call returns only success or failure. The new objects are found by comparing
    // the active layer's children before and after it.
    const std::vector<WNodeHandle> before = model->GetChildren(layer);
    if (!WQZOpenImport::ImportFilesAt(m_view, file, 0, 0)) {
        // The file said why; the user says whether the next one follows.
        step.Cancel();
        // Nothing follows the last file, so the question about going on is skipped.
        if (last) return Finish(view);
        if (QvoComponent::MessageMgr::ShowConfirmation(Framework::Resources::GetString(kGoOnAfterFailedFile),
                                                       MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
            Finish(view);
        return;
    }
    std::vector<WNodeHandle> imported;
    for (const WNodeHandle& node : model->GetChildren(layer))
        if (std::find(before.begin(), before.end(), node) == before.end()) imported.push_back(node);
    if (m_linkFiles) {
        std::error_code error;
        const std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::path(file.front().ToUtf8()), error);
        // The link is stored as an absolute path with "." and ".." resolved in the text. If the
        // absolute path cannot be formed, the name is stored as it was given.
        const QvoString linked = error ? file.front() : QvoString::FromUtf8(absolute.lexically_normal().string());
        LogChangeInOneStep(*document, TransactionKind::kImportLinkFiles, [&](CDrawModel& edited) {
            bool any = false;
            for (const WNodeHandle& node : imported) {
                const NodeData* data = edited.GetData(node);
                if (!data || data->objectType != OBJ_BITMAP_IMAGE) continue;
                // `|=` does not short-circuit, so the remaining bitmaps are still modified after
                // the first success. The result tells the caller whether anything changed.
                any |= edited.ModifyData(node, [&](NodeData& d) { d.geometry.bitmap.edit().linkedFile = linked; });
            }
            return any;
        });
    }
    // Without bounds there is nothing to position, and the step is committed with the import
    // alone.
    const std::optional<DocumentRect> box = ObjectsBounds(*model, imported, false);
    if (box) {
        const double width = box->right - box->left, height = box->top - box->bottom;
        MATRIX placement;
        switch (mode) {
        case Mode::Click:
            // y grows upwards: the left-top corner is (left, top).
            placement = MATRIX::Translation(to.x - box->left, to.y - box->top);
            break;
        case Mode::Centre:
            // The box's centre goes to the origin: a box from 10 to 30 across moves by -20.
            placement = MATRIX::Translation(-(box->left + box->right) / 2, -(box->top + box->bottom) / 2);
            break;
        case Mode::Keep: break;
        case Mode::Drag: {
            // The ratio passed on must be positive because KeepAspect divides by it, so an import
            // without width or height uses 1.
            if (m_keepAspect) to = KeepAspect(from, to, width > 0 && height > 0 ? width / height : 1.0);
            // A flat rectangle would flatten the objects: it places as a click on its corner.
            if (to.x == from.x || to.y == from.y) {
                // The smaller x and the larger y give the left-top corner whichever way the
                // pointer went.
                placement = MATRIX::Translation(std::min(from.x, to.x) - box->left, std::max(from.y, to.y) - box->top);
                break;
            }
            const double left = std::min(from.x, to.x), right = std::max(from.x, to.x);
            const double bottom = std::min(from.y, to.y), top = std::max(from.y, to.y);
            // An import without width or height keeps its size on that axis.
            const double sx = width > 0 ? (right - left) / width : 1.0;
            double sy = height > 0 ? (top - bottom) / height : 1.0;
            // KeepAspect truncates the corner to whole units, which can leave the two scales
            // slightly apart. Scales of 2 and 2.0001 differ by about 0.00005 as a ratio, so both
            // become 2 and the scaling is exactly uniform.
            if (sy > 0 && std::abs(sx / sy - 1) < 0.0001) sy = sx;
            // Scaled about the box's left-bottom corner, which goes to the rectangle's.
            placement = MATRIX::FromRecord(sx, 0, left - sx * box->left, 0, sy, bottom - sy * box->bottom);
            break;
        }
        }
        const bool scaled = placement.d11 != 1 || placement.d22 != 1;
        if (mode != Mode::Keep)
            LogChangeInOneStep(*document, TransactionKind::kMove, [&](CDrawModel& edited) {
                // The outlines are marked before the transformation, and only when it really
                // scales; a plain move leaves their setting as it was.
                if (scaled && m_scaleOutlines) ScaleOutlinesWithObjects(edited, imported);
                return edited.TransformMany(imported, placement) > 0;
            });
    }
    // The step is closed before Finish changes the view's state. After the last file m_next equals
    // the file count, so Finish then has no unused files to record.
    step.Commit();
    if (last) Finish(view);
}

void ImportPlacement::ShowFeedback(IDrawViewComponent* view, int x, int y) {
    const DocumentPoint a = view->DeviceToDocument(m_anchorX, m_anchorY), b = view->DeviceToDocument(x, y);
    // The first corner is repeated as the fifth point to close the outline.
    m_feedback.SetPoints({{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}, {a.x, a.y}});
    // Later calls only replace the points; the object is registered once per drag.
    if (m_feedbackShown || !m_view) return;
    if (const auto manager = m_view->GetTransientObjectMgr(); manager && manager->RegisterObject(&m_feedback)) {
        m_feedbackShown = true;
        m_feedbackManager = manager;
    }
}

void ImportPlacement::ShowFloatingText(IDrawViewComponent* view, int x, int y) {
    const DocumentPoint at = view->DeviceToDocument(x, y);
    double width = 0, height = 0;
    if (m_dragging) {
        const DocumentPoint anchor = view->DeviceToDocument(m_anchorX, m_anchorY);
        width = std::abs(at.x - anchor.x), height = std::abs(at.y - anchor.y);
    }
    // While no drag runs, both sizes are 0 and GetText leaves the size line out and adds the
    // hints.
    m_text.SetText(GetText(width, height, m_dragging, true));
    m_text.SetAnchor({at.x, at.y}, POINT{24, 12});
    if (m_textShown || !m_view) return;
    const auto manager = m_view->GetTransientObjectMgr();
    if (!manager || !manager->RegisterObject(&m_text)) return;
    m_textShown = true;
    // The rectangle and the text share this one manager reference, which RemoveFeedback uses to
    // take both back.
    m_feedbackManager = manager;
}

void ImportPlacement::RemoveFeedback() {
    // The manager it was registered with, if that still exists (the view may
    // be going away with this placement).
    if (const auto manager = m_feedbackManager.lock()) {
        if (m_feedbackShown) manager->UnregisterObject(&m_feedback);
        if (m_textShown) manager->UnregisterObject(&m_text);
    }
    m_feedbackManager.reset();
    m_feedbackShown = m_textShown = false;
    m_feedback.ClearInfo();
}

// The manager was given the addresses of two members, so they are withdrawn here before those
// members are destroyed.
ImportPlacement::~ImportPlacement() { RemoveFeedback(); }

void ImportPlacement::RecordUnused(size_t from) const {
    // Without a usage tag there is no context to record under, and nothing is reported.
    if (m_usageTag.IsEmpty()) return;
    for (size_t i = from; i < m_files.size(); ++i) {
        const FilterInfo* filter = FLTGetFilterInfo(FLTAutosenseFile(m_files[i]));
        RegisterFileFormatUse(m_usageTag, m_files[i], filter ? QvoString(filter->name) : QvoString(), QvoString(),
                              false);
    }
}

QvoString ImportPlacement::GetText(double width, double height, bool dragging, bool hints) const {
    // Once the list is used up or still empty, the placement's own name stands in for a file name.
    const QvoString& file = m_next < m_files.size() ? m_files[m_next] : m_name;
    QvoString text = SystemIO::Path::GetFileName(file);
    const WQZDoc* document = m_view ? m_view->GetQZDocument() : nullptr;
    if (document && (width > 0 || height > 0)) {
        const CDocPrefs& prefs = document->GetDocPrefs();
        const double scale = prefs.GetDrawingScale() > 0 ? prefs.GetDrawingScale() : 1.0;
        auto number = [&](double units, int unit, double resolution) {
            // The drawing scale is applied before truncation: 1000.6 units at a scale of 2 become
            // 2001, not 2000.
            return UNITConvToUnitAndStringEx(std::trunc(units * scale), unit, resolution, 3, true);
        };
        const int across = prefs.GetUnit(), up = prefs.GetVerticalUnit();
        text += L"\n" + QvoString::Format(Framework::Resources::GetString(kSizeLine).c_str(),
                                          number(width, across, prefs.GetResolutionX()).c_str(),
                                          UNITGetUnitAsString(across, 4).c_str(),
                                          number(height, up, prefs.GetResolutionY()).c_str(),
                                          UNITGetUnitAsString(up, 4).c_str());
    }
    if (!dragging && hints)
        for (const wchar_t* hint : kPlacementHints) text += L"\n" + Framework::Resources::GetString(hint);
    return text;
}

// RecordUnused needs m_files and m_next as they stand, so it must run before both are reset. The
// view must not be null; OnMessage checks that for the calls that come through it.
void ImportPlacement::Finish(IDrawViewComponent* view) {
    RemoveFeedback();
    RecordUnused(m_next);
    m_placed = true;
    m_files.clear();
    m_next = 0;
    if (IDrawStateMachine* machine = view->GetDrawStateMachine()) machine->EnterState(StateIds::kPick, 0, 0);
}

void ImportThroughDialog(WQZDoc& document, bool linkFiles) {
    // The callback fills in the placement it is handed. If the dialog is cancelled or yields no
    // files it returns false without setting files, so IsBusy does not become true through it.
    document.Import(0, [linkFiles](ImportPlacement& placement) {
        placement.SetName(L"Import");
        placement.SetUsageTag(L"Import");
        placement.SetLinkFiles(linkFiles);
        WQZOpenImport::ImportDialogResult chosen;
        if (!WQZOpenImport::RunImportDialog(chosen) || chosen.files.empty()) return false;
        placement.SetFiles(chosen.files);
        return true;
    });
}
