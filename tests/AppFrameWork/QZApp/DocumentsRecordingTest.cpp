/*
 * Checks which macro statements are recorded when documents are created or opened. The application
 * calls the recorder piece by piece, and TextRecorder joins the pieces into text lines that the
 * tests compare exactly. An action with options first writes lines that create and fill a
 * structure, then a statement that passes this structure as an argument. The fixture connects the
 * recorder after the application exists and accepts the dialog by default.
 */
#include "AppFrameWork/QZApp/AppPreferences.h"
#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "AppFrameWork/QZApp/DocumentRecording.h"
#include "DocEngine/IDrawMacroRecorder.h"

namespace {

// Writes the statements as text lines.
class TextRecorder : public IDrawMacroRecorder {
public:
    // A statement is gathered in m_line between this call and EndStatement, which stores it.
    // Clearing here keeps the text of the one before out of it.
    void BeginStatement() override { m_line.Empty(); }
    void MethodName(const QvoString& name) override { m_line += name; }
    void BeginArgumentList() override { m_line += L" "; }
    void StringArgument(const QvoString& value) override { Argument(L"\"" + value + L"\""); }
    void BoolArgument(bool value) override { Argument(value ? L"True" : L"False"); }
    void VariableArgument(const QvoString& variable) override { Argument(variable); }
    // Stored as a line of its own and not through m_line, so structure lines stand before the
    // statement that uses them.
    void CreateStructure(const QvoString& creator, const QvoString& variable, const QvoString& type) override {
        lines.push_back(L"Dim " + variable + L" As " + type + L" = " + creator + L"()");
    }
    void AssignMember(const QvoString& variable, const QvoString& member, const QvoString& value) override {
        lines.push_back(variable + L"." + member + L" = \"" + value + L"\"");
    }
    void EndStatement() override { lines.push_back(m_line); }
    // The three notifications share one counter. A recorded statement sends three in total, so two
    // recorded opens give 6.
    void DocumentTargeted(CDrawlibDoc*) override { ++notifications; }
    void DocumentActivated(CDrawlibDoc*) override { ++notifications; }
    void StatementCompleted(CDrawlibDoc*) override { ++notifications; }

    std::vector<QvoString> lines;
    int notifications = 0;

private:
    // The space added by BeginArgumentList marks the first argument, which gets no comma. For
    // OpenDocumentEx the path follows the space directly, and openopt then gets ", " before it,
    // because the line now ends with a quotation mark.
    void Argument(const QvoString& text) {
        if (!m_line.EndsWith(L" ")) m_line += L", ";
        m_line += text;
    }
    QvoString m_line;
};

class DocumentsRecording : public DocsTest {
protected:
    void SetUp() override {
        DocsTest::SetUp();
        // Possible only after the base SetUp, which creates the application.
        app->SetMacroRecorder(&recorderOut);
        SetNewDocumentDialogRunner([](NewDocumentSettings&) { return true; });
    }
    void TearDown() override {
        // The application must let go of the recorder before the member is destroyed.
        app->SetMacroRecorder(nullptr);
        // The dialog clears this preference, which outlives the test, so it is put back for the
        // next one.
        QZPrefs::CreateNewDocumentFirstTime.SetValue(true);
        DocsTest::TearDown();
    }
    TextRecorder recorderOut;
};

}  // namespace

TEST_F(DocumentsRecording, ANewDocumentFromTheDialogIsRecordedWithOptions) {
    app->NewDocumentFromDialog(L"", L"");
    // The structure carries the dialog's choices (the default preset here).
    EXPECT_EQ(recorderOut.lines,
              (std::vector<QvoString>{L"Dim createopt As StructCreateOptions = CreateStructCreateOptions()",
                                      L"createopt.Name = \"Graphic\"", L"createopt.Units = \"pxaUnit(1)\"",
                                      L"createopt.PageWidth = \"8.5\"", L"createopt.PageHeight = \"11\"",
                                      L"createopt.Resolution = \"300\"",
                                      L"createopt.ColorContext = \"sRGB IEC61966-2.1|U.S. Web Coated (SWOP) v2|Dot Gain 20%|1\"",
                                      L"CreateDocumentEx createopt"}));
    EXPECT_EQ(recorderOut.notifications, 3);
}

TEST_F(DocumentsRecording, ANewDocumentWithoutTheDialogIsRecordedPlainly) {
    // The first argument decides about recording. The call with false below also creates a
    // document but adds no line, so the count stays at 1.
    app->CreateNewDocument(true, false, L"", L"");
    EXPECT_EQ(recorderOut.lines, (std::vector<QvoString>{L"CreateDocument"}));
    app->CreateNewDocument(false, false, L"", L"");
    EXPECT_EQ(recorderOut.lines.size(), 1u);
}

TEST_F(DocumentsRecording, AnOpenWithSourceProfilesRecordsTheOptionsStructure) {
    WQZDoc* document = app->CreateBlankDocument();
    // Recorded before the document has conversion options, so the plain statement is used. Once
    // source profiles are set, the second open needs the structure, and the two profile names are
    // joined with a semicolon.
    RecordOpenDocument(document, L"/d/a.pxa");
    ColorConversionOptions options;
    options.sourceProfiles = {L"sRGB", L"Coated"};
    document->SetColorConversionOptions(&options);
    RecordOpenDocument(document, L"/d/b.pxa");
    EXPECT_EQ(recorderOut.lines,
              (std::vector<QvoString>{L"OpenDocument \"/d/a.pxa\"",
                                      L"Dim openopt As StructOpenOptions = CreateStructOpenOptions()",
                                      L"openopt.ColorConversionOptions.SourceColorProfileList = \"sRGB;Coated\"",
                                      L"OpenDocumentEx \"/d/b.pxa\", openopt"}));
    EXPECT_EQ(recorderOut.notifications, 6);
}

TEST_F(DocumentsRecording, ACreationFromATemplateRecordsThePathAndTheContentsFlag) {
    WQZDoc* document = app->CreateBlankDocument();
    // The contents flag is written as a second argument, True, after the quoted path.
    RecordCreateDocumentFromTemplate(document, L"/t/a.pxat", true);
    EXPECT_EQ(recorderOut.lines, (std::vector<QvoString>{L"CreateDocumentFromTemplate \"/t/a.pxat\", True"}));
}

TEST_F(DocumentsRecording, WithoutARecorderNothingIsWritten) {
    // Recording must cope with no recorder at all; the fixture's own one, now detached, stays
    // empty.
    app->SetMacroRecorder(nullptr);
    WQZDoc* document = app->CreateBlankDocument();
    RecordOpenDocument(document, L"/d/a.pxa");
    EXPECT_TRUE(recorderOut.lines.empty());
}

TEST_F(DocumentsRecording, TheFirstNewDocumentClearsTheFirstTimePreferenceOnce) {
    // Set explicitly so that the test does not depend on what ran before. The second document
    // finds the preference already false and leaves it so.
    QZPrefs::CreateNewDocumentFirstTime.SetValue(true);
    app->NewDocumentFromDialog(L"", L"");
    EXPECT_FALSE(QZPrefs::CreateNewDocumentFirstTime.GetValue());
    app->NewDocumentFromDialog(L"", L"");
    EXPECT_FALSE(QZPrefs::CreateNewDocumentFirstTime.GetValue());
    EXPECT_EQ(DocumentCount(), 2);
}
