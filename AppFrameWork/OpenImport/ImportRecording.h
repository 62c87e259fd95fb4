// Recording an import as macro statements: which import options differ from
// their defaults, written as an options object, then the import call, then
// the recorder's current object bound to the first imported node.
#pragma once

#include <optional>
#include <vector>

#include "AppFrameWork/OpenImport/ColorConversionOptions.h"
#include "DocEngine/WNodeHandle.h"
#include "Strings/QvoString.h"

class CDrawlibDoc;
class WDrawFilterManager;
namespace MacroRecorder {
class IMacroScriptWriter;
}

// What the recording reads of an import's clip data.
struct ImportClipSettings {
    static constexpr unsigned kFilterHasImportModes = 0x4000;  // of the filter's information
    static constexpr unsigned kResample = 0x800;               // of the filter settings
    static constexpr unsigned kUseOpiLinks = 0x1;
    static constexpr unsigned kTextImport = 1u << 29;
    static constexpr unsigned char kCombineLayers = 0x2;  // of the status byte
    static constexpr unsigned kLinkExternally = 1u << 24;  // of the second settings word

    unsigned filterInfoFlags = 0;
    unsigned filterSettings = 0;
    unsigned secondSettings = 0;
    unsigned char status = 0;
    // The clip rectangle (empty: width or height 0).
    double clipLeft = 0, clipTop = 0, clipWidth = 0, clipHeight = 0;
    double resolutionX = 0, resolutionY = 0;
    bool watermarkCheck = false;
    std::optional<int> imageIndex;
    int textFormatting = 0;
    bool forceCmykBlackText = false;
    bool convertTablesToText = false;
    QvoString tableColumnDelimiter;
    unsigned codePage = 1252;
};

struct ImportRecordingRequest {
    const ImportClipSettings* clip = nullptr;  // none: the import ran without a filter manager
    CDrawlibDoc* document = nullptr;
    QvoString path;
    int filterId = 0;
    bool maintainLayers = false;
    std::vector<WNodeHandle> importedNodes;
    bool dialogRecorded = false;
    const ColorConversionOptions* colorConversion = nullptr;  // the document's, when it offers options
    unsigned systemCodePage = 1252;
};

// Writes the statements; the recorder's result of binding the imported
// node, 0 without a writer or a document.
long RecordImportStatements(MacroRecorder::IMacroScriptWriter* writer, const ImportRecordingRequest& request);

// The same with the recording in progress and the filter manager's clip data.
long RecordImportStatements(WDrawFilterManager* filters, CDrawlibDoc* document, const QvoString& path, int filterId,
                            bool maintainLayers, int, int, const std::vector<WNodeHandle>& nodes,
                            bool dialogRecorded);
