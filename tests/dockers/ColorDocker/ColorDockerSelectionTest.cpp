/*
 * Checks which colour the docker's selector shows after a selection change, when such changes are
 * dropped, and how the selection context is exposed for binding. A change arrives as an event,
 * sent by the document when its selection is replaced or by the fixture's helper. The docker then
 * reads the fill or the outline of the selected object, whichever its selected property names, and
 * records a notice in its change log. The tests count these notices to tell a handled event from a
 * dropped one.
 */
#include <gtest/gtest.h>

#include "Binding/PropertyDelegates.h"
#include "Framework/Events/EventBroadcaster.h"
#include "Utilities/CallJournal.h"
#include "dockers/ColorDocker/ColorDockerSources.h"
#include "tests/dockers/ColorDocker/ColorDockerDocument.h"

namespace {

// The box has a red fill and a blue outline, so the shown colour tells which part was read.
// `green` is the base fixture's plain rectangle, which has a fill but no outline.
class ColorDockerSelection : public ColorDockerDocument {
protected:
    void SetUp() override {
        ColorDockerDocument::SetUp();
        CDrawModel& model = *document->GetDrawModel();
        model.BeginChanges();
        model.ModifyData(box, [](NodeData& data) { data.outline = Outline::Solid(100, kBlue); });
        green = plain;
        model.ModifyData(green, [](NodeData& data) { data.fill = Fill::Uniform(kGreen); });
        model.EndChanges();
        IDataSource* source = frame->GetOrCreateDataSource(L"ColorDockerDS");
        ASSERT_NE(source, nullptr);
        docker = dynamic_cast<ColorDockerDS*>(source->GetDataSourceBase());
        ASSERT_NE(docker, nullptr);
        docker->ClearPropertyChangeLog();  // the refresh that ends its construction
        docker->SetSelectedObjectProperty(L"FillColor");
    }
    // The document announces the change itself.
    void Select(const WNodeHandle& node) { document->GetDrawModel()->ReplaceSelection({node}); }
    static void AnnounceSelectionChange() { IAppEventBroadcaster::GetInstance().NotifyListeners(L"SelectionChange"); }
    CLR_COLORSPEC Shown() const { return docker->GetColorUIContext()->GetColorSelector().GetColor(); }
    size_t Notices() const { return docker->GetPropertyChangeLog().size(); }

    ColorDockerDS* docker = nullptr;
    WNodeHandle green;
};

TEST_F(ColorDockerSelection, ASelectionChangeShowsTheNamedColourOfTheOneSelectedObject) {
    Select(box);
    EXPECT_EQ(Shown(), MakeRgbColorSpec(kRed));
    EXPECT_EQ(docker->GetPropertyChangeLog(), std::vector<QvoString>{L"EnableFillAndOutline"});
    EXPECT_FALSE(docker->IsRefreshing());
    docker->SetSelectedObjectProperty(L"OutlineColor");
    // The box is still selected, so the document has nothing to announce. The event is sent by
    // hand to make the docker read the outline.
    AnnounceSelectionChange();
    EXPECT_EQ(Shown(), MakeRgbColorSpec(kBlue));
    Select(green);  // no outline: the selector keeps its colour
    EXPECT_EQ(Shown(), MakeRgbColorSpec(kBlue));
    // One notice each for selecting the box, the event sent by hand and selecting `green`. The
    // last one counts although the shown colour stayed the same.
    EXPECT_EQ(Notices(), 3u);
}

TEST_F(ColorDockerSelection, ChangesMetWhileTheDockerAppliesAColourAreDroppedForGood) {
    struct Case {
        const char* name;
        void (*set)(ColorDockerDS&, bool);
    };
    const Case cases[] = {
        {"ending the temporary transaction", [](ColorDockerDS& d, bool on) { d.SetEndingTempTrans(on); }},
        {"selection box suspended", [](ColorDockerDS& d, bool on) { d.SetSelectionBoxSuspended(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This brings the selector back to red, since the previous case ends with green shown.
        Select(box);
        const size_t notices = Notices();
        c.set(*docker, true);
        Select(green);
        EXPECT_EQ(Shown(), MakeRgbColorSpec(kRed));
        c.set(*docker, false);
        EXPECT_EQ(Shown(), MakeRgbColorSpec(kRed)) << "not replayed";
        EXPECT_EQ(Notices(), notices);
        // Just the event was lost, not the ability to follow: the next one reads the current
        // selection, which is still `green`.
        AnnounceSelectionChange();
        EXPECT_EQ(Shown(), MakeRgbColorSpec(kGreen));
    }
}

TEST_F(ColorDockerSelection, TheSelectionContextCanOnlyBeRead) {
    const auto& table = docker->DataSourceImpl::GetReflectionTable();
    QvoUtils::Any getter;
    ASSERT_TRUE(table._GetDelegate(
        {L"get_ColorSelectionContext", &runtime_type<Binding::Getter<IDataContext*>>::Instance(), &getter}));
    EXPECT_EQ(std::any_cast<Binding::Getter<IDataContext*>>(getter)(),
              docker->GetColorUIContext()->GetDataContext());
    EXPECT_NE(docker->GetColorSelectionContext(), nullptr);
    EXPECT_EQ(table.Find(L"put_ColorSelectionContext"), nullptr);
    // const marks it read-only.
    EXPECT_EQ(table._GetType(L"ColorSelectionContext"), &runtime_type<IDataContext* const>::Instance());
}

TEST_F(ColorDockerSelection, WithoutAColourContextTheDockerStillWorks) {
    // The failure is armed for the construction of this one docker and disarmed directly after it,
    // so that later contexts can be created normally.
    QvoUtils::CallJournal::Instance().ArmFailure("colorUI::IColorUIContext::Create");
    ColorDockerDS bare;
    QvoUtils::CallJournal::Instance().DisarmAll();
    EXPECT_EQ(bare.GetColorUIContext(), nullptr);
    EXPECT_EQ(bare.GetColorSelectionContext(), nullptr);
    bare.SetSelectedObjectProperty(L"FillColor");
    document->GetDrawModel()->ReplaceSelection({box});
    // Called directly on this docker. Without a selector to show it, the colour read from the box
    // is still available as the docker's own fill colour.
    bare.UpdateFromSelection();
    EXPECT_EQ(bare.GetFillColor(), MakeRgbColorSpec(kRed));
}

}  // namespace
