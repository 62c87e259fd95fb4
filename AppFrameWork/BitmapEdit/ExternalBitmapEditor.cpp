#include "AppFrameWork/BitmapEdit/ExternalBitmapEditor.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "AppFrameWork/BitmapEdit/BitmapContainerItem.h"
#include "AppFrameWork/BitmapEdit/BitmapEditSession.h"
#include "Component/MessageMgr.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/ChangeStep.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TmpFiles.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/ObjectWorldBounds.h"
#include "Filter/BitmapCodec.h"
#include "Filter/OpenRaster.h"
#include "Filter/WDrawFilterManager.h"
#include "Raster/BitmapModes.h"
#include "ResourceLib/Resources.h"
#include "Utilities/File.h"
#include "Win32/Timers.h"

extern char** environ;

namespace QZPrefs {
CAppPrefObject<QvoString> ExternalBitmapEditor(L"Bitmap Editor", L"Program", QvoString());
}  // namespace QZPrefs

namespace {

// "The edited bitmap could not be brought back."
constexpr const wchar_t* kCannotBringBack = L"d220675b-4ffa-4af9-9777-9931b979cb8b";

const NodeData* EmbeddedBitmap(const CDrawModel* model, const WNodeHandle& node) {
    const NodeData* data = model ? model->GetData(node) : nullptr;
    if (!data || data->objectType != OBJ_BITMAP_IMAGE || !data->geometry.bitmap.get().linkedFile.IsEmpty())
        return nullptr;
    return data;
}

bool DocumentIsOpen(const CDrawlibDoc* document) {
    const CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    return document && app && app->HasDocument(document);
}

void OnPollTimer(HWND, UINT, UINT_PTR, DWORD) { ExternalBitmapEditor::Instance().Poll(); }

}  // namespace

ExternalBitmapEditor& ExternalBitmapEditor::Instance() {
    static ExternalBitmapEditor editor;
    return editor;
}

ExternalBitmapEditor::~ExternalBitmapEditor() {
    // The editor keeps running on its own; only our file goes.
    if (!m_file.IsEmpty()) TMPDeleteTmpFile(m_file);
}

bool ExternalBitmapEditor::FileStamp::operator==(const FileStamp& other) const {
    return exists == other.exists && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

size_t ExternalBitmapEditor::ContentOf(const QvoString& path) {
    std::string bytes;
    return SystemIO::File::ReadAll(path, bytes) ? std::hash<std::string>()(bytes) : 0;
}

ExternalBitmapEditor::FileStamp ExternalBitmapEditor::StampOf(const QvoString& path) {
    FileStamp stamp;
    struct stat info {};
    if (::stat(path.ToUtf8().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return stamp;
    stamp.exists = true;
    stamp.inode = info.st_ino;
    stamp.size = info.st_size;
    stamp.modified = info.st_mtim;
    return stamp;
}

bool ExternalBitmapEditor::IsEditorAvailable() {
    const std::string program = QZPrefs::ExternalBitmapEditor.GetValue().ToUtf8();
    if (program.empty() || program.front() != '/') return false;
    struct stat info {};
    return ::stat(program.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(program.c_str(), X_OK) == 0;
}

WNodeHandle ExternalBitmapEditor::SelectedBitmap(const CDrawlibDoc& document) {
    const CDrawModel* model = document.GetDrawModel();
    if (!model) return WNodeHandle();
    const std::vector<WNodeHandle> selection = model->GetSelection();
    std::vector<WNodeHandle> pending(selection.rbegin(), selection.rend());
    while (!pending.empty()) {
        const WNodeHandle node = pending.back();
        pending.pop_back();
        if (EmbeddedBitmap(model, node)) return node;
        const std::vector<WNodeHandle> children = model->GetChildren(node);
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return WNodeHandle();
}

bool ExternalBitmapEditor::CanEdit(CDrawlibDoc* document) const {
    return !IsRunning() && document && IsEditorAvailable() && SelectedBitmap(*document);
}

bool ExternalBitmapEditor::Start(CDrawlibDoc& document) {
    if (!CanEdit(&document)) return false;
    // One selected group of bitmaps goes out whole, layer by layer.
    const CDrawModel& model = *document.GetDrawModel();
    if (model.GetSelectionCount() == 1) {
        const WNodeHandle selected = model.GetFirstSelected();
        const NodeData* data = model.GetData(selected);
        BrmGroup root(1);
        std::vector<BitmapExportEntry> entries;
        OpenRasterImage image;
        double unitsPerPixel = 0;
        if (data && data->objectType == OBJ_GROUP && CollectBitmapsForEditing(model, selected, root, entries) &&
            BuildEditorImage(model, root, entries, image, unitsPerPixel)) {
            if (!Launch(document, L".ora", [&](const QvoString& file) {
                    std::string error;
                    return WriteOpenRasterFile(file, image, error);
                }, selected))
                return false;
            m_group = true;
            m_unitsPerPixel = unitsPerPixel;
            return true;
        }
    }
    const WNodeHandle bitmap = SelectedBitmap(document);
    const BitmapContent& content = model.GetData(bitmap)->geometry.bitmap.get();
    return Launch(document, L".png", [&](const QvoString& file) {
        return WriteThroughEditorFilter(document, file, [&](BitmapEditSession& session) {
            session.SetImage(DecodedBitmap{content.pixelWidth, content.pixelHeight, content.pixels.get()});
        });
    }, bitmap);
}

bool ExternalBitmapEditor::Start(CDrawlibDoc& document, const RIPImage& image) {
    if (IsRunning() || !IsEditorAvailable()) return false;
    return Launch(document, L".png", [&](const QvoString& file) {
        return WriteThroughEditorFilter(document, file,
                                        [&](BitmapEditSession& session) { session.SetImage(&image, QvoString()); });
    }, WNodeHandle());
}

bool ExternalBitmapEditor::WriteThroughEditorFilter(CDrawlibDoc& document, const QvoString& file,
                                                    const std::function<void(BitmapEditSession&)>& describe) {
    FilterManagerHandle filters(&document);
    if (!filters) return false;
    filters->SetClipDataFileName(file);
    filters->SetClipDataFilterID(FILTER_BITMAP_EDIT);
    BitmapEditSession session(&document, filters.get(), 0);
    describe(session);
    session.PrepareImage();
    return session.Succeeded();  // a failed session has taken its file with it
}

bool ExternalBitmapEditor::Launch(CDrawlibDoc& document, const wchar_t* extension,
                                  const std::function<bool(const QvoString&)>& write, const WNodeHandle& target) {
    // Made exclusively under a name nobody can guess, readable by us only.
    const QvoString file = TMPCreateTmpFile(extension);
    if (file.IsEmpty()) return false;
    if (!write(file)) {
        TMPDeleteTmpFile(file);
        return false;
    }

    std::string program = QZPrefs::ExternalBitmapEditor.GetValue().ToUtf8();
    std::string argument = file.ToUtf8();
    char* argv[] = {program.data(), argument.data(), nullptr};
    // Stamped before the editor can touch it: a quick editor's change counts.
    const FileStamp stamp = StampOf(file);
    const size_t content = ContentOf(file);
    // Without its timer nobody would ever look at the editor again.
    const UINT_PTR timer = m_timer ? m_timer : SetTimer(nullptr, 0, kPollMs, &OnPollTimer);
    pid_t child = 0;
    if (!timer || ::posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        if (timer && timer != m_timer) KillTimer(nullptr, timer);
        TMPDeleteTmpFile(file);
        return false;
    }
    m_document = &document;
    m_bitmap = target;
    m_group = false;
    m_file = file;
    m_child = child;
    m_stamp = stamp;
    m_content = content;
    m_timer = timer;
    return true;
}

bool ExternalBitmapEditor::ReplaceGroup() {
    OpenRasterImage image;
    std::string error;
    if (!ReadOpenRasterFile(m_file, image, error)) return false;
    CDrawModel* model = m_document->GetDrawModel();
    const NodeData* old = model ? model->GetData(m_bitmap) : nullptr;
    const auto oldBox = old ? SubtreeWorldBounds(*model, m_bitmap) : std::nullopt;
    if (!oldBox) return false;  // the group is gone
    const WNodeHandle edited = m_bitmap;
    WNodeHandle made;
    const bool replaced = LogChangeInOneStep(*m_document, TransactionKind::kExternalBitmapEdit, [&](CDrawModel& m) {
        // The new group goes right after the edited one, and takes its place.
        made = CreateEditorImageObjects(m, image, m_unitsPerPixel, 0, 0, m.GetParent(edited), m.GetNext(edited));
        const auto newBox = made ? SubtreeWorldBounds(m, made) : std::nullopt;
        if (!newBox) return false;
        const NodeData before = *m.GetData(edited);
        m.ModifyData(made, [&](NodeData& data) {
            data.name = before.name;
            data.transparency = before.transparency;
            data.flags = before.flags;
            data.properties = before.properties;
        });
        // Centred where the edited group is now.
        const double dx = (oldBox->minX + oldBox->maxX) / 2 - (newBox->minX + newBox->maxX) / 2;
        const double dy = (oldBox->minY + oldBox->maxY) / 2 - (newBox->minY + newBox->maxY) / 2;
        if (!m.Transform(made, MATRIX::Translation(dx, dy))) return false;
        m.DeselectAll();
        if (!m.DeleteNode(edited)) return false;
        m.Select(made);
        return true;
    });
    if (!replaced) return false;
    // Later changes of the file replace the group it became.
    m_bitmap = made;
    return true;
}

bool ExternalBitmapEditor::Import() {
    FLTTrackFileFormatUse(m_file);
    FilterManagerHandle filters(m_document);
    if (!filters) return false;
    filters->SetClipDataFileName(m_file);
    std::vector<WNodeHandle> nodes;
    const int result = filters->Import(&nodes);
    filters->EndImport();
    if (result != WIO_OK) return false;
    m_document->SetModifiedFlag(true);
    // Later changes of the file go to the bitmap it became.
    const CDrawModel* model = m_document->GetDrawModel();
    for (const WNodeHandle& node : nodes)
        if (EmbeddedBitmap(model, node)) {
            m_bitmap = node;
            break;
        }
    return true;
}

bool ExternalBitmapEditor::ReplacePixels() {
    DecodedBitmap edited;
    std::string error;
    if (!DecodeBitmapFile(m_file, edited, error)) return false;
    if (!EmbeddedBitmap(m_document->GetDrawModel(), m_bitmap)) return false;  // the bitmap is gone
    const WNodeHandle bitmap = m_bitmap;
    return LogChangeInOneStep(*m_document, TransactionKind::kExternalBitmapEdit, [&](CDrawModel& model) {
        return model.ModifyData(bitmap, [&](NodeData& data) {
            BitmapContent& content = data.geometry.bitmap.edit();
            content.pixelWidth = edited.width;
            content.pixelHeight = edited.height;
            content.pixels = std::move(edited.pixels);
            // What comes back is plain colour, whatever it was kept in.
            content.colorMode = BitmapModes::kRgb;
            content.duotone = false;
        });
    });
}

bool ExternalBitmapEditor::BringBack() {
    if (m_group) return ReplaceGroup();
    return m_bitmap ? ReplacePixels() : Import();
}

namespace {

// True when the child has exited (and is reaped now) or is not ours.
bool HasExited(pid_t child) {
    int status = 0;
    pid_t reaped = ::waitpid(child, &status, WNOHANG);
    while (reaped < 0 && errno == EINTR) reaped = ::waitpid(child, &status, WNOHANG);
    return reaped == child || (reaped < 0 && errno == ECHILD);
}

}  // namespace

void ExternalBitmapEditor::Poll() {
    std::erase_if(m_abandoned, HasExited);
    if (!IsRunning()) {
        End();
        return;
    }
    if (!DocumentIsOpen(m_document)) {
        // The editor goes on by itself; it is reaped when it ends.
        m_abandoned.push_back(m_child);
        End();
        return;
    }
    const bool exited = HasExited(m_child);

    // The stamp says when to look, the content whether anything changed (a
    // quick change may keep the stamp, a rewrite may keep the content); a
    // raster that was never brought back comes back as the editor left it.
    const FileStamp now = StampOf(m_file);
    // An editor that writes in place may be caught half way: a change is
    // read once the file has stayed as it is for one poll.
    const bool settled = now == m_seen;
    m_seen = now;
    bool failed = false;
    if ((!(now == m_stamp) && settled) || exited) {
        const size_t content = ContentOf(m_file);
        if (content == m_content && (m_bitmap || !exited)) {
            m_stamp = now;
        } else if (now.exists && BringBack()) {
            m_stamp = now;
            m_content = content;
        } else {
            // A file still being written is read again at the next poll;
            // once the editor is gone, what is left is final.
            failed = exited;
        }
    }
    if (!exited) return;
    End();
    if (failed) QvoComponent::MessageMgr::ShowError(Framework::Resources::GetString(kCannotBringBack));
}

void ExternalBitmapEditor::End() {
    // The timer stays while an abandoned editor is still to be reaped.
    if (m_timer && m_abandoned.empty()) {
        KillTimer(nullptr, m_timer);
        m_timer = 0;
    }
    if (!m_file.IsEmpty()) TMPDeleteTmpFile(m_file);
    m_file.Empty();
    m_child = 0;
    m_document = nullptr;
    m_bitmap = WNodeHandle();
    m_group = false;
    m_unitsPerPixel = 0;
    m_stamp = FileStamp();
    m_seen = FileStamp();
    m_content = 0;
}
