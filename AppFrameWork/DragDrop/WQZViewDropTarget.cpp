#include "AppFrameWork/DragDrop/WQZViewDropTarget.h"

#include <map>
#include <memory>

#include "AppFrameWork/DragDrop/ObjectDrag.h"
#include "AppFrameWork/OpenImport/WQZOpenImport.h"
#include "AppFrameWork/Paste/PasteFormats.h"
#include "AppFrameWork/Paste/WQZPaste.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "Clipboard/DropTarget.h"
#include "DocEngine/CDrawlibDoc.h"
#include "ResourceLib/Resources.h"
#include "TransientDraw/ObjectMgr.h"
#include "TransientDraw/Polyline.h"
#include "Win32/Clipboard.h"
#include "Win32/Messages.h"

using namespace QvoClip;

namespace {

bool g_dragInProgress = false;
bool g_scrollRefused = false;  // a docker, menu or private drag is over a view

// The size of the feedback rectangle around the point, in device pixels.
constexpr int kFeedbackHalf = 16;
// Over the document, under the selection handles.
constexpr int kFeedbackZOrder = 50;

QvoString Text(const wchar_t* guid, const wchar_t* fallback) {
    QvoString text = Framework::Resources::GetString(guid);
    return text.IsEmpty() ? QvoString(fallback) : text;
}

QvoString FormatName(UINT format) {
    static const std::map<UINT, const wchar_t*> standard = {
        {1, L"Text"}, {2, L"Bitmap"}, {3, L"Picture (Metafile)"}, {6, L"TIFF"},
        {8, L"Device Independent Bitmap"}, {13, L"Unicode Text"}, {14, L"Picture (Enhanced Metafile)"}};
    if (auto it = standard.find(format); it != standard.end()) return it->second;
    wchar_t name[256] = {};
    return GetClipboardFormatNameW(format, name, 256) ? QvoString(name) : QvoString::Format(L"#%u", format);
}

CDrawlibDoc* DocumentOf(WQZView* view) { return view ? view->GetDrawlibDocument() : nullptr; }

// The program's own drag of objects, which the handler knows; null for
// data from outside.
const ObjectDragRecord* ObjectDrag() {
    IDragDropHandler* handler = GetAppDragDropHandler();
    return handler ? handler->CurrentObjectDrag() : nullptr;
}

// Dragged objects land in views of their own document only.
bool TakesObjectDrag(WQZView* view, const ObjectDragRecord& drag) {
    return view && drag.view && DocumentOf(view) && drag.view->GetDrawlibDocument() == DocumentOf(view);
}

uint32_t ObjectDragEffect(uint32_t keyState) { return keyState & MK_CONTROL ? DROPEFFECT_COPY : DROPEFFECT_MOVE; }

}  // namespace

WQZViewDropTarget::WQZViewDropTarget(WQZView* view) : m_view(view) {}
WQZViewDropTarget::~WQZViewDropTarget() = default;

bool WQZViewDropTarget::IsDragInProgress() { return g_dragInProgress; }

bool WQZViewDropTarget::IsAcceptable(const DataPtr& data) const {
    const DataObject* object = data.GetDataObject();
    if (!object) return false;
    for (const QvoString& file : GetDroppedFiles(*object))
        if (WQZOpenImport::IsFileImportable(file)) return true;
    if (object->IsDataAvailable(formats::DroppedFiles())) return true;
    if (object->IsDataAvailable(formats::ObjectDescriptor())) return true;
    return CanPasteFromDataObject(data) || BuildPasteFormatList(data) != 0;
}

uint32_t WQZViewDropTarget::OnDragEnter(const DataPtr& data, uint32_t keyState, POINT point) {
    if (!m_view || !DocumentOf(m_view)) return DROPEFFECT_NONE;
    if (!GetActiveQZView()) m_view->Activate();
    g_dragInProgress = true;
    g_scrollRefused = false;
    if (const ObjectDragRecord* drag = ObjectDrag()) {
        if (!TakesObjectDrag(m_view, *drag)) return DROPEFFECT_NONE;
        ShowFeedback(point);
        return ObjectDragEffect(keyState);
    }
    // TODO: the application's drag-and-drop handler is offered the drag
    // first (objects dragged inside the program, dockers, colours, menus),
    // with the drop mode of the active state; and snapping of the point.
    const DataObject* object = data.GetDataObject();
    if (object && (object->IsDataAvailable(formats::DockerObject()) || object->IsDataAvailable(formats::PrivateDrag()) ||
                   object->IsDataAvailable(formats::Menu())))
        g_scrollRefused = true;
    if (!IsAcceptable(data)) return DROPEFFECT_NONE;
    ShowFeedback(point);
    return DROPEFFECT_COPY;
}

uint32_t WQZViewDropTarget::OnDragOver(const DataPtr& data, uint32_t keyState, POINT point) {
    if (const ObjectDragRecord* drag = ObjectDrag()) {
        if (!TakesObjectDrag(m_view, *drag)) return DROPEFFECT_NONE;
        ShowFeedback(point);
        return ObjectDragEffect(keyState);
    }
    if (!IsAcceptable(data)) return DROPEFFECT_NONE;
    ShowFeedback(point);
    return DROPEFFECT_COPY;
}

void WQZViewDropTarget::ShowFeedback(POINT point) {
    // TODO: the dragged data's own extent and live-drag distortion of the
    // target under the pointer; file drops carry no extent, so a square
    // around the point shows where they land.
    m_feedbackRect = RECT{point.x - kFeedbackHalf, point.y - kFeedbackHalf, point.x + kFeedbackHalf, point.y + kFeedbackHalf};
    m_feedbackShown = true;
    if (!m_view) return;
    if (!m_feedbackPolygon) {
        m_feedbackPolygon = std::make_unique<Transient::TransientPolygon>(Transient::GetPrimaryColorDottedPen());
        m_feedbackPolygon->SetZorder(kFeedbackZOrder);
        m_view->GetTransientObjectMgr()->RegisterObject(m_feedbackPolygon.get());
    }
    const DocumentPoint a = m_view->DeviceToDocument(m_feedbackRect.left, m_feedbackRect.bottom);
    const DocumentPoint b = m_view->DeviceToDocument(m_feedbackRect.right, m_feedbackRect.top);
    m_feedbackPolygon->SetRectangle({a.x, a.y}, {b.x, b.y});
}

void WQZViewDropTarget::RemoveFeedback() {
    if (!m_feedbackShown) return;
    m_feedbackShown = false;
    // The polygon leaves the view's feedback objects with its area repainted.
    m_feedbackPolygon.reset();
}

void WQZViewDropTarget::OnDragLeave() {
    g_dragInProgress = false;
    g_scrollRefused = false;
    RemoveFeedback();
}

uint32_t WQZViewDropTarget::OnDragScroll(uint32_t, POINT) const { return g_scrollRefused ? 0 : DROPEFFECT_SCROLL; }

bool WQZViewDropTarget::DropFiles(const std::vector<QvoString>& files, POINT point) {
    const DocumentPoint at = m_view->DeviceToDocument(point.x, point.y);
    return WQZOpenImport::ImportFilesAt(m_view, files, long(at.x), long(at.y));
}

bool WQZViewDropTarget::PasteAt(const DataPtr& data, POINT point, UINT format) {
    CDrawlibDoc* document = DocumentOf(m_view);
    if (!document || format == 0) return false;
    const DocumentPoint at = m_view->DeviceToDocument(point.x, point.y);
    return PasteClipboardDataByFormat(document, format, data, at);
}

bool WQZViewDropTarget::DropObjects(const ObjectDragRecord& drag, POINT point, bool copy) {
    const bool taken = TakesObjectDrag(m_view, drag) &&
                       DropDraggedObjects(m_view, drag, m_view->DeviceToDocument(point.x, point.y), copy);
    if (taken) GetAppDragDropHandler()->MarkDropConsumed();
    RemoveFeedback();
    return taken;
}

bool WQZViewDropTarget::OnDrop(const DataPtr& data, uint32_t effect, POINT point) {
    g_dragInProgress = false;
    if (const ObjectDragRecord* drag = ObjectDrag()) return DropObjects(*drag, point, effect == DROPEFFECT_COPY);
    bool taken = false;
    const DataObject* object = data.GetDataObject();
    if (m_view && DocumentOf(m_view) && object) {
        // TODO: live-drag distortion and drops into a cradlet container
        // under the point (one transaction group).
        const std::vector<QvoString> files = GetDroppedFiles(*object);
        if (!files.empty()) {
            taken = DropFiles(files, point);
        } else if (CanPasteFromDataObject(data)) {
            const DocumentPoint at = m_view->DeviceToDocument(point.x, point.y);
            taken = PasteClipboardFormat(DocumentOf(m_view), data, long(at.x), long(at.y));
        } else {
            taken = PasteAt(data, point, BuildPasteFormatList(data));
        }
    }
    RemoveFeedback();
    return taken;
}

std::vector<QvoComponent::MenuItem> WQZViewDropTarget::BuildDropMenu(const DataPtr& data,
                                                                     std::vector<UINT>& pasteFormats) const {
    using QvoComponent::MenuItem;
    constexpr UINT kSeparator = 0x801;
    std::vector<MenuItem> items;
    pasteFormats.clear();
    const DataObject* object = data.GetDataObject();
    const bool hasFiles = object && !GetDroppedFiles(*object).empty();
    if (hasFiles) {
        items.push_back({0, DropMenuCommand::kImport, Text(L"944d182c-e4bc-4c94-9184-e0ee80c591c7", L"Import Here")});
        items.push_back({kSeparator, 0, QvoString()});
    }
    // TODO: "Move Here" names the dragged object's user type
    // (d406d7dd-5a83-4aa0-8efa-7e3b9c19868e), and "Link Here" needs an
    // embeddable object; neither exists without OLE objects.
    const bool native = CanPasteFromDataObject(data);
    if (native) {
        items.push_back({0, DropMenuCommand::kCopy, Text(L"39761e79-21a2-4594-b488-e22edcccbf94", L"Copy Here")});
        items.push_back({kSeparator, 0, QvoString()});
    } else if (object) {
        const QvoString format = Text(L"2cd68b6a-9cf8-4037-8081-b5a300d8919e", L"Paste as %ls");
        for (UINT candidate : PasteFormatPriority()) {
            if (!object->IsDataAvailable(candidate)) continue;
            items.push_back({0, DropMenuCommand::kFirstPasteFormat + UINT(pasteFormats.size()),
                             QvoString::Format(format.c_str(), FormatName(candidate).c_str())});
            pasteFormats.push_back(candidate);
        }
        if (!pasteFormats.empty()) items.push_back({kSeparator, 0, QvoString()});
    }
    items.push_back({0, DropMenuCommand::kCancel, Text(L"69ce2120-8a45-4023-8587-9bddbb48e8c1", L"Cancel")});
    return items;
}

std::vector<QvoComponent::MenuItem> WQZViewDropTarget::BuildObjectDropMenu() {
    constexpr UINT kSeparator = 0x801;
    // "Move %ls Here" names what moves: the objects.
    const QvoString move = QvoString::Format(Text(L"d406d7dd-5a83-4aa0-8efa-7e3b9c19868e", L"Move %ls Here").c_str(), L"Objects");
    return {{0, DropMenuCommand::kMove, move},
            {0, DropMenuCommand::kCopy, Text(L"39761e79-21a2-4594-b488-e22edcccbf94", L"Copy Here")},
            {kSeparator, 0, QvoString()},
            {0, DropMenuCommand::kCancel, Text(L"69ce2120-8a45-4023-8587-9bddbb48e8c1", L"Cancel")}};
}

uint32_t WQZViewDropTarget::OnDropEx(const DataPtr& data, uint32_t, uint32_t, POINT point) {
    g_dragInProgress = false;
    if (const ObjectDragRecord* drag = ObjectDrag()) {
        const UINT chosen = QvoComponent::MenuMgr::TrackPopupMenu(BuildObjectDropMenu(), point, 0x102);
        if (chosen != DropMenuCommand::kMove && chosen != DropMenuCommand::kCopy) {
            RemoveFeedback();
            return DROPEFFECT_NONE;
        }
        const bool copy = chosen == DropMenuCommand::kCopy;
        return DropObjects(*drag, point, copy) ? (copy ? DROPEFFECT_COPY : DROPEFFECT_MOVE) : DROPEFFECT_NONE;
    }
    std::vector<UINT> pasteFormats;
    const std::vector<QvoComponent::MenuItem> items = BuildDropMenu(data, pasteFormats);
    const UINT chosen = QvoComponent::MenuMgr::TrackPopupMenu(items, point, 0x102);
    uint32_t effect = DROPEFFECT_NONE;
    const DataObject* object = data.GetDataObject();
    if (chosen == DropMenuCommand::kImport && object) {
        if (DropFiles(GetDroppedFiles(*object), point)) effect = DROPEFFECT_COPY;
    } else if (chosen >= DropMenuCommand::kFirstPasteFormat &&
               chosen - DropMenuCommand::kFirstPasteFormat < pasteFormats.size()) {
        if (PasteAt(data, point, pasteFormats[chosen - DropMenuCommand::kFirstPasteFormat])) effect = DROPEFFECT_COPY;
    } else if (chosen == DropMenuCommand::kCopy || chosen == DropMenuCommand::kMove) {
        // TODO: a drag from a view of the same document moves (or copies)
        // the dragged objects by the offset (LogDistortMove).
        const DocumentPoint at = m_view->DeviceToDocument(point.x, point.y);
        if (CanPasteFromDataObject(data) && PasteClipboardFormat(DocumentOf(m_view), data, long(at.x), long(at.y)))
            effect = chosen == DropMenuCommand::kMove ? DROPEFFECT_MOVE : DROPEFFECT_COPY;
    }
    RemoveFeedback();
    return effect;
}

// ---- per view ----

namespace {
std::map<WQZView*, std::unique_ptr<WQZViewDropTarget>>& Targets() {
    static std::map<WQZView*, std::unique_ptr<WQZViewDropTarget>> targets;
    return targets;
}
}  // namespace

WQZViewDropTarget* GetViewDropTarget(WQZView* view) {
    if (!view) return nullptr;
    auto& target = Targets()[view];
    if (!target) target = std::make_unique<WQZViewDropTarget>(view);
    return target.get();
}

void ForgetViewDropTarget(WQZView* view) { Targets().erase(view); }

namespace {

// The view's window's registration: drags over the window go to the view's
// drop target (client points are the view's device points).
class ViewWindowDropTarget : public QvoClip::DropTarget, public COleDropTarget {
public:
    explicit ViewWindowDropTarget(WQZView* view) : m_view(view) {}
    DROPEFFECT OnDragEnter(CWnd*, COleDataObject* data, DWORD keyState, CPoint point) override {
        return GetViewDropTarget(m_view)->OnDragEnter(Wrap(data), keyState, point);
    }
    DROPEFFECT OnDragOver(CWnd*, COleDataObject* data, DWORD keyState, CPoint point) override {
        return GetViewDropTarget(m_view)->OnDragOver(Wrap(data), keyState, point);
    }
    BOOL OnDrop(CWnd*, COleDataObject* data, DROPEFFECT effect, CPoint point) override {
        return GetViewDropTarget(m_view)->OnDrop(Wrap(data), effect, point);
    }
    DROPEFFECT OnDropEx(CWnd*, COleDataObject* data, DROPEFFECT defaultEffect, DROPEFFECT effects,
                        CPoint point) override {
        return GetViewDropTarget(m_view)->OnDropEx(Wrap(data), defaultEffect, effects, point);
    }
    void OnDragLeave(CWnd*) override { GetViewDropTarget(m_view)->OnDragLeave(); }

private:
    WQZView* m_view;
};

std::map<WQZView*, std::unique_ptr<ViewWindowDropTarget>>& Registrations() {
    static std::map<WQZView*, std::unique_ptr<ViewWindowDropTarget>> registrations;
    return registrations;
}

}  // namespace

bool RegisterViewDropTarget(WQZView* view, CWnd* window) {
    if (!view || !window) return false;
    auto registration = std::make_unique<ViewWindowDropTarget>(view);
    if (!registration->Register(window)) return false;
    Registrations()[view] = std::move(registration);
    return true;
}

void RevokeViewDropTarget(WQZView* view) {
    Registrations().erase(view);  // the registration revokes itself as it goes
    ForgetViewDropTarget(view);
}

bool DropFilesOnView(WQZView* view, POINT point, const std::vector<QvoString>& files) {
    WQZViewDropTarget* target = GetViewDropTarget(view);
    if (!target || files.empty()) return false;
    auto object = std::make_shared<DataObject>(false);
    object->SetData(formats::DroppedFiles(), MakeFileList(files));
    const DataPtr data(object);
    if (target->OnDragEnter(data, 0, point) == DROPEFFECT_NONE) {
        target->OnDragLeave();
        return false;
    }
    target->OnDragOver(data, 0, point);
    return target->OnDrop(data, DROPEFFECT_COPY, point);
}
