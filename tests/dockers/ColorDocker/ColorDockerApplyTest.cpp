/*
 * Drives the colour docker through its selector and its apply methods, then checks the box's fill
 * and outline, the number of undo steps and the document palette. The fixture takes the docker
 * from the frame, and the base fixture supplies the red box and an empty undo history. In
 * commit-immediately mode previews run inside a temporary transaction, which the final pick closes
 * as one undo step. Outside that mode a pick is held until a part of the object is chosen.
 */
#include <gtest/gtest.h>

#include "DocEngine/ColorSteps.h"
#include "DocEngine/TransactionKinds.h"
#include "dockers/ColorDocker/ColorDockerSources.h"
#include "tests/dockers/ColorDocker/ColorDockerDocument.h"

namespace {

class ColorDockerApply : public ColorDockerDocument {
protected:
    // The base SetUp comes first because it makes the frame, the document and the box. A failed
    // assertion here keeps the test body from running, so the tests use docker and selector
    // without null checks.
    void SetUp() override {
        ColorDockerDocument::SetUp();
        IDataSource* source = frame->GetOrCreateDataSource(L"ColorDockerDS");
        ASSERT_NE(source, nullptr);
        docker = dynamic_cast<ColorDockerDS*>(source->GetDataSourceBase());
        ASSERT_NE(docker, nullptr);
        selector = docker->GetSelector();
        ASSERT_NE(selector, nullptr);
        document->GetDrawModel()->ReplaceSelection({box});
    }
    std::vector<DocPaletteColor> Palette() const { return GetDocPaletteColors(*document->GetDrawModel()); }

    ColorDockerDS* docker = nullptr;
    colorUI::IColorSelector* selector = nullptr;
};

TEST_F(ColorDockerApply, PreviewsInCommitImmediatelyModeEndInOneUndoStepWithThePaletteEntry) {
    // Turning the mode on also chooses the fill, so the previews below need no explicit choice of
    // part.
    docker->PutCommitImmediately(1);
    ASSERT_EQ(docker->GetSelectedObjectProperty(), L"FillColor");
    selector->PreviewColor(MakeRgbColorSpec(kGreen));
    selector->PreviewColor(MakeRgbColorSpec(kBlue));
    EXPECT_TRUE(manager->IsDoingTempTrans());
    EXPECT_EQ(Data(box).fill, Fill::Uniform(kBlue)) << "the preview shows on the object";
    EXPECT_TRUE(docker->IsSelectionBoxSuspended());
    EXPECT_EQ(Steps(), 0u);

    selector->PickColor(MakeRgbColorSpec(kGreen));
    EXPECT_FALSE(manager->IsDoingTempTrans());
    EXPECT_FALSE(docker->IsSelectionBoxSuspended());
    EXPECT_EQ(Data(box).fill, Fill::Uniform(kGreen));
    EXPECT_EQ(Steps(), 1u);
    ASSERT_EQ(Palette().size(), 1u);
    EXPECT_EQ(Palette()[0].color, MakeRgbColorSpec(kGreen));

    // A single undo goes from green straight to the first red and not to the previewed blue, so
    // the previews must leave nothing behind in the history.
    ASSERT_TRUE(manager->Undo());
    EXPECT_EQ(Data(box).fill, Fill::Uniform(kRed));
    EXPECT_TRUE(Palette().empty()) << "the palette entry goes with the colour";
}

TEST_F(ColorDockerApply, OutsideCommitImmediatelyModeOnlyChoosingThePartApplies) {
    selector->PreviewColor(MakeRgbColorSpec(kGreen));
    selector->PickColor(MakeRgbColorSpec(kBlue));
    EXPECT_EQ(Data(box).fill, Fill::Uniform(kRed));
    EXPECT_EQ(Steps(), 0u);

    // The pick above changed nothing on the object, but its blue was kept. Naming the part applies
    // it, and the choice is then cleared again.
    docker->PutSelectedObjectProperty(L"OutlineColor");
    EXPECT_EQ(Data(box).outline.color, MakeRgbColorSpec(kBlue));
    EXPECT_EQ(Steps(), 1u);
    EXPECT_TRUE(Palette().empty());
    EXPECT_TRUE(docker->GetSelectedObjectProperty().IsEmpty());
    EXPECT_EQ(selector->GetSecondColor(), MakeRgbColorSpec(kBlue));
    EXPECT_EQ(docker->GetPropertyChangeLog().back(), L"SelectedObjectProperty");
}

TEST_F(ColorDockerApply, SwitchingCommitImmediatelyChoosesTheFillAndAnnouncesBoth) {
    docker->PutCommitImmediately(1);
    EXPECT_EQ(docker->GetPropertyChangeLog().back(), L"CommitImmediately,SelectedObjectProperty");
    docker->PutCommitImmediately(0);
    EXPECT_TRUE(docker->GetSelectedObjectProperty().IsEmpty());
}

TEST_F(ColorDockerApply, AnObjectWithoutOutlineGetsTheDefaultOutlineInTheColour) {
    document->GetDrawModel()->ReplaceSelection({plain});
    docker->ApplyOutlineColor(MakeRgbColorSpec(kGreen), true);
    // The whole default outline is expected with just its colour replaced, because `plain` has no
    // outline whose width or style could be kept.
    Outline expected = OUTGetDefaultOutline(document);
    expected.color = MakeRgbColorSpec(kGreen);
    EXPECT_EQ(Data(plain).outline, expected);
    EXPECT_EQ(manager->GetUndoType(), TransactionKind::kOutlineReplace);
}

TEST_F(ColorDockerApply, TheGesturesAndActionsOfTheSelector) {
    selector->SetSecondColor(MakeRgbColorSpec(kBlue));
    selector->Announce(colorUI::Property::ApplySecondColor);
    EXPECT_EQ(Data(box).fill, Fill::Uniform(kBlue));
    selector->SetColor(MakeRgbColorSpec(kGreen));
    selector->Announce(colorUI::Property::ApplyColor);
    EXPECT_EQ(Data(box).fill, Fill::Uniform(kGreen));
    EXPECT_TRUE(selector->InvokeAction(ColorDockerDS::kActionNoFill));
    EXPECT_TRUE(Data(box).fill.IsNone());
    EXPECT_TRUE(selector->InvokeAction(ColorDockerDS::kActionDefaultOutline));
    EXPECT_EQ(Data(box).outline, OUTGetDefaultOutline(document));
    // The four steps are the blue fill, the green fill, no fill and the default outline.
    EXPECT_EQ(Steps(), 4u);
}

TEST_F(ColorDockerApply, NothingSelectedOrNoDocumentChangesNothing) {
    document->GetDrawModel()->ReplaceSelection({});
    docker->ApplyFillColor(MakeRgbColorSpec(kGreen), true);
    docker->ApplyOutlineColor(MakeRgbColorSpec(kGreen), false);
    application->SetActiveDocument(nullptr);
    // The apply flag is tried with both values, and neither may leave a temporary transaction
    // open.
    docker->ApplyFillColor(MakeRgbColorSpec(kGreen), false);
    EXPECT_FALSE(manager->IsDoingTempTrans());
    EXPECT_EQ(Steps(), 0u);
}

}  // namespace
