/*
 * Writes the macro statements that repeat an import. The longer overload gathers loose arguments
 * into a request and passes it, with the active script writer, to the shorter one. With clip
 * settings, that one first works out which options need recording, writes them as a structure if
 * there are any, and then records ImportEx and Finish; without clip settings it records a plain
 * Import. Both forms end by binding ActiveShape to the first imported node.
 */
#include "AppFrameWork/OpenImport/ImportRecording.h"

#include <cmath>

#include "AppFrameWork/OpenImport/WQZOpenImport.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "Filter/WDrawFilterManager.h"
#include "Win32/Environment.h"
#include "macros/MacroScriptWriter.h"

namespace {

// These numbers go into the script unchanged as pxaImportMode values, so renumbering them would
// change what recorded macros mean.
enum ImportMode : int { kModeNone = 0, kModeCrop = 1, kModeResample = 2 };

// The filters whose files hold several images, one chosen by index.
bool FilterTakesImageIndex(int filterId) { return filterId >= 784 && filterId <= 786; }

std::int64_t Whole(double value) { return std::llround(value); }  // halves away from zero

// The plan that WorkOutOptions makes and WriteOptions follows. Each flag stands for one option or
// group of options. RecordImportStatements only asks whether lines is above zero, so an option
// that sets its flag without raising lines would be lost when it is the only one.
struct ImportOptionFlags {
    bool writeMode = false;
    int mode = kModeNone;
    bool combineLayers = false, detectWatermark = false, imageIndex = false, linkExternally = false;
    bool maintainLayers = false, opiLinks = false, textImport = false, codePage = false, colour = false;
    int lines = 0;
};

ImportOptionFlags WorkOutOptions(const ImportClipSettings& clip, const ImportRecordingRequest& request) {
    ImportOptionFlags f;
    // Both sides must be positive; a width of 100 with a height of 0 is an empty rectangle.
    const bool clipRectEmpty = !(clip.clipWidth > 0 && clip.clipHeight > 0);
    if (clip.filterInfoFlags & ImportClipSettings::kFilterHasImportModes) {
        f.writeMode = true;
        // Resampling outranks cropping. A 100 by 50 rectangle gives mode 2 when kResample is set
        // and mode 1 when it is not; an empty rectangle without kResample gives mode 0.
        f.mode = (clip.filterSettings & ImportClipSettings::kResample) ? kModeResample
                 : !clipRectEmpty                                       ? kModeCrop
                                                                        : kModeNone;
        // Mode counts even when it is 0, so a filter with import modes always gets an options
        // structure. Resample and crop each add four assignments, which makes five.
        f.lines += 1 + (f.mode != kModeNone ? 4 : 0);
    }
    // The comma keeps both the flag and the count under the if; with a semicolon the count would
    // rise every time. The lines below work the same way.
    if (clip.status & ImportClipSettings::kCombineLayers) f.combineLayers = true, ++f.lines;
    if (clip.watermarkCheck) f.detectWatermark = true, ++f.lines;
    // Tests whether an index is present, not its value. WriteOptions relies on this flag before it
    // dereferences imageIndex.
    if (FilterTakesImageIndex(request.filterId) && clip.imageIndex) f.imageIndex = true, ++f.lines;
    if (clip.secondSettings & ImportClipSettings::kLinkExternally) f.linkExternally = true, ++f.lines;
    if (request.maintainLayers) f.maintainLayers = true, ++f.lines;
    if (clip.filterSettings & ImportClipSettings::kUseOpiLinks) f.opiLinks = true, ++f.lines;
    if (clip.filterSettings & ImportClipSettings::kTextImport) f.textImport = true, f.lines += 2;
    // Recorded only when it differs from the system code page, so the same import can give a
    // CodePage line on one machine and none on another.
    if (clip.codePage != request.systemCodePage) f.codePage = true, ++f.lines;
    if (request.colorConversion) f.colour = true, ++f.lines;
    return f;
}

void WriteOptions(MacroRecorder::IMacroScriptWriter& w, const ImportClipSettings& clip,
                  const ImportRecordingRequest& request, const ImportOptionFlags& f) {
    // RecordImportStatements passes the same name, impopt, to ImportEx, so the two must stay
    // alike.
    w.CreateStructure(L"CreateStructImportOptions", L"impopt", L"StructImportOptions");
    w.BeginWithBlock(L"impopt");
    if (f.writeMode) {
        w.AssignEnumeration(L"Mode", L"pxaImportMode", f.mode);
        if (f.mode == kModeResample) {
            w.AssignInteger(L"ResampleWidth", Whole(clip.clipWidth));
            w.AssignInteger(L"ResampleHeight", Whole(clip.clipHeight));
            // Resampling records the size and resolution but no position, while cropping records
            // the position and size but no resolution.
            w.AssignInteger(L"ResampleDpiX", Whole(clip.resolutionX));
            w.AssignInteger(L"ResampleDpiY", Whole(clip.resolutionY));
        } else if (f.mode == kModeCrop) {
            w.AssignInteger(L"CropLeft", Whole(clip.clipLeft));
            w.AssignInteger(L"CropTop", Whole(clip.clipTop));
            w.AssignInteger(L"CropWidth", Whole(clip.clipWidth));
            w.AssignInteger(L"CropHeight", Whole(clip.clipHeight));
        }
    }
    if (f.combineLayers) w.AssignBoolean(L"CombineMultilayerBitmaps", true);
    if (f.detectWatermark) w.AssignBoolean(L"DetectWatermark", true);
    if (f.imageIndex) w.AssignInteger(L"ImageIndex", *clip.imageIndex);
    if (f.linkExternally) w.AssignBoolean(L"LinkBitmapExternally", true);
    if (f.maintainLayers) w.AssignBoolean(L"MaintainLayers", true);
    if (f.opiLinks) w.AssignBoolean(L"UseOPILinks", true);
    if (f.textImport) {
        w.AssignEnumeration(L"TextFormatting", L"pxaImportTextFormatting", clip.textFormatting);
        w.AssignBoolean(L"ForceCMYKBlackText", clip.forceCmykBlackText);
        w.AssignBoolean(L"ConvertTablesToText", clip.convertTablesToText);
        // The delimiter matters only when tables become text, so it is left out otherwise.
        if (clip.convertTablesToText) w.AssignString(L"TableColumnDelimiter", clip.tableColumnDelimiter);
    }
    if (f.codePage) w.AssignInteger(L"CodePage", clip.codePage);
    if (f.colour) {
        const ColorConversionOptions& colour = *request.colorConversion;
        // A nested block inside the one for impopt; it has to be closed before the outer block is.
        w.BeginWithBlock(L"ColorConversionOptions");
        // The source list is written even when it is empty, the target list only when it has
        // entries.
        w.AssignString(L"SourceColorProfileList", JoinProfileList(colour.sourceProfiles));
        if (colour.HasTargetProfiles()) w.AssignString(L"TargetColorProfileList", JoinProfileList(colour.targetProfiles));
        w.EndWithBlock();
    }
    w.EndWithBlock();
}

}  // namespace

long RecordImportStatements(MacroRecorder::IMacroScriptWriter* writer, const ImportRecordingRequest& request) {
    // Without a writer or a document nothing is recorded, and callers need not check first.
    if (!writer || !request.document) return 0;
    MacroRecorder::IMacroScriptWriter& w = *writer;
    if (request.clip) {
        const ImportOptionFlags flags = WorkOutOptions(*request.clip, request);
        const bool withOptions = flags.lines > 0;
        // The structure has to be written before the ImportEx statement that names it.
        if (withOptions) WriteOptions(w, *request.clip, request, flags);
        w.BeginStatement();
        // The result is kept in impflt because the Finish statement below is called on it.
        w.AssignResultTo(L"impflt", L"ImportFilter");
        w.TargetActiveLayer(request.document);
        w.MethodName(L"ImportEx");
        w.StringArgument(request.path);
        w.EnumerationArgument(L"pxaFilter", request.filterId);
        if (withOptions) w.VariableArgument(L"impopt");
        else w.EmptyArgument();
        w.EndStatement();
        // TODO: the filter's dialog settings go through the filter-dialog
        // recorder (unless request.dialogRecorded) once filters have dialogs.
        w.BeginStatement();
        w.TargetVariable(L"impflt");
        w.MethodName(L"Finish");
        w.EndStatement();
    } else {
        w.BeginStatement();
        w.TargetActiveLayer(request.document);
        w.MethodName(L"Import");
        w.StringArgument(request.path);
        w.EnumerationArgument(L"pxaFilter", request.filterId);
        w.EndStatement();
    }
    // When several nodes were imported, only the first one's id is passed on; 0 stands for an
    // import that produced no nodes.
    const std::uint64_t first = request.importedNodes.empty() ? 0 : request.importedNodes.front().GetId();
    return w.BindCurrentObject(L"ActiveShape", first);
}

long RecordImportStatements(WDrawFilterManager* filters, CDrawlibDoc* document, const QvoString& path, int filterId,
                            bool maintainLayers, int, int, const std::vector<WNodeHandle>& nodes,
                            bool dialogRecorded) {
    ImportRecordingRequest request;
    // The request points to this local, which is sound because the inner call is finished before
    // the function returns.
    ImportClipSettings clip;
    // The filter manager is only tested for null: with one, ImportEx and Finish are recorded,
    // without one the plain Import.
    if (filters) {
        // What the clip data carries here; the rest keeps its defaults.
        clip.codePage = WQZOpenImport::GetCodePage();
        request.clip = &clip;
    }
    request.document = document;
    request.path = path;
    request.filterId = filterId;
    request.maintainLayers = maintainLayers;
    request.importedNodes = nodes;
    request.dialogRecorded = dialogRecorded;
    // For a document of another class the colour options stay unset, and no colour block is
    // recorded.
    if (auto* qzDocument = dynamic_cast<WQZDoc*>(document))
        request.colorConversion = qzDocument->GetColorConversionOptions();
    // Compared with the clip's code page in WorkOutOptions; when the two are equal, no CodePage
    // line is written.
    request.systemCodePage = GetACP();
    return RecordImportStatements(MacroRecorder::GetActiveScriptWriter(), request);
}
