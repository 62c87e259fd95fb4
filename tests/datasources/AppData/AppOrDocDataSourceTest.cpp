/*
 * Drives AppOrDocDataSource through a document's own data context and checks the units combo, the
 * nudge and duplicate offsets, and the property announcements. The fixture links a document to a
 * context, and tests fetch the source from it with an emptied change log, so that the log shows
 * just what their own calls caused. Offset writes are judged from three sides: the value read
 * back, the document's undo steps and the change log. One test builds the source by hand over a
 * context without a document, and the last one fires application events at a source that already
 * exists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "AppFrameWork/QZApp/ActiveViewTest.h"
#include "AppFrameWork/NewDocument/NewDocumentSource.h"
#include "CommonUtil/Units.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/DocPrefs.h"
#include "DocEngine/NudgeSettings.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Framework/DataContext.h"
#include "Framework/Events/EventBroadcaster.h"
#include "datasources/AppData/AppOrDocDataSource.h"

namespace {

// Used both as a value to write and, in the offset table, as the mark for a write that must change
// nothing. NaN never equals itself, so the mark has to be found with std::isnan.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The source as the property bars of the active document bind it: in that
// document's own data context.
class AppOrDocTest : public ActiveViewTest {
protected:
    void SetUp() override {
        ActiveViewTest::SetUp();
        // Drops any undo steps recorded while the base fixture set up the document, so that the
        // counts from Steps() start from an empty history.
        document->GetTransactionMgr()->ClearHistory();
        GiveContext(document);
    }
    void TearDown() override {
        // The documents hold raw pointers to contexts owned by m_contexts, so they are unlinked
        // before the contexts are destroyed. This also has to come before the base teardown, while
        // the documents can still be called.
        for (WQZDoc* each : m_served) each->SetOwnDataContext(nullptr, nullptr);
        m_contexts.clear();
        ActiveViewTest::TearDown();
    }
    // A document context holding the document, as the user interface makes one.
    void GiveContext(WQZDoc* served) {
        // The reference stays good only until the next emplace_back, but the context itself lives
        // on the heap, so the raw pointer given to the document survives growth of the vector.
        auto& context = m_contexts.emplace_back(std::make_unique<Framework::DataContext>(L"WQZDoc", L"sdiDoc", nullptr));
        // A failed assertion returns from this helper alone, before the document is linked to the
        // context or noted for TearDown.
        ASSERT_TRUE(context->AddDataSource(served));
        served->SetOwnDataContext(nullptr, context.get());
        m_served.push_back(served);
    }
    // Looks the source up by name in the document's own context, which creates it on first demand.
    // Every call also empties the change log, so a caller sees only later changes, and calling it
    // again in the middle of a test discards what was logged so far.
    AppOrDocDataSource& SourceOf(WQZDoc* served) {
        auto* own = dynamic_cast<Framework::DataContext*>(served->GetOwnDataContext());
        EXPECT_NE(own, nullptr);
        IDataSource* found = own->GetOrCreateDataSource(L"AppOrDocDataSource");
        EXPECT_NE(found, nullptr);
        auto* source = dynamic_cast<AppOrDocDataSource*>(found->GetDataSourceBase());
        source->ClearPropertyChangeLog();
        return *source;
    }
    AppOrDocDataSource& Source() { return SourceOf(document); }
    NudgeSettings Settings(WQZDoc* of) { return GetCurrentNudgeSettings(*of); }
    size_t Steps(WQZDoc* of) { return of->GetTransactionMgr()->GetUndoNames().size(); }
    // Finds the combo item whose guid attribute is the unit's number in decimal text. A unit that
    // is not in the list gives an empty node.
    WXmlNode ItemOf(AppOrDocDataSource& source, int unit) {
        for (const WXmlNode& item : source.GetUnitsComboBoxItems().GetChildren())
            if (item.GetAttribute(L"guid") == QvoString::Format(L"%d", unit)) return item;
        return {};
    }

private:
    std::vector<std::unique_ptr<Framework::DataContext>> m_contexts;
    // Borrowed pointers, kept so that TearDown can unlink each document given a context, including
    // a second one that a test creates.
    std::vector<WQZDoc*> m_served;
};

TEST_F(AppOrDocTest, TheUnitsListIsBuiltOnceAndHandedOutAsCopies) {
    AppOrDocDataSource& source = Source();
    WXmlNode first = source.GetUnitsComboBoxItems();
    const std::vector<int> units = UNITGetUnitArray(64);
    ASSERT_FALSE(units.empty());
    // The unit array may hold negative entries, which get no item in the list, so only those from
    // zero upwards are counted.
    ASSERT_EQ(first.GetChildren().size(), size_t(std::count_if(units.begin(), units.end(), [](int u) { return u >= 0; })));
    // Changes the first copy before the second is taken. If both shared one node tree, the second
    // would also have the extra child and the counts would be equal instead of differing by one.
    first.AppendChild(L"itemData").SetAttribute(L"guid", L"999");
    const WXmlNode second = source.GetUnitsComboBoxItems();
    EXPECT_EQ(second.GetChildren().size(), first.GetChildren().size() - 1) << "a changed copy leaves the list alone";
    EXPECT_EQ(second.GetChildren().front().GetAttribute(L"text"), UNITGetUnitAsString(units.front(), 1));
}

TEST_F(AppOrDocTest, AChosenUnitSetsBothRulersAndTheWorldUnitOnlyWhenUnscaled) {
    // At scale 1 the drawing unit follows the rulers to millimetres; at scale 2 it stays at inches
    // while both ruler units still change.
    struct Case {
        double scale;
        int worldAfter;
    } cases[] = {{1.0, UNIT_MILLIMETERS}, {2.0, UNIT_INCHES}};
    for (const Case& c : cases) {
        CDocPrefs& prefs = document->GetDocPrefs();
        // Each round starts from inches again, because the round before left the rulers in
        // millimetres. The preferences are written directly, before the source is fetched, so
        // anything this announces is wiped from the log by the fetch.
        prefs.SetUnit(UNIT_INCHES);
        prefs.SetVerticalUnit(UNIT_INCHES);
        prefs.SetDrawingUnit(UNIT_INCHES);
        prefs.SetDrawingScale(c.scale);
        AppOrDocDataSource& source = Source();
        EXPECT_EQ(source.GetUnitsComboCurrentItem().GetAttribute(L"guid"), QvoString::Format(L"%d", UNIT_INCHES));
        source.SetUnitsComboCurrentItem(ItemOf(source, UNIT_INCHES));
        EXPECT_TRUE(source.GetPropertyChangeLog().empty()) << "the current unit again changes nothing";
        source.SetUnitsComboCurrentItem(ItemOf(source, UNIT_MILLIMETERS));
        EXPECT_EQ(prefs.GetUnit(), UNIT_MILLIMETERS);
        EXPECT_EQ(prefs.GetVerticalUnit(), UNIT_MILLIMETERS);
        EXPECT_EQ(prefs.GetDrawingUnit(), c.worldAfter) << c.scale;
        // Two or three preferences change here, yet exactly one announcement is expected.
        EXPECT_EQ(source.GetPropertyChangeLog(), std::vector<QvoString>{L"UnitsComboCurrentItem"});
    }
}

TEST_F(AppOrDocTest, AUnitThatIsNoUnitOfTheListIsRefused) {
    AppOrDocDataSource& source = Source();
    const int before = document->GetDocPrefs().GetUnit();
    WXmlDoc scratch = WXmlDoc::FromText(L"<x/>");
    // The texts fail in different ways: empty, not a number, a negative number, and a number that
    // no listed unit has. The loop never resets the unit, so one accepted value would show up in
    // the later rounds too.
    for (const wchar_t* guid : {L"", L"inch", L"-1", L"4000"}) {
        WXmlNode item = scratch.GetRootElement().AppendChild(L"itemData");
        item.SetAttribute(L"guid", guid);
        source.SetUnitsComboCurrentItem(item);
        EXPECT_EQ(document->GetDocPrefs().GetUnit(), before) << QvoString(guid).ToUtf8();
    }
    EXPECT_TRUE(source.GetPropertyChangeLog().empty());
}

// Each write is one undoable step, rounded half away from zero and kept
// within the published bounds; not a number changes nothing.
TEST_F(AppOrDocTest, OffsetWritesAreRoundedClampedAndUndoable) {
    using Put = void (AppOrDocDataSource::*)(const double&);
    using Get = double (AppOrDocDataSource::*)();
    // Member pointers let one loop drive three properties. The rows show the rounding (12699.5
    // becomes 12700, and -0.5 becomes -1 where rounding to even would give 0) and the bounds: a
    // nudge is raised to at least 10, so -5 is stored as 10, while the duplicate offsets may be
    // negative down to -152400000.
    struct Case {
        const wchar_t* name;
        Put put;
        Get get;
        double written;
        double stored;  // NaN: unchanged
    } cases[] = {
        {L"NudgeOffset", &AppOrDocDataSource::SetNudgeOffset, &AppOrDocDataSource::GetNudgeOffset, 12699.5, 12700},
        {L"NudgeOffset", &AppOrDocDataSource::SetNudgeOffset, &AppOrDocDataSource::GetNudgeOffset, 1e300, 152400000},
        {L"NudgeOffset", &AppOrDocDataSource::SetNudgeOffset, &AppOrDocDataSource::GetNudgeOffset, -5, 10},
        {L"NudgeOffset", &AppOrDocDataSource::SetNudgeOffset, &AppOrDocDataSource::GetNudgeOffset, kNaN, kNaN},
        {L"DuplicateOffsetX", &AppOrDocDataSource::SetDuplicateOffsetX, &AppOrDocDataSource::GetDuplicateOffsetX, -0.5, -1},
        {L"DuplicateOffsetX", &AppOrDocDataSource::SetDuplicateOffsetX, &AppOrDocDataSource::GetDuplicateOffsetX, -1e300,
         -152400000},
        {L"DuplicateOffsetY", &AppOrDocDataSource::SetDuplicateOffsetY, &AppOrDocDataSource::GetDuplicateOffsetY, 0.5, 1},
        {L"DuplicateOffsetY", &AppOrDocDataSource::SetDuplicateOffsetY, &AppOrDocDataSource::GetDuplicateOffsetY,
         std::numeric_limits<double>::infinity(), 152400000},
        {L"DuplicateOffsetY", &AppOrDocDataSource::SetDuplicateOffsetY, &AppOrDocDataSource::GetDuplicateOffsetY, kNaN, kNaN},
    };
    for (const Case& c : cases) {
        // Fetched anew in each round for its side effect: it empties the log of whatever the
        // previous round's Undo announced.
        AppOrDocDataSource& source = Source();
        const double before = (source.*c.get)();
        const size_t steps = Steps(document);
        (source.*c.put)(c.written);
        const std::string label = QvoString(c.name).ToUtf8() + " " + std::to_string(c.written);
        // A NaN write must leave no trace at all: the same value, no undo step and no
        // announcement.
        if (std::isnan(c.stored)) {
            EXPECT_EQ((source.*c.get)(), before) << label;
            EXPECT_EQ(Steps(document), steps) << label;
            EXPECT_TRUE(source.GetPropertyChangeLog().empty()) << label;
            continue;
        }
        EXPECT_EQ((source.*c.get)(), c.stored) << label;
        EXPECT_EQ(Steps(document), steps + 1) << label;
        // Checks the kind of the newest step too, so an unrelated step that happened to raise the
        // count would not pass.
        EXPECT_EQ(document->GetTransactionMgr()->GetUndoType(), TransactionKind::kNudgeSettings) << label;
        EXPECT_EQ(source.GetPropertyChangeLog(), std::vector<QvoString>{c.name}) << label;
        // The same value again logs nothing.
        source.ClearPropertyChangeLog();
        (source.*c.put)(c.stored);
        // The repeated write adds no second step either, which is why the single Undo below lands
        // on the value from before this round.
        EXPECT_EQ(Steps(document), steps + 1) << label;
        EXPECT_TRUE(source.GetPropertyChangeLog().empty()) << label;
        ASSERT_TRUE(document->GetTransactionMgr()->Undo()) << label;
        EXPECT_EQ((source.*c.get)(), before) << label;
    }
}

TEST_F(AppOrDocTest, TheOffsetsAreTheServedDocumentsEvenWhenAnotherIsActive) {
    WQZDoc* other = app->CreateBlankDocument();
    ASSERT_NE(other, nullptr);
    GiveContext(other);
    // With the other document active, a source that wrote to the active document instead of the
    // one in its context would change the wrong settings.
    other->GetFirstQZView()->Activate();
    ASSERT_EQ(app->GetActiveDocument(), other);
    const NudgeSettings untouched = Settings(other);
    AppOrDocDataSource& source = Source();
    // The three values differ and are written one after another. The checks follow only after the
    // last write, so a write that overwrote its neighbours would be noticed: -12345 must survive
    // the two later ones.
    source.SetDuplicateOffsetY(-12345);
    source.SetDuplicateOffsetX(54321);
    source.SetNudgeOffset(777);
    EXPECT_EQ(Settings(document).duplicateOffsetY, -12345);
    EXPECT_EQ(Settings(document).duplicateOffsetX, 54321);
    EXPECT_EQ(Settings(document).nudge, 777);
    EXPECT_EQ(Settings(other), untouched);
    // This history was not cleared by the fixture, so the check also relies on a new blank
    // document having no undo steps of its own.
    EXPECT_EQ(Steps(other), 0u);
}

TEST_F(AppOrDocTest, TheOffsetsTravelWithTheDrawingsFile) {
    AppOrDocDataSource& source = Source();
    // Three distinct values, so that offsets swapped or dropped on the way through the file cannot
    // compare equal.
    source.SetNudgeOffset(5080);
    source.SetDuplicateOffsetX(-2540);
    source.SetDuplicateOffsetY(7620);
    const QvoString path = home.Wide("offsets.pxa");
    ASSERT_EQ(WIOSaveTuzmarFile(document, path), WIO_OK);
    CDrawlibDoc opened;
    ASSERT_EQ(WIOReadTuzmarFile(&opened, path), WIO_OK);
    EXPECT_EQ(GetCurrentNudgeSettings(opened), Settings(document));
}

TEST_F(AppOrDocTest, WithoutADocumentTheDefaultsAnswerAndWritesDoNothing) {
    // A context that holds no document.
    Framework::DataContext frame(L"Frame", L"frame", nullptr);
    // Built by hand rather than fetched by name: the provider is set first, and RunPostConstruct
    // follows once the source has a context to look in.
    AppOrDocDataSource source;
    source.SetDataSourceProvider(frame.GetDataSourceProvider());
    source.RunPostConstruct();
    const CDocPrefs& defaults = NewDocumentPrefs::GetDefaultDocPrefs();
    // Zero lies below the minimum of 10 that a written nudge is raised to, so this is the answer
    // for having no document. The duplicate offsets fall back to the default preferences instead.
    EXPECT_EQ(source.GetNudgeOffset(), 0.0);
    EXPECT_EQ(source.GetDuplicateOffsetX(), defaults.GetDuplicateOffsetX());
    EXPECT_EQ(source.GetDuplicateOffsetY(), defaults.GetDuplicateOffsetY());
    EXPECT_FALSE(source.GetUnitsComboCurrentItem());
    source.SetNudgeOffset(100);
    source.SetDuplicateOffsetX(100);
    source.SetDuplicateOffsetY(100);
    // The writes of 100 are dropped silently: they reach neither the default preferences nor the
    // change log.
    EXPECT_EQ(source.GetDuplicateOffsetX(), defaults.GetDuplicateOffsetX());
    EXPECT_TRUE(source.GetPropertyChangeLog().empty());
}

TEST_F(AppOrDocTest, EventsReannounceWhatTheyMayHaveChanged) {
    // Fetching the source here also brings it into existence, so it is there to hear the events
    // fired below.
    AppOrDocDataSource& source = Source();
    auto& hub = IAppEventBroadcaster::GetInstance();
    struct Case {
        std::function<void()> fire;
        // The names are joined by commas into one string because the source announces them
        // together as a single log entry. A unit change covers the combo and all three offsets, a
        // new document only the offsets, and a selection change nothing.
        std::vector<QvoString> announced;
    } cases[] = {
        {[&] { hub.NotifyListeners<unsigned, unsigned, double>(L"DocUnitChange", 1u, 2u, 1.0); },
         {L"UnitsComboCurrentItem,NudgeOffset,DuplicateOffsetX,DuplicateOffsetY"}},
        {[&] { hub.NotifyListeners(L"NewDocument"); }, {L"NudgeOffset,DuplicateOffsetX,DuplicateOffsetY"}},
        {[&] { hub.NotifyListeners(L"SelectionChange"); }, {}},
    };
    for (const Case& c : cases) {
        source.ClearPropertyChangeLog();
        c.fire();
        EXPECT_EQ(source.GetPropertyChangeLog(), c.announced);
    }
}

}  // namespace
