/*
 * Writes formatter numbers into a document's root property and checks that the source tells an old
 * one from the current one, upgrades it in a single undoable step and announces changes. The state
 * of the upgrade notice is reached through a static call and keyed by document pointer, so it does
 * not belong to one fixture and is cleared after each test. A last test covers the drawing counts,
 * which are read from the model on demand and announced when the selection changes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AppFrameWork/QZApp/ActiveViewObjectsTest.h"
#include "DocEngine/TextFormatterId.h"
#include "Framework/Events/EventBroadcaster.h"
#include "datasources/DrawingInfo/DrawingInfoSource.h"
#include "datasources/TextFormatter/TextFormatterSource.h"
#include "platform/DocEngine/SampleDrawing.h"
#include "platform/DocEngine/UnitLiterals.h"

using namespace unit_literals;

namespace {

class TextFormatterSource : public ActiveViewObjectsTest {
protected:
    void SetUp() override {
        ActiveViewObjectsTest::SetUp();
        source.RunPostConstruct();
    }
    void TearDown() override {
        WTextFormatterDS::UpgradePrompts().Forget(document);
        ActiveViewObjectsTest::TearDown();
    }
    // The history is cleared after the write, so the undo names and step counts a test reads later
    // come from the source's own upgrade and not from this setup.
    void SetFormatter(const wchar_t* id) {
        model->BeginChanges();
        model->SetProperty(model->GetRoot(), kTextFormatterProperty, id);
        model->EndChanges();
        manager->ClearHistory();
    }
    WTextFormatterDS source;
};

TEST_F(TextFormatterSource, TheUpgradeIsOneStepAndItsUndoBringsTheOldFormatterBack) {
    EXPECT_EQ(source.GetActiveDocUsesOldFormatter(), 0);  // a new document uses the current one
    SetFormatter(L"1700");
    EXPECT_EQ(source.GetActiveDocUsesOldFormatter(), 1);
    source.UpgradeToLatest();
    EXPECT_EQ(source.GetActiveDocUsesOldFormatter(), 0);
    EXPECT_EQ(manager->GetUndoNames(), std::vector<QvoString>{L"Update Text"});
    source.UpgradeToLatest();  // nothing left to upgrade
    // Still one step: upgrading a document that is already current must not log an empty one.
    EXPECT_EQ(Steps(), 1u);
    source.Undo();
    EXPECT_EQ(GetDocumentFormatterId(*model), 1700);

    const size_t before = source.GetPropertyChangeLog().size();
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"TransactionChange");
    ASSERT_EQ(source.GetPropertyChangeLog().size(), before + 1);
    EXPECT_EQ(source.GetPropertyChangeLog().back(), QvoString(L"ActiveDocUsesOldFormatter"));
}

TEST_F(TextFormatterSource, AFormatterNumberThatIsNoPlainNumberReadsAsTheCurrentOne) {
    // "17x" must not be read as 17, and 99999999999 does not fit a 32-bit int, so neither may be
    // cut down to some other formatter.
    for (const wchar_t* text : {L"", L"-5", L"17x", L"99999999999"}) {
        SetFormatter(text);
        EXPECT_EQ(GetDocumentFormatterId(*model), kCurrentTextFormatterId) << QvoString(text).ToUtf8();
    }
}

TEST_F(TextFormatterSource, TheNoticeStaysHiddenUntilTheDocumentCloses) {
    TextFormatterUpgradePrompts& prompts = WTextFormatterDS::UpgradePrompts();
    // Only the address matters here: it is a key that belongs to no document.
    const int other = 0;
    prompts.Remove(&other);  // unknown: stays unknown, so still shown when first asked
    EXPECT_TRUE(prompts.IsVisible(&other));
    prompts.Forget(&other);

    EXPECT_TRUE(prompts.IsVisible(document));
    prompts.Remove(document);
    EXPECT_FALSE(prompts.IsVisible(document));
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"CloseDocument");  // the active document
    EXPECT_TRUE(prompts.IsVisible(document));
}

TEST_F(TextFormatterSource, DrawingCountsAreReadFreshAndAnnouncedOnSelection) {
    DrawingInfoDS counts;
    counts.RunPostConstruct();
    EXPECT_EQ(counts.GetNumObjects(), 0);
    const WNodeHandle box = Add(SampleDrawing::Rectangle(0, 0, 1_in, 1_in));
    Add(SampleDrawing::Object(OBJ_ARTISTIC_TEXT));
    EXPECT_EQ(counts.GetNumObjects(), 2);
    EXPECT_EQ(counts.GetNumObjectsThisPage(), 2);
    EXPECT_EQ(counts.GetNumTextObjects(), 1);
    EXPECT_EQ(counts.GetNumLockedObjects(), 0);
    EXPECT_EQ(counts.GetNumHiddenObjects(), 0);
    // One selection change puts all five names into a single log entry, joined by commas in this
    // order.
    model->ReplaceSelection({box});
    ASSERT_FALSE(counts.GetPropertyChangeLog().empty());
    EXPECT_EQ(counts.GetPropertyChangeLog().back(),
              QvoString(L"NumObjects,NumObjectsThisPage,NumTextObjects,NumLockedObjects,NumHiddenObjects"));
}

}  // namespace
