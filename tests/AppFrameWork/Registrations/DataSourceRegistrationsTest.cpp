/*
 * Compares the data source registrar with a table of expected names, contexts and lookup
 * behaviour, then creates sources through the same registrar and looks them up again. The table
 * drives the first three tests, so a changed registration has to be matched by its row and by the
 * totals. The later tests put a created source into a recording provider or a one-source context
 * and check that the lookups lead back to that same object. The tests own what they create; the
 * provider and the context hold plain pointers to it.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "platform/Binding/BindingTestSources.h"
#include "AppFunctionalCore/Links/LinksSource.h"
#include "Binding/DataSourceFactory.h"
#include "datasources/PageData/PageSources.h"
#include "snapping/ObjectSnap/ObjectSnapSources.h"
#include "snapping/Settings/SnapToObjectSettingsBEDS.h"
#include "snapping/Settings/SnapToObjectsSettingsDS.h"

namespace {

// One expected registration: the name is the key for the registrar, and the other two fields are
// what the factory found under it must report.
struct Registered {
    const wchar_t* name;
    const wchar_t* context;
    // True when the factory must answer GetExisting for a provider that already holds the source;
    // false when it must give null even then.
    bool existing;
};

// Every data source the library registers at load time.
const Registered kRegistered[] = {
    {L"AppDS", L"frame", true},
    {L"WViewCommandsDS", L"frame", false},
    {L"WViewDataSource", L"frame", true},
    {L"WMavikCloudDS", L"frame", false},
    {L"WCorporateAuthenticationDS", L"frame", false},
    {L"WDocCommandsDS", L"sdiDoc", false},
    {L"WObjDataDockWndAdvancedUIDS", L"frame", true},
    {L"WLinksAndAnchorsDS", L"frame", false},
    {L"MenuBarDS", L"frame", false},
    {L"PluginDataSource", L"root", false},
    {L"WUndoRedoDS", L"sdiDoc", false},
    {L"WPaperTypeMRUDataSource", L"sdiDoc", false},
    {L"WNewDocumentDataSource", L"frame", false},
    {L"WStepRepeatDataSource", L"frame", false},
    {L"WAppDataSource", L"frame", false},
    {L"AppOrViewDataSource", L"sdiView", false},
    {L"AppOrDocDataSource", L"sdiDoc", false},
    {L"WPageDataSource", L"sdiDoc", false},
    {L"GuidelineDS", L"frame", false},
    {L"SnapToObjectsSettingsDS", L"Settings,SettingsFrontEnd", false},
    {L"NodeEditDS", L"frame", true},
    {L"ProjectedAxesDS", L"frame", true},
    {L"WDrawingProfileDS", L"frame", false},
    {L"ObjectSnapDS", L"frame", false},
    {L"DrawingInfoDS", L"frame", false},
    {L"WTextFormatterDS", L"frame", true},
    {L"WCradletDataSource", L"frame", true},
    {L"WBitmapColorMaskDS", L"frame", false},
    {L"Settings::SnapToObjectSettingsBEDS", L"Settings,SettingsBackEnd", false},
    {L"WDataMergeDS", L"sdiDoc", false},
    {L"WDataMergeQueryOnPrintDlgDS", L"sdiDoc", false},
    {L"WTraceBitmapDataSource", L"frame", false},
    {L"WDrawAssetManagerDS", L"frame", false},
    {L"WPageLayoutDataSource", L"frame", false},
    {L"ColorDockerDS", L"frame", false},
    {L"PaletteManagerDockerDS", L"frame", false},
    {L"FindAndReplaceDockerDS", L"frame", false},
    {L"FindObjectsDockerDS", L"frame", false},
    {L"WReplaceDialogDS", L"frame", false},
    {L"WReplaceColorDS", L"frame", false},
    {L"WReplaceModelDS", L"frame", false},
    {L"WReplaceOutlineDS", L"frame", false},
    {L"WReplaceTextDS", L"frame", false},
    {L"FindAndReplaceTextDS", L"frame", false},
    {L"SelectionInfoDatasource", L"sdiDoc", true},
    {L"WAddBmpColorsDataSource", L"frame", false},
    {L"FindFillStyleDS", L"frame", false},
    {L"WDupOffsetDataSource", L"frame", false},
    {L"WObjectOrderingDataSource", L"frame", true},
    {L"ObjectDataEditorDS", L"frame", false},
    {L"QZCoreUI::SaveOptionsDS", L"frame", false},
    {L"PrintMergeDialogDS", L"frame", true},
    {L"ApplyToDefaultStylesDS", L"frame", false},
    {L"AddColumnDialogDS", L"frame", true},
    {L"ConfigureColumnsDialogDS", L"frame", false},
    {L"EditColumnDialogDS", L"frame", true},
    {L"PropertyBarDS", L"sdiView", false},
    {L"TouchBarDS", L"sdiView", false},
    {L"WLensDS", L"sdiDoc", true},
};

// Goes from the table to the registrar, so a missing or altered registration fails here, while a
// registration that has no row is not noticed.
TEST(DataSourceRegistrationsTest, EveryDataSourceIsRegisteredWithItsContext) {
    auto& registrar = IDataSourceRegistrar::GetInstance();
    // Stops the build when a row is added or dropped without the count being changed too. The
    // totals in the next test then need the same care.
    static_assert(std::size(kRegistered) == 59);
    for (const Registered& r : kRegistered) {
        IDataSourceFactory* factory = registrar.FindFactory(r.name);
        // A fatal check, because the two lines below call through the factory. The name is printed
        // to tell which row failed.
        ASSERT_NE(factory, nullptr) << QvoString(r.name).ToUtf8();
        EXPECT_STREQ(factory->GetContextName(), r.context) << QvoString(r.name).ToUtf8();
        EXPECT_EQ(factory->AnswersExisting(), r.existing) << QvoString(r.name).ToUtf8();
    }
}

TEST(DataSourceRegistrationsTest, ContextsAndExistingLookupsAddUp) {
    std::map<QvoString, int> perContext;
    int existing = 0;
    for (const Registered& r : kRegistered) {
        // The key is a string object, so rows are grouped by the text of their context and not by
        // the address of the literal.
        ++perContext[r.context];
        existing += r.existing ? 1 : 0;
    }
    // The four counts make 44 + 9 + 3 + 1 = 57. The two rows left of the 59 carry the two-part
    // Settings contexts, which are not counted here.
    EXPECT_EQ(perContext[L"frame"], 44);
    EXPECT_EQ(perContext[L"sdiDoc"], 9);
    EXPECT_EQ(perContext[L"sdiView"], 3);
    EXPECT_EQ(perContext[L"root"], 1);
    EXPECT_EQ(existing, 13);
}

TEST(DataSourceRegistrationsTest, EachLibraryDataSourceIsCreatedUnderItsName) {
    auto& registrar = IDataSourceRegistrar::GetInstance();
    // Declared before the loop so that it outlives the sources created with a pointer to it.
    BindingTest::RecordingProvider provider;
    for (const Registered& r : kRegistered) {
        // Wrapping the name makes == compare text; two wchar_t pointers would compare addresses.
        if (QvoString(r.name) == L"AppDS") continue;  // the application object: created by the framework once
        // The registrar hands back a plain pointer that the caller owns, so each source is deleted
        // at the end of its round.
        std::unique_ptr<IDataSource> created(registrar.CreateDataSource(r.name, &provider));
        ASSERT_NE(created, nullptr) << QvoString(r.name).ToUtf8();
        EXPECT_EQ(created->GetDataSourceName(), r.name);
        EXPECT_EQ(created->GetDataSourceProvider(), &provider);
        EXPECT_NE(created->GetDataSourceBase(), nullptr);
    }
}

TEST(DataSourceRegistrationsTest, ExistingLookupFindsTheProvidersDataSource) {
    auto& registrar = IDataSourceRegistrar::GetInstance();
    BindingTest::RecordingProvider provider;
    std::unique_ptr<IDataSource> lens(registrar.CreateDataSource(L"WLensDS", &provider));
    // The provider gets a borrowed pointer, while the unique_ptr above stays the owner.
    provider.sources = {lens.get()};
    // The lookup returns the base interface and not the IDataSource, so it is compared with the
    // base that the created object reports.
    EXPECT_EQ(registrar.FindFactory(L"WLensDS")->GetExisting(&provider), lens->GetDataSourceBase());
    // A factory that does not answer the lookup gives null even when one exists.
    std::unique_ptr<IDataSource> menu(registrar.CreateDataSource(L"MenuBarDS", &provider));
    // The provider now holds both sources, so the null below comes from the factory's own refusal,
    // as the false in the MenuBarDS row says, and not from a missing source.
    provider.sources.push_back(menu.get());
    EXPECT_EQ(registrar.FindFactory(L"MenuBarDS")->GetExisting(&provider), nullptr);
}

TEST(DataSourceRegistrationsTest, ClassesAnswerTheirRegisteredName) {
    EXPECT_STREQ(WLinksAndAnchorsDS::GetRegisteredName(), L"WLinksAndAnchorsDS");
    EXPECT_STREQ(Settings::SnapToObjectSettingsBEDS::GetRegisteredName(), L"Settings::SnapToObjectSettingsBEDS");
    // Compares addresses, not text: repeated calls must return the same string storage.
    EXPECT_EQ(WLinksAndAnchorsDS::GetRegisteredName(), WLinksAndAnchorsDS::GetRegisteredName());
}

// A data context holding one paper-type history source.
class OneSourceContext : public IDataContext {
public:
    QvoString GetName() const override { return L"sdiDoc"; }
    // Finds the source by the name it reports itself. The pointer is tested first, so an empty
    // context gives null instead of a call through null.
    IDataSource* FindDataSource(const QvoString& name) override {
        return source && name == source->GetDataSourceName() ? source : nullptr;
    }
    IDataSourceProvider* GetDataSourceProvider() override { return nullptr; }
    IDataContext* CreateChildDataContext(const QvoString&, const QvoString&) override { return nullptr; }
    bool AddDataSource(IDataSource*) override { return false; }
    // Borrowed: the test that sets it keeps the owner alive for as long as the context is
    // searched. Null means an empty context.
    IDataSource* source = nullptr;
};

// Covers three cases in turn: an empty context, a context holding the wanted class, and one that
// holds a source of another name.
TEST(DataSourceRegistrationsTest, FindDataSourceByClass) {
    OneSourceContext context;
    EXPECT_EQ(FindDataSource<WPaperTypeMRUDataSource>(&context), nullptr);
    std::unique_ptr<IDataSource> created(
        IDataSourceRegistrar::GetInstance().CreateDataSource(L"WPaperTypeMRUDataSource", nullptr));
    context.source = created.get();
    WPaperTypeMRUDataSource* found = FindDataSource<WPaperTypeMRUDataSource>(&context);
    EXPECT_NE(found, nullptr);
    // Both sides are brought to the same base type before comparing, since a pointer to the class
    // and one to its base may differ in address for one and the same object.
    EXPECT_EQ(static_cast<IDataSourceBase*>(found), created->GetDataSourceBase());
    // The context is not empty here; the search fails because the held source reports a different
    // name.
    EXPECT_EQ(FindDataSource<WPageDataSource>(&context), nullptr);
}

}  // namespace
