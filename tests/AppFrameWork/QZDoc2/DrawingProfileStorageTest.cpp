/*
 * Checks that a drawing profile survives the ways a document keeps it: as an undoable step, as
 * properties on the model's root, and in a saved file. The fixture sets one known profile on the
 * active document, and the tests then undo it, save it and read it back into another document, or
 * write raw property text in its place. The last test needs no document: it parses a corpus file
 * straight into a model and reads the profile from there.
 */
#include <gtest/gtest.h>

#include <limits>

#include "AppFrameWork/QZApp/ActiveViewTest.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/DrawingProfileSteps.h"
#include "DocEngine/NativeXml.h"
#include "Utilities/File.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "DocEngine/TypedLoggers.h"

namespace {

class DrawingProfileStorage : public ActiveViewTest {
protected:
    // The new record is made from the document's current profile. Calling this twice in a row asks
    // for identical values, which the undo test relies on.
    void SetDimetric() {
        document->SetDrawingProfile(
            document->GetDrawingProfile()->RecordFor({340000000, 90000000, 200000000}, {1, 1, 0.5}, L"Dimetric"));
    }
    std::array<long, 3> Angles() const { return document->GetDrawingProfile()->GetAxisAngles(); }
};

}  // namespace

TEST_F(DrawingProfileStorage, AProfileIsOneStepThatUndoesAndRedoesWithItsPlanes) {
    // A copy, not a pointer: the document's own profile changes with the steps below, and the old
    // values are needed for comparison after them.
    const DrawingProfile before = *document->GetDrawingProfile();
    SetDimetric();
    CTransactionMgr& steps = *document->GetTransactionMgr();
    ASSERT_EQ(steps.GetUndoType(), TransactionKind::kDrawingProfile);
    // Also copied, so that the plane computed by the first change can be held against the one
    // present after undo and redo.
    const DrawingPlane dimetricSide = document->GetDrawingProfile()->GetPlanes()[1];
    ASSERT_TRUE(steps.Undo());
    EXPECT_EQ(Angles(), before.GetAxisAngles());
    EXPECT_EQ(document->GetDrawingProfile()->GetName(), before.GetName());
    EXPECT_EQ(document->GetDrawingProfile()->GetAxisScales(), before.GetAxisScales());
    ASSERT_TRUE(steps.Redo());
    EXPECT_EQ(Angles(), (std::array<long, 3>{340000000, 90000000, 200000000}));
    EXPECT_EQ(document->GetDrawingProfile()->GetPlanes()[1], dimetricSide);
    SetDimetric();  // the same again: no step of its own
    // One undo must reach the original angles. Had the repeated call logged a step, this undo
    // would land on the dimetric angles again.
    ASSERT_TRUE(steps.Undo());
    EXPECT_EQ(Angles(), before.GetAxisAngles());
}

TEST_F(DrawingProfileStorage, AProfileIsSavedWithTheDrawing) {
    SetDimetric();
    const QvoString path = home.File("dimetric.tzm");
    ASSERT_EQ(WIOSaveTuzmarFile(document, path), WIO_OK);
    WQZDoc* other = app->CreateBlankDocument();
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(WIOReadTuzmarFile(other, path), WIO_OK);
    // The sync stands between the read and the checks because those look at the profile object,
    // not at the stored properties.
    other->SyncDrawingProfile();
    EXPECT_EQ(other->GetDrawingProfile()->GetName(), L"Dimetric");
    EXPECT_EQ(other->GetDrawingProfile()->GetAxisAngles(), Angles());
    EXPECT_EQ(other->GetDrawingProfile()->GetPlanes(), document->GetDrawingProfile()->GetPlanes());
}

TEST_F(DrawingProfileStorage, AMalformedStoredProfileReadsAsNone) {
    CDrawModel* model = document->GetDrawModel();
    // A readable entry has three numbers parted by single spaces. The refused rows have too few or
    // too many numbers, a doubled space, an angle that does not fit 32 bits, a scale that is not
    // finite, or a letter.
    const struct {
        const wchar_t *angles, *scales;
        bool read;
    } cases[] = {{L"1 2 3", L"1 1 0.5", true},     {L"1 2", L"1 1 1", false},          {L"1 2 3 4", L"1 1 1", false},
                 {L"1  2 3", L"1 1 1", false},     {L"1 2 99999999999", L"1 1 1", false}, {L"1 2 3", L"1 nan 1", false},
                 {L"1 2 3", L"1 1 inf", false},    {L"1 2 x", L"1 1 1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QvoString(c.angles).ToUtf8() + " / " + QvoString(c.scales).ToUtf8());
        // The properties are set directly, so malformed text gets into the model without passing
        // through LogDrawingProfileTransaction. Each row overwrites the same three properties,
        // which keeps rows from affecting one another.
        TRANSACTION* step = TRACreateTransaction(document, TransactionKind::kPageSetup);
        model->SetProperty(model->GetRoot(), L"DrawingProfileName", L"P");
        model->SetProperty(model->GetRoot(), L"DrawingProfileAngles", c.angles);
        model->SetProperty(model->GetRoot(), L"DrawingProfileScales", c.scales);
        ASSERT_TRUE(TRALogTransaction(step));
        EXPECT_EQ(GetStoredDrawingProfile(document).has_value(), c.read);
    }
    // The logging route refuses a NaN scale before it is stored and answers 0 instead of a step.
    EXPECT_EQ(LogDrawingProfileTransaction(document, {L"N", {1, 2, 3}, {1, std::numeric_limits<double>::quiet_NaN(), 1}}), 0)
        << "not stored";
}

TEST(DrawingProfileInTheFile, TheFuzzSeedReadsAsItsProfile) {
    std::string xml;
    ASSERT_TRUE(SystemIO::File::ReadAll(QvoString::FromUtf8(QZ_SOURCE_DIR "/fuzz/corpus/native_xml/drawing_profile.xml"), xml));
    const NativeXmlReadResult read = DrawModelFromXml(xml);
    ASSERT_NE(read.model, nullptr) << read.error;
    const auto profile = GetStoredDrawingProfile(*read.model);
    // The optional must hold a value before the next line dereferences it.
    ASSERT_TRUE(profile);
    EXPECT_EQ(*profile, (DrawingProfileValues{L"Dimetric", {340000000, 90000000, 200000000}, {1, 1, 0.5}}));
}
