/*
 * Covers the docker's ties to its surroundings: the colour model preference, the tool data sources
 * for fill and outline, and the interactive fill tool. The preference is read while a docker is
 * constructed and decides its starting colours. The frame's docker brings the tool sources into
 * being and, on a transaction event, follows steps made elsewhere, unless the selection box is
 * suspended. A colour applied to the fill goes either to an active interactive tool or to the
 * document as an undo step.
 */
#include <gtest/gtest.h>

#include "DocEngine/ColorSteps.h"
#include "Framework/Events/EventBroadcaster.h"
#include "dockers/ColorDocker/ColorDockerPreferences.h"
#include "dockers/ColorDocker/ColorDockerSources.h"
#include "dockers/ColorDocker/InteractiveColorHandler.h"
#include "dockers/ColorDocker/ToolSelectionSources.h"
#include "services/Components/ComponentManager.h"
#include "tests/dockers/ColorDocker/ColorDockerDocument.h"

namespace {

class ColorDockerTools : public ColorDockerDocument {
protected:
    void SetUp() override {
        ColorDockerDocument::SetUp();
        document->GetDrawModel()->ReplaceSelection({box});
    }
    // The preference outlives a single test, so RGB is put back here. TearDown also runs after a
    // failed assertion, which a reset at the end of the test body would not.
    void TearDown() override {
        QZPrefs::DefaultColorModel.SetValue(QvoString(L"RGB"));
        ColorDockerDocument::TearDown();
    }
    // The docker is created on the first call. Call this before FrameSource, which merely looks a
    // source up and gives null when the frame does not hold it yet.
    ColorDockerDS* FrameDocker() {
        IDataSource* source = frame->GetOrCreateDataSource(L"ColorDockerDS");
        return source ? dynamic_cast<ColorDockerDS*>(source->GetDataSourceBase()) : nullptr;
    }
    template <typename T>
    T* FrameSource() {
        IDataSource* source = frame->FindOwnDataSource(T::GetRegisteredName());
        return source ? dynamic_cast<T*>(source->GetDataSourceBase()) : nullptr;
    }
    // The tests send this after a step or an undo, so that the docker and the tool sources look at
    // the document again.
    static void AnnounceStep() { IAppEventBroadcaster::GetInstance().NotifyListeners(L"TransactionChange"); }
};

TEST_F(ColorDockerTools, TheDefaultColourModelChoosesTheStartingColours) {
    const CLR_COLORSPEC rgbWhite = MakeRgbColorSpec(255, 255, 255), rgbBlack = MakeRgbColorSpec(0, 0, 0);
    const CLR_COLORSPEC cmykWhite = MakeCmykColorSpec(0, 0, 0, 0), cmykBlack = MakeCmykColorSpec(0, 0, 0, 100);
    const struct {
        const wchar_t* model;
        CLR_COLORSPEC fill, outline;
    } cases[] = {
        {L"RGB", rgbWhite, rgbBlack},
        {L"CMYK", cmykWhite, cmykBlack},
        {L" cmyk ", cmykWhite, cmykBlack},
        {L"Lab", rgbWhite, rgbBlack},  // not a choice: the default
        {L"", rgbWhite, rgbBlack},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QvoString(c.model).ToUtf8());
        QZPrefs::DefaultColorModel.SetValue(QvoString(c.model));
        // A new docker for each case, made after the preference is set, because the starting
        // colours are taken at construction.
        ColorDockerDS docker;
        EXPECT_EQ(docker.GetDefaultFillColor(), c.fill);
        EXPECT_EQ(docker.GetDefaultOutlineColor(), c.outline);
        ASSERT_NE(docker.GetSelector(), nullptr);
        EXPECT_EQ(docker.GetSelector()->GetColor(), c.fill);
        EXPECT_EQ(docker.GetSelector()->GetSecondColor(), c.outline);
    }
}

TEST_F(ColorDockerTools, TheDockerMakesTheToolSourcesAndFollowsStepsItDidNotMake) {
    ColorDockerDS* docker = FrameDocker();
    ASSERT_NE(docker, nullptr);
    auto* fills = FrameSource<WFillDataSource>();
    auto* outlines = FrameSource<WOutlineDataSource>();
    ASSERT_NE(fills, nullptr) << "made when the docker was";
    ASSERT_NE(outlines, nullptr);
    docker->SetSelectedObjectProperty(L"FillColor");
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"SelectionChange");
    const colorUI::IColorSelector& selector = *docker->GetSelector();
    ASSERT_EQ(selector.GetColor(), MakeRgbColorSpec(kRed));
    EXPECT_EQ(fills->GetSelectedColor(), MakeRgbColorSpec(kRed));

    ASSERT_TRUE(DoFillTransactionWithFill(document, Fill::Uniform(kGreen)));
    AnnounceStep();
    EXPECT_EQ(selector.GetColor(), MakeRgbColorSpec(kGreen)) << "another tool's step";
    EXPECT_EQ(fills->GetPropertyChangeLog().back(), L"SelectedFillColorSpec");
    // The number rises by one when the source notices a change, so the undo below must give
    // exactly generation + 1.
    const std::uint32_t generation = fills->GetGeneratedUniqueItem();
    ASSERT_TRUE(manager->Undo());
    AnnounceStep();
    EXPECT_EQ(selector.GetColor(), MakeRgbColorSpec(kRed)) << "an undo";
    EXPECT_EQ(fills->GetGeneratedUniqueItem(), generation + 1);

    const size_t fillNotices = fills->GetPropertyChangeLog().size();
    const size_t dockerNotices = docker->GetPropertyChangeLog().size();
    // The event alone is not a change. With the document as it was, neither the fill source nor
    // the docker may add a notice.
    AnnounceStep();  // nothing changed
    EXPECT_EQ(fills->GetPropertyChangeLog().size(), fillNotices);
    EXPECT_EQ(docker->GetPropertyChangeLog().size(), dockerNotices);

    docker->SetSelectedObjectProperty(L"OutlineColor");
    Outline blue = Data(box).outline;
    blue.color = MakeRgbColorSpec(kBlue);
    ASSERT_TRUE(DoOutlineColorTransaction(document, blue));
    AnnounceStep();
    EXPECT_EQ(outlines->GetPropertyChangeLog().back(), L"SelectedOutlineColor");
    EXPECT_EQ(selector.GetColor(), MakeRgbColorSpec(kBlue));

    // While a preview holds the selection box hidden, the docker does not follow.
    docker->SetSelectionBoxSuspended(true);
    // The undo turns the box's outline from blue back to red, yet the selector must keep blue, as
    // the event comes while the box is suspended.
    ASSERT_TRUE(manager->Undo());
    AnnounceStep();
    EXPECT_EQ(selector.GetColor(), MakeRgbColorSpec(kBlue));
    docker->SetSelectionBoxSuspended(false);
}

TEST_F(ColorDockerTools, AFountainFillGivesTheToolSourceNoColour) {
    CDrawModel& model = *document->GetDrawModel();
    model.BeginChanges();
    model.ModifyData(box, [](NodeData& data) { data.fill = Fill::Fountain(FountainFill()); });
    model.EndChanges();
    // This source is built on its own and not taken from the frame. The same object answers
    // differently once the selection is emptied below, so it reads the selection at the time of
    // the call.
    WFillDataSource fills;
    ASSERT_TRUE(fills.GetFill().has_value());
    EXPECT_EQ(fills.GetFill()->kind, FILL_FOUNTAIN);
    // A fountain fill is still reported as a fill, but it has no single colour to offer, which the
    // NONE model expresses.
    EXPECT_EQ(fills.GetSelectedColor().model, CLR_MODEL_NONE);
    model.ReplaceSelection({});
    EXPECT_FALSE(fills.GetFill().has_value());
}

// The interactive fill tool's component, with a handler that records colours.
class FakeInteractiveFill final : public IDrawCoreComponent, IInteractiveColorSource, IInteractiveColorHandler {
public:
    explicit FakeInteractiveFill(bool active) : m_active(active) {}
    // Answers for the one interface the docker asks a component for, and gives null for all other
    // ids.
    void GetInterface(const GUID& iid, void** out) override {
        *out = iid == IID_IInteractiveColorSource ? static_cast<IInteractiveColorSource*>(this) : nullptr;
    }
    int32_t Initialize(IDrawAppInterface*) override { return 0; }
    // The object deletes itself, so it must be created with new and must not be used after its
    // release.
    void Release() override { delete this; }
    GUID GetId() const override { return CLSID_InteractiveColorComponent; }
    IInteractiveColorHandler* GetColorHandler(CDrawlibDoc*) override { return this; }
    bool IsActive() override { return m_active; }
    void SetColor(const CLR_COLORSPEC& colour, int) override { colours.push_back(colour); }

    std::vector<CLR_COLORSPEC> colours;

private:
    bool m_active;
};

// Looks for the colour handler in its own component manager, so each case decides which components
// exist without touching those of the application.
class DockerWithComponents : public ColorDockerDS {
public:
    CCoreComponentManager components;

protected:
    IInteractiveColorHandler* FindColorHandler(CDrawlibDoc* document) override {
        return FindInteractiveColorHandler(&components, document);
    }
};

TEST_F(ColorDockerTools, AnActiveInteractiveFillToolOnOneObjectTakesTheColour) {
    // The tool takes the colour when it is present and active and one object is selected. The
    // other rows each break one of these conditions and expect the document to change instead.
    const struct {
        const char* name;
        bool component, active, both;
        bool toTool;
    } cases[] = {
        {"active, one object", true, true, false, true},
        {"inactive", true, false, false, false},
        {"active, two objects", true, true, true, false},
        {"no component", false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        manager->ClearHistory();
        CDrawModel& model = *document->GetDrawModel();
        model.BeginChanges();
        model.ModifyData(box, [](NodeData& data) { data.fill = Fill::Uniform(kRed); });
        model.EndChanges();
        // Cleared again once the fill is reset to red, so that Steps() counts just the apply made
        // below.
        manager->ClearHistory();
        model.ReplaceSelection(c.both ? std::vector<WNodeHandle>{box, plain} : std::vector<WNodeHandle>{box});
        DockerWithComponents docker;
        FakeInteractiveFill* tool = nullptr;
        if (c.component) {
            tool = new FakeInteractiveFill(c.active);
            ASSERT_TRUE(docker.components.AddComponent(tool));
        }
        // Suspended beforehand, because both ways of applying must end the suspension. The check
        // after the branches covers the two together.
        docker.SetSelectionBoxSuspended(true);
        docker.ApplyFillColor(MakeRgbColorSpec(kGreen), true);
        if (c.toTool) {
            ASSERT_EQ(tool->colours, std::vector<CLR_COLORSPEC>{MakeRgbColorSpec(kGreen)});
            // The tool received green while the document kept its red and gained no undo step: the
            // colour goes to one of the two, not to both.
            EXPECT_EQ(Data(box).fill, Fill::Uniform(kRed));
            EXPECT_EQ(Steps(), 0u);
        } else {
            if (tool) EXPECT_TRUE(tool->colours.empty());
            EXPECT_EQ(Data(box).fill, Fill::Uniform(kGreen));
            EXPECT_EQ(Steps(), 1u);
        }
        EXPECT_FALSE(docker.IsSelectionBoxSuspended());
    }
}

}  // namespace
