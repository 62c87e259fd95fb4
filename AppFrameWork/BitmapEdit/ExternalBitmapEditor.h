// The one hand-off of a bitmap to an external editor: the image goes to a
// PNG made exclusively in the private temporary folder (filter 1808), a
// selected group of bitmaps to a layered image (OpenRaster) whose result
// takes the group's place, centred where it was; the
// program the preference names is started on it without a shell and without
// waiting, and each change of the file (or the editor's exit), seen on the
// framework clock, comes back as one undo step. One hand-off runs at a time.
#pragma once

#include <sys/types.h>

#include <ctime>
#include <functional>
#include <vector>

#include "DocEngine/WNodeHandle.h"
#include "Preferences/PrefObject.h"
#include "Raster/RIPImage.h"
#include "Strings/QvoString.h"
#include "Win32/Types.h"

class BitmapEditSession;
class CDrawlibDoc;

namespace QZPrefs {
// The editor's program: an absolute path to an executable file.
extern CAppPrefObject<QvoString> ExternalBitmapEditor;
}  // namespace QZPrefs

class ExternalBitmapEditor {
public:
    // How often the file and the editor are looked at.
    static constexpr unsigned kPollMs = 250;

    static ExternalBitmapEditor& Instance();
    ~ExternalBitmapEditor();

    // The preference names an executable program.
    static bool IsEditorAvailable();
    // The bitmap the selection offers: the first embedded bitmap among the
    // selected objects and inside them (groups), in selection order; none
    // when there is no such bitmap.
    static WNodeHandle SelectedBitmap(const CDrawlibDoc& document);
    // An editor is available, no hand-off runs, and the selection offers a
    // bitmap.
    bool CanEdit(CDrawlibDoc* document) const;

    // The selection's bitmap: what comes back replaces its pixels; a
    // selected group of bitmaps and groups of them: what comes back replaces
    // the group.
    bool Start(CDrawlibDoc& document);
    // A raster: what comes back first is imported into the document, later
    // changes replace the imported bitmap's pixels. False (nothing left
    // behind) when the hand-off cannot be made.
    bool Start(CDrawlibDoc& document, const RIPImage& image);
    // Brings a changed file back; ends the hand-off when the editor exited
    // or the document closed. Called by the timer.
    void Poll();

    bool IsRunning() const { return m_child > 0; }
    const QvoString& FileName() const { return m_file; }

private:
    struct FileStamp {
        bool exists = false;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
        bool operator==(const FileStamp& other) const;
    };
    static FileStamp StampOf(const QvoString& path);
    // A hash of the file's bytes; 0 when it cannot be read.
    static size_t ContentOf(const QvoString& path);
    // Writes the file (made exclusively, with the extension) and starts the
    // editor on it.
    bool Launch(CDrawlibDoc& document, const wchar_t* extension, const std::function<bool(const QvoString&)>& write,
                const WNodeHandle& target);
    static bool WriteThroughEditorFilter(CDrawlibDoc& document, const QvoString& file,
                                         const std::function<void(BitmapEditSession&)>& describe);
    // True when the file came back as one undo step.
    bool BringBack();
    bool Import();
    bool ReplacePixels();
    bool ReplaceGroup();
    void End();

    CDrawlibDoc* m_document = nullptr;
    WNodeHandle m_bitmap;  // none: the file is imported
    bool m_group = false;  // m_bitmap is a group of bitmaps, the file layered
    double m_unitsPerPixel = 0;  // of the layered file
    QvoString m_file;
    pid_t m_child = 0;
    FileStamp m_stamp;
    FileStamp m_seen;  // of the file at the last poll: a change is read once it stays
    size_t m_content = 0;  // of the file as last written or brought back
    UINT_PTR m_timer = 0;
    std::vector<pid_t> m_abandoned;  // editors of closed documents, still running
};
