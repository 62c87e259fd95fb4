/*
 * Checks how style changes reach a document and its undo history, and how default styles are
 * offered for a change. Edits go through a document's styles source, either in a group that is
 * ended with keep or cancel, or in a batch that is written at its outermost end. Further tests
 * create styles from the selection, apply them as commands and answer the question about default
 * styles. A dialog runner stands in for the user there, and steps are compared with a count taken
 * beforehand.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "AppFrameWork/Registrations/WarningNames.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/StyleSets.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Framework/Warnings/WarningManager.h"
#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "datasources/Styles/DocStylesSource.h"
#include "datasources/Styles/StyleApplyCustomization.h"
#include "datasources/Styles/StylesSources.h"

using namespace Styles;

namespace {

// The second argument of GetSubstyle has the fill substyle created when it is missing, so the
// colour can be set at once.
Style Filled(const QvoString& name, const QvoString& rgb) {
    Style set(StyleCategoryName, name);
    set.GetSubstyle(FillStyleCategoryName, true)->SetProperty(Fill_Color, rgb);
    return set;
}

class StylesSource : public DocsTest {
protected:
    void SetUp() override {
        DocsTest::SetUp();
        document = app->CreateBlankDocument();
        ASSERT_NE(document, nullptr);
    }
    WQZDoc* NewDocument() { return app->CreateBlankDocument(); }
    static size_t Steps(WQZDoc* doc) { return doc->GetTransactionMgr()->GetUndoNames().size(); }
    // A missing style, one without a fill and one without a colour all give an empty string, so
    // L"" in the tests means that no colour is there.
    static QvoString FillOf(WQZDoc* doc, const QvoString& name) {
        Style set;
        if (!GetStyleset(doc, name, set) || !set.GetSubstyle(FillStyleCategoryName)) return QvoString();
        const QvoString* colour = set.GetSubstyle(FillStyleCategoryName)->GetProperty(Fill_Color);
        return colour ? *colour : QvoString();
    }

    WQZDoc* document = nullptr;
};

}  // namespace

TEST_F(StylesSource, AGroupIsOneStepOrNothing) {
    QZDocStylesSource& source = document->GetStylesSource();
    const size_t before = Steps(document);
    source.BeginGroup();
    EXPECT_TRUE(source.ModifyStyle(Filled(L"A", L"FF0000")));
    // Ending with false takes back what the group has changed so far and leaves no step behind.
    source.EndGroup(false);
    EXPECT_EQ(Steps(document), before);
    EXPECT_EQ(FillOf(document, L"A"), L"") << "cancelled";

    source.BeginGroup();
    EXPECT_TRUE(source.ModifyStyle(Filled(L"A", L"FF0000")));
    EXPECT_TRUE(source.ModifyStyle(Filled(L"B", L"00FF00")));
    source.EndGroup(true);
    // Two changes within the group make one step, so one undo would take back both.
    EXPECT_EQ(Steps(document), before + 1);
    source.EndGroup(true);  // none open: nothing
    EXPECT_EQ(Steps(document), before + 1);
}

TEST_F(StylesSource, BeginningAGroupOverAnOpenOneKeepsTheOpenOnesChanges) {
    QZDocStylesSource& source = document->GetStylesSource();
    const size_t before = Steps(document);
    source.BeginGroup();
    EXPECT_TRUE(source.ModifyStyle(Filled(L"A", L"FF0000")));
    // Beginning again closes the open group as a step of its own. The cancel below therefore drops
    // B alone, and A remains as the one new step.
    source.BeginGroup();
    EXPECT_TRUE(source.ModifyStyle(Filled(L"B", L"00FF00")));
    source.EndGroup(false);
    EXPECT_EQ(Steps(document), before + 1);
    EXPECT_EQ(FillOf(document, L"A"), L"FF0000");
    EXPECT_EQ(FillOf(document, L"B"), L"");
}

TEST_F(StylesSource, ADocumentClosedWithAGroupOpenDropsTheGroup) {
    WQZDoc* other = NewDocument();
    ASSERT_NE(other, nullptr);
    other->GetStylesSource().BeginGroup();
    EXPECT_TRUE(other->GetStylesSource().ModifyStyle(Filled(L"A", L"FF0000")));
    // The document is taken out of the application before the test deletes it, so the application
    // no longer holds a pointer to it.
    app->RemoveDocument(other);
    delete other;  // cancels the group without touching what is gone
}

TEST_F(StylesSource, NestedBatchesWriteOneStepAtTheOutermostEnd) {
    QZMultipleStyleModifier& batch = document->GetStylesSource().GetMultipleStyleModifier();
    const size_t before = Steps(document);
    batch.BeginMultipleModify();
    batch.BeginMultipleModify();
    batch.AddModify(Filled(L"A", L"111111"));
    batch.AddModify(Filled(L"B", L"222222"));
    // A second change to the same style replaces the one waiting in the batch, so A ends as
    // 333333.
    batch.AddModify(Filled(L"A", L"333333"));
    // This closes only the inner level. Nothing is written until the number of ends matches the
    // number of begins.
    batch.EndMultipleModify();
    EXPECT_EQ(Steps(document), before);
    EXPECT_EQ(FillOf(document, L"A"), L"");
    batch.EndMultipleModify();
    EXPECT_EQ(Steps(document), before + 1);
    EXPECT_EQ(document->GetTransactionMgr()->GetUndoType(), TransactionKind::kStyleMultipleModify);
    EXPECT_EQ(FillOf(document, L"A"), L"333333");
    EXPECT_EQ(FillOf(document, L"B"), L"222222");
    batch.EndMultipleModify();  // none open: nothing
    EXPECT_EQ(Steps(document), before + 1);
}

TEST_F(StylesSource, ABatchOnAnotherDocumentKeepsItsChangesThere) {
    WQZDoc* other = NewDocument();
    ASSERT_NE(other, nullptr);
    QZMultipleStyleModifier& outer = document->GetStylesSource().GetMultipleStyleModifier();
    QZMultipleStyleModifier& inner = other->GetStylesSource().GetMultipleStyleModifier();
    outer.BeginMultipleModify();
    inner.BeginMultipleModify();
    inner.AddModify(Filled(L"Other", L"ABCDEF"));
    // Nesting is counted for each document: this end is the outermost one for the other document,
    // so its style is written although the first document's batch is still open.
    inner.EndMultipleModify();
    EXPECT_EQ(FillOf(other, L"Other"), L"ABCDEF");
    // Nothing was added to this batch, and the other document's style must not turn up here.
    outer.EndMultipleModify();
    EXPECT_EQ(FillOf(document, L"Other"), L"");
}

TEST_F(StylesSource, CreatingStylesFromTheSelectionIsOneStepTheSelectionThenFollows) {
    CDrawModel& model = *document->GetDrawModel();
    // The object is made in a transaction of its own, before the steps are counted, so it does not
    // mix with the step under test.
    TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectCreate);
    NodeData data;
    data.objectType = OBJ_RECTANGLE;
    data.geometry.w = data.geometry.h = 10;
    data.fill = Fill::Uniform(0x336699u);
    const WNodeHandle box = model.CreateNode(model.GetActiveLayer(), data);
    TRALogTransaction(t);
    QZDocStylesSource& source = document->GetStylesSource();
    EXPECT_FALSE(source.CreateStylesFrom(StyleCategoryName, L"Box")) << "nothing selected";
    model.ReplaceSelection({box});
    const size_t before = Steps(document);
    // One step covers both the new style and the link from the selected object to it. The single
    // undo below has to clear both.
    ASSERT_TRUE(source.CreateStylesFrom(StyleCategoryName, L"Box"));
    EXPECT_EQ(Steps(document), before + 1);
    // The fill 0x336699 is stored in the style as the text 336699.
    EXPECT_EQ(FillOf(document, L"Box"), L"336699");
    EXPECT_EQ(model.GetData(box)->extras->styleName, L"Box");
    EXPECT_FALSE(source.CreateStylesFrom(StyleCategoryName, L"Box")) << "the name is taken";
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(FillOf(document, L"Box"), L"");
    EXPECT_EQ(model.GetData(box)->extras->styleName, L"");
}

TEST_F(StylesSource, EveryStyleIsACommandThatAppliesItToTheSelection) {
    // StyleApplyCustomization is given no document and works on the active one, so the test first
    // makes sure that this is ours.
    ASSERT_EQ(GetActiveDocument(), document);
    ASSERT_TRUE(LogModifyStyles(document, {Filled(L"Salt & Pepper", L"808080")}, TransactionKind::kStyleModify));
    CDrawModel& model = *document->GetDrawModel();
    TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectCreate);
    NodeData data;
    data.objectType = OBJ_ELLIPSE;
    data.geometry.w = data.geometry.h = 10;
    const WNodeHandle dot = model.CreateNode(model.GetActiveLayer(), data);
    TRALogTransaction(t);
    model.ReplaceSelection({dot});

    StyleApplyCustomization category;
    EXPECT_EQ(category.GetItemNames(), std::vector<QvoString>{L"Salt & Pepper"});
    // In a Windows menu caption a single ampersand marks the access key, so it is doubled to be
    // shown. The item name keeps its one ampersand, as the style is looked up by it.
    EXPECT_EQ(category.GetItemCaption(L"Salt & Pepper"), L"Salt && Pepper");
    EXPECT_NE(category.GetItemDescription(L"Salt & Pepper").view().find(L"Salt & Pepper"), std::wstring_view::npos);
    unsigned flags = 0;
    category.GetItemState(L"Salt & Pepper", flags);
    EXPECT_EQ(flags, StyleApplyCustomization::kCommandFlag);
    // InvokeItem returns 0 when the style was applied and another value when no such style exists.
    EXPECT_EQ(category.InvokeItem(L"Salt & Pepper"), 0);
    EXPECT_EQ(model.GetData(dot)->fill, Fill::Uniform(0x808080u));
    EXPECT_NE(category.InvokeItem(L"No such style"), 0);
}

class ApplyToDefaultStyles : public StylesSource {
protected:
    // Three default styles and one ordinary style are set up. Only the artistic text style has a
    // character substyle, which is what the text-only test depends on.
    void SetUp() override {
        StylesSource::SetUp();
        Style text = Filled(kDefaultArtisticTextStyleName, L"000000");
        text.GetSubstyle(CharacterStyleCategoryName, true)->SetProperty(L"Font", L"Sans");
        ASSERT_TRUE(LogModifyStyles(document,
                                    {Filled(kDefaultGraphicStyleName, L"FFFFFF"), text,
                                     Filled(kDefaultParagraphTextStyleName, L"000000"), Filled(L"Mine", L"123456")},
                                    TransactionKind::kStyleModify));
        warning = WarningNames::ApplyToDefaultStylesDialog;
        // The warning state is shared by the whole program, so the old value is kept here and put
        // back in TearDown.
        wasEnabled = Framework::WarningManager::GetWarningEnabled(warning);
    }
    void TearDown() override {
        Framework::WarningManager::SetWarningEnabled(warning, wasEnabled);
        // The runner is static and may hold a lambda that refers to locals of a finished test, so
        // it has to be cleared.
        ApplyToDefaultStylesDS::SetDialogRunner(nullptr);
        StylesSource::TearDown();
    }
    QvoString warning;
    bool wasEnabled = true;
};

TEST_F(ApplyToDefaultStyles, WithTheQuestionOffTheSelectionsDefaultStylesAreTaken) {
    ApplyToDefaultStylesDS source;
    // Turning the question off makes OnStyleDefaultsChange decide by the selection, without a
    // dialog.
    source.SetDoNotShow(1);
    EXPECT_EQ(source.GetDoNotShow(), 1);
    // The old entry shows that the result is replaced and not added to. Without a document it ends
    // up empty as well.
    std::vector<QvoString> result{L"stale"};
    source.OnStyleDefaultsChange(result, document, false);
    EXPECT_EQ(result, std::vector<QvoString>{kDefaultGraphicStyleName}) << "an empty selection follows the default graphic style";
    EXPECT_EQ(source.EntryCount(), 3u) << "only default styles are offered";
    source.OnStyleDefaultsChange(result, nullptr, false);
    EXPECT_TRUE(result.empty());
}

TEST_F(ApplyToDefaultStyles, TheDialogsChecksDecideAndCancelGivesNothing) {
    // The question has to be on, or the dialog runner below would not be called.
    Framework::WarningManager::SetWarningEnabled(warning, true);
    ApplyToDefaultStylesDS source;
    std::vector<int> okStates;
    ApplyToDefaultStylesDS::SetDialogRunner([&](ApplyToDefaultStylesDS& dialog) {
        EXPECT_EQ(dialog.GetCheckCaption(0), kDefaultArtisticTextStyleName) << "sheet order";
        // Three styles are offered, with indexes 0 to 2, so check 3 has no entry and is hidden.
        EXPECT_EQ(dialog.IsCheckVisible(3), 0);
        // With every check cleared OK is disabled, and one check enables it again, hence the
        // states 0 and 1.
        for (size_t n = 0; n < dialog.EntryCount(); ++n) dialog.SetCheck(n, 0);
        okStates.push_back(dialog.IsOkEnabled());
        dialog.SetCheck(2, 1);
        okStates.push_back(dialog.IsOkEnabled());
        dialog.OnOK();
    });
    std::vector<QvoString> result;
    source.OnStyleDefaultsChange(result, document, false);
    EXPECT_EQ(okStates, (std::vector<int>{0, 1}));
    ASSERT_EQ(result.size(), 1u);
    // The source still holds its entries after the dialog has closed, so the caption can be
    // compared with the result.
    EXPECT_EQ(result[0], source.GetCheckCaption(2));

    int heard = 0;
    auto& hub = IAppEventBroadcaster::GetInstance();
    struct Listener {
        int* heard;
        void On() { ++*heard; }
    } listener{&heard};
    hub.AddListener<>(L"StyleDefaultsChange", QvoUtils::Delegate<void()>::FromMember(&listener, &Listener::On));
    ApplyToDefaultStylesDS::SetDialogRunner([](ApplyToDefaultStylesDS& dialog) { dialog.OnCancel(); });
    source.OnStyleDefaultsChange(result, document, false);
    EXPECT_TRUE(result.empty());
    EXPECT_EQ(heard, 0) << "told on idle";
    // The event waits in the hub until pending events are dispatched, so the listener hears
    // nothing before this call.
    hub.DispatchPendingEvents();
    EXPECT_EQ(heard, 1);
    // The listener is a local object, so it has to leave the hub before the test returns. A
    // delegate made from the same object and method identifies it.
    hub.RemoveListener<>(L"StyleDefaultsChange", QvoUtils::Delegate<void()>::FromMember(&listener, &Listener::On));
}

TEST_F(ApplyToDefaultStyles, ForTextOnlyDefaultStylesWithACharacterStyleAreOffered) {
    ApplyToDefaultStylesDS source;
    source.SetDoNotShow(1);
    std::vector<QvoString> result;
    // The last argument restricts the offer to default styles that have a character substyle. Of
    // the three default styles only the artistic text one does.
    source.OnStyleDefaultsChange(result, document, true);
    ASSERT_EQ(source.EntryCount(), 1u);
    EXPECT_EQ(source.GetCheckCaption(0), kDefaultArtisticTextStyleName);
}
