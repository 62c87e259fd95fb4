// The application's open/import service: the open dialog, opening a file
// through an import filter, importing into a document and the settings an
// open hands to the filters. The import filters come with the engine's
// filter manager; until then every import fails cleanly.
#pragma once

#include <functional>
#include <vector>

#include "AppFrameWork/OpenImport/ColorConversionOptions.h"
#include "Strings/QvoString.h"

class WQZDoc;

// One dropped or pasted file with what comes with it.
struct DroppedFileRecord {
    QvoString path;
    QvoString watermark;  // a watermark content definition, or empty
    QvoString component;  // a component-source text stored on the placed object, or empty
    // A drop onto a selected fillable object: 0 full colour, 1 bitmap, other
    // values a fill container or a fill made from the file.
    int fillKind = 6;
};

// The import filter for a clipboard format (EPS, PDF, SVG, PNG, TIFF); 0
// for any other.
int GetImportFilterForClipboardFormat(unsigned clipboardFormat);
// The objects below a node: each object child counts one; groups, layers
// and pages are counted through; other nodes count nothing.
int CountObjectsBelow(const class CDrawModel& model, const class WNodeHandle& node);
// A file of no bytes (regular, existing).
bool TUZ_DDEIsZeroLengthFile(const QvoString& path);

class WQZOpenImport {
public:
    // What the open dialog returned.
    struct OpenDialogResult {
        std::vector<wchar_t> names;  // folder part, then NUL-separated names, ending with an empty name
        int fileTypeIndex = 0;
        int flags = 0;
    };

    // Shows the open dialog; false when cancelled.
    bool ShowOpenDialog(OpenDialogResult& result);

    // Opens the file as a document: a zero-length file becomes a new
    // document carrying the path, a native drawing is opened, any other file
    // is imported into a new document (closed again when the import fails).
    // Null when nothing opened; `status` (when given) takes the import's error.
    static WQZDoc* OpenFile(const QvoString& path, bool userControl, int fileTypeIndex, int reserved, int* status,
                            const ColorConversionOptions* options, const QvoString& viewGuid);
    // Imports the file into the document through its filter manager as one
    // undoable step; false (document unchanged, `error` and the filter's
    // `reason` set) when it cannot.
    static bool ImportIntoDocument(WQZDoc* document, const QvoString& path, int* error = nullptr,
                                   QvoString* reason = nullptr);
    // Imports one file into the document, creating a document when none is
    // given. A zero-length file succeeds with nothing imported. Non-zero on
    // success; `error` takes the import's error code, `reason` its words.
    static int ImportFile(WQZDoc* document, const QvoString& path, int, int, int* error,
                          QvoString* reason = nullptr);
    // Imports each file at the point of the view (the drop and paste road);
    // 1 when at least one file was taken.
    static int ImportFiles(class WQZView* view, const std::vector<struct DroppedFileRecord>& files, long x, long y, int,
                           int, int* handedToPlacement, bool singleFileFlag);
    // The same for plain paths (dropped or pasted files with nothing else
    // attached); true when at least one was taken.
    static bool ImportFilesAt(class WQZView* view, const std::vector<QvoString>& paths, long x, long y);

    // Settings the next open hands to the filters.
    static void SetColorConversionOptions(const ColorConversionOptions* options);
    static const ColorConversionOptions* GetColorConversionOptions();
    static void SetCodePage(unsigned codePage);
    static unsigned GetCodePage();
    // Filters the open dialog may not offer meanwhile.
    static void DisableFilter(int filterId);
    static void EnableFilter(int filterId);
    static bool IsFilterEnabled(int filterId);
    // What the import-file dialog returned.
    struct ImportDialogResult {
        std::vector<QvoString> files;
        int firstFileIndex = 0;
        bool layers = false;  // keep the file's layers
        int filterId = 0;
    };
    // The import-file dialog (answered by the framework's file dialog); on
    // success its folder becomes the last import folder. Filter 1314 is off
    // while it shows. False when cancelled.
    static bool RunImportDialog(ImportDialogResult& result);
    // The document's import command: the dialog, then each chosen file
    // imported into the view's document (and recorded). 1 when one imported.
    static int ImportWithRequest(class WQZView* view, int dialogKind);
    // The folder the import dialog starts in (with a trailing separator).
    static QvoString GetLastImportFolder();
    static void SetLastImportFolder(const QvoString& folder);

    // True for a file an import filter takes (by its extension or its content).
    static bool IsFileImportable(const QvoString& path);

    // Splits the dialog's name list into full paths: the folder is the
    // first entry cut back to its last "\", "/" or ":"; each path is folder
    // + name, or the name alone when `namesAreFull`.
    static std::vector<QvoString> SplitNameList(const std::vector<wchar_t>& names, bool namesAreFull);

    // Who answers the open dialog: the framework's file dialog, the console
    // or a test. Nobody answering cancels.
    using OpenDialogRunner = std::function<bool(OpenDialogResult&)>;
    static void SetOpenDialogRunner(OpenDialogRunner runner);
};
