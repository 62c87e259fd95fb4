/*
 * Checks the macro statements that RecordImportStatements writes for an import, by giving it a
 * writer that turns each call into a line of text and comparing the whole list. The full form has
 * three parts: an optional block that fills an options object, the ImportEx statement that sets a
 * filter variable, and a statement that calls Finish on that variable. The fixture owns the
 * document, the clip settings and the writer; a request only points at the first two.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppFrameWork/OpenImport/ImportRecording.h"
#include "DocEngine/CDrawlibDoc.h"
#include "macros/MacroScriptWriter.h"

namespace {

// Writes every call as one line of text, so a test compares whole sequences.
class RecordingWriter : public MacroRecorder::IMacroScriptWriter {
public:
    std::vector<std::string> calls;

    void CreateStructure(const QvoString& creator, const QvoString& variable, const QvoString& type) override {
        Add("create " + creator.ToUtf8() + " " + variable.ToUtf8() + " " + type.ToUtf8());
    }
    void BeginWithBlock(const QvoString& object) override { Add("with " + object.ToUtf8()); }
    void EndWithBlock() override { Add("end with"); }
    void AssignInteger(const QvoString& member, std::int64_t value) override {
        Add(member.ToUtf8() + "=" + std::to_string(value));
    }
    void AssignBoolean(const QvoString& member, bool value) override {
        Add(member.ToUtf8() + "=" + (value ? "true" : "false"));
    }
    void AssignString(const QvoString& member, const QvoString& value) override {
        Add(member.ToUtf8() + "=\"" + value.ToUtf8() + "\"");
    }
    void AssignEnumeration(const QvoString& member, const QvoString& enumeration, std::int64_t value) override {
        Add(member.ToUtf8() + "=" + enumeration.ToUtf8() + ":" + std::to_string(value));
    }
    void BeginStatement() override { Add("begin"); }
    // The document is left out of the line, so these tests do not tell which document was
    // targeted.
    void TargetActiveLayer(CDrawlibDoc*) override { Add("target layer"); }
    void TargetVariable(const QvoString& variable) override { Add("target " + variable.ToUtf8()); }
    void AssignResultTo(const QvoString& variable, const QvoString& type) override {
        Add("set " + variable.ToUtf8() + " " + type.ToUtf8());
    }
    void MethodName(const QvoString& name) override { Add("call " + name.ToUtf8()); }
    // Quotes set strings apart from variables: an argument impopt written through this call would
    // read "impopt" in quotes and fail the comparison.
    void StringArgument(const QvoString& value) override { Add("arg \"" + value.ToUtf8() + "\""); }
    void IntegerArgument(std::int64_t value) override { Add("arg " + std::to_string(value)); }
    void EnumerationArgument(const QvoString& enumeration, std::int64_t value) override {
        Add("arg " + enumeration.ToUtf8() + ":" + std::to_string(value));
    }
    void VariableArgument(const QvoString& variable) override { Add("arg " + variable.ToUtf8()); }
    // A dash keeps the place of an omitted argument visible, as for the options of a default
    // import.
    void EmptyArgument() override { Add("arg -"); }
    void EndStatement() override { Add("end"); }
    // The fixed 42 lets a test see that the recorder hands back the result of this call.
    long BindCurrentObject(const QvoString& name, std::uint64_t) override {
        Add("bind " + name.ToUtf8());
        return 42;
    }

private:
    void Add(std::string line) { calls.push_back(std::move(line)); }
};

using Lines = std::vector<std::string>;

// Stops before the options argument, so each test adds that argument and the closing "end" itself:
// "arg -" for no options, "arg impopt" for an options object.
const Lines kImportCall = {"begin", "set impflt ImportFilter", "target layer", "call ImportEx", "arg \"/p/a.png\"",
                           "arg pxaFilter:802"};
const Lines kFinish = {"begin", "target impflt", "call Finish", "end", "bind ActiveShape"};

Lines Concat(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

class ImportRecording : public ::testing::Test {
protected:
    // Points at the fixture's clip and document, so a clip changed after this call still counts if
    // that happens before Record. Fields not set here keep their defaults.
    ImportRecordingRequest Request() {
        ImportRecordingRequest request;
        request.clip = &clip;
        request.document = &document;
        request.path = L"/p/a.png";
        request.filterId = 802;
        return request;
    }
    long Record(const ImportRecordingRequest& request) { return RecordImportStatements(&writer, request); }

    CDrawlibDoc document;
    ImportClipSettings clip;
    RecordingWriter writer;
};

}  // namespace

// With untouched clip settings no options block is written, but the options argument still is, as
// an empty one.
TEST_F(ImportRecording, AnImportWithDefaultOptionsWritesNoOptionsObject) {
    EXPECT_EQ(Record(Request()), 42);
    EXPECT_EQ(writer.calls, Concat({kImportCall, {"arg -", "end"}, kFinish}));
}

TEST_F(ImportRecording, ResampleAndCropWriteOnlyTheirOwnLines) {
    clip.filterInfoFlags = ImportClipSettings::kFilterHasImportModes;
    // The values lie around one half to show the rounding: 1.5 becomes 2, 2.49 becomes 2 and 100.5
    // becomes 101, so halves go up and not to the even neighbour.
    clip.clipLeft = 1.5, clip.clipTop = 2.49, clip.clipWidth = 100.5, clip.clipHeight = 50.4;
    clip.resolutionX = 299.5, clip.resolutionY = 300;
    // With this flag the mode is 2: size and resolution are written, and the clip's left and top
    // are left out although they are set.
    clip.filterSettings = ImportClipSettings::kResample;
    Record(Request());
    const Lines options = {"create CreateStructImportOptions impopt StructImportOptions", "with impopt"};
    EXPECT_EQ(writer.calls,
              Concat({options,
                      {"Mode=pxaImportMode:2", "ResampleWidth=101", "ResampleHeight=50", "ResampleDpiX=300",
                       "ResampleDpiY=300", "end with"},
                      kImportCall, {"arg impopt", "end"}, kFinish}));

    // The writer only adds lines, so the first recording has to be cleared. The same clip without
    // the resample flag gives mode 1: now left and top appear, and the two resolutions go.
    writer.calls.clear();
    clip.filterSettings = 0;
    Record(Request());
    EXPECT_EQ(writer.calls, Concat({options,
                                    {"Mode=pxaImportMode:1", "CropLeft=2", "CropTop=2", "CropWidth=101",
                                     "CropHeight=50", "end with"},
                                    kImportCall, {"arg impopt", "end"}, kFinish}));
}

TEST_F(ImportRecording, OptionsAwayFromTheirDefaultsAreWrittenInTheirOrder) {
    clip.filterInfoFlags = ImportClipSettings::kFilterHasImportModes;  // no clip rectangle: mode 0
    clip.status = ImportClipSettings::kCombineLayers;
    clip.filterSettings = ImportClipSettings::kUseOpiLinks | ImportClipSettings::kTextImport;
    clip.convertTablesToText = true;
    clip.tableColumnDelimiter = L";";
    clip.codePage = 1250;
    ColorConversionOptions colour;
    // Both profiles end up in one string joined by a semicolon. Their with block is nested in that
    // of impopt, so two "end with" lines close the options.
    colour.sourceProfiles = {L"sRGB", L"Adobe"};
    ImportRecordingRequest request = Request();
    request.maintainLayers = true;
    request.colorConversion = &colour;
    Record(request);
    // TextFormatting and ForceCMYKBlackText are expected as 0 and false, which the test never
    // sets, so these two lines are written even with such values.
    EXPECT_EQ(writer.calls,
              Concat({{"create CreateStructImportOptions impopt StructImportOptions", "with impopt",
                       "Mode=pxaImportMode:0", "CombineMultilayerBitmaps=true", "MaintainLayers=true",
                       "UseOPILinks=true", "TextFormatting=pxaImportTextFormatting:0", "ForceCMYKBlackText=false",
                       "ConvertTablesToText=true", "TableColumnDelimiter=\";\"", "CodePage=1250",
                       "with ColorConversionOptions", "SourceColorProfileList=\"sRGB;Adobe\"", "end with",
                       "end with"},
                      kImportCall, {"arg impopt", "end"}, kFinish}));
}

TEST_F(ImportRecording, WithoutAFilterManagerAPlainImportIsWritten) {
    ImportRecordingRequest request = Request();
    // Without clip settings the call is Import and not ImportEx: it sets no filter variable and
    // takes no options argument, so no Finish statement follows.
    request.clip = nullptr;
    Record(request);
    EXPECT_EQ(writer.calls, (Lines{"begin", "target layer", "call Import", "arg \"/p/a.png\"", "arg pxaFilter:802",
                                   "end", "bind ActiveShape"}));
}

TEST_F(ImportRecording, NothingIsWrittenWithoutARecorderOrADocument) {
    ImportRecordingRequest request = Request();
    // Each missing pointer is tried with the other one present. The 0 also differs from the
    // writer's 42, so nothing was bound.
    EXPECT_EQ(RecordImportStatements(nullptr, request), 0);
    request.document = nullptr;
    EXPECT_EQ(Record(request), 0);
    EXPECT_TRUE(writer.calls.empty());
}
