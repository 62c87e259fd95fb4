// The application's open/import service: the open dialog, opening a file
// through an import filter, importing into a document and the settings an
// open hands to the filters. The import filters come with the engine's
// filter manager; until then every import fails cleanly.
#pragma once

#include <functional>
#include <vector>

#include "AppFrameWork/OpenImport/ColorConversionOptions.h"
#include "Platform/QvoString.h"

class WQZDoc;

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

    // Opens the file as a new document through an import; null when it
    // cannot. `status` (when given) is set to the filter's status word.
    static WQZDoc* OpenFile(const QvoString& path, bool userControl, int fileTypeIndex, int reserved, int* status,
                            const ColorConversionOptions* options, const QvoString& viewGuid);
    // Imports the file into the document; false when it cannot.
    static bool ImportIntoDocument(WQZDoc* document, const QvoString& path);

    // Settings the next open hands to the filters.
    static void SetColorConversionOptions(const ColorConversionOptions* options);
    static const ColorConversionOptions* GetColorConversionOptions();
    static void SetCodePage(unsigned codePage);
    static unsigned GetCodePage();
    // Filters the open dialog may not offer meanwhile.
    static void DisableFilter(int filterId);
    static void EnableFilter(int filterId);
    static bool IsFilterEnabled(int filterId);
    // True when the path names a file that can be opened with the file type.
    static bool IsValidFileOpen(const QvoString& path, int fileTypeIndex);

    // Splits the dialog's name list into full paths: the folder is the
    // first entry cut back to its last "\", "/" or ":"; each path is folder
    // + name, or the name alone when `namesAreFull`.
    static std::vector<QvoString> SplitNameList(const std::vector<wchar_t>& names, bool namesAreFull);

    // Who answers the open dialog: the framework's file dialog, the console
    // or a test. Nobody answering cancels.
    using OpenDialogRunner = std::function<bool(OpenDialogResult&)>;
    static void SetOpenDialogRunner(OpenDialogRunner runner);
};
