/*
 * Checks the plug-in menu data: the host's filters as a tree grouped by category, the same filters
 * as a flat list, and the commands that run one on the selected bitmap. The data source is made
 * after the host and reads its lists, and asking it for plug-ins makes the host find them. Whether
 * an entry is enabled depends on the active document's selection, so tests that run a filter first
 * create a document with a selected bitmap. Results are read back from the XML nodes, the
 * document's pixels and its undo history.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"
#include "services/PluginHost/CDrawPluginHost.h"
#include "services/PluginHost/PluginDataSource.h"
#include "services/PluginHost/PluginFolders.h"
#include "services/PluginHost/FilterTestSupport.h"

namespace {

class PluginDataSourceTest : public DocsTest {
protected:
    FixtureFilterControl fixture;
    std::unique_ptr<CDrawPluginHost> host;
    std::unique_ptr<PluginDataSource> source;

    // The base class comes first because it provides the application, and the host must exist
    // before the source that uses it.
    void SetUp() override {
        DocsTest::SetUp();
        host = std::make_unique<CDrawPluginHost>();
        PxaIUI::SetPluginSearchPaths({QvoString::FromUtf8(QZ_PLUGIN_FIXTURE_DIR)});
        source = std::make_unique<PluginDataSource>();
        source->RunPostConstruct();
    }
    // Takes things down in reverse: the source goes before the host whose lists it shows, and the
    // base class last.
    void TearDown() override {
        source.reset();
        host.reset();
        PxaIUI::ResetPluginSearchSettings();
        DocsTest::TearDown();
    }
    // A blank active document whose one object, a selected bitmap, has the pixels.
    WQZDoc* DocumentWithBitmap(const std::vector<uint32_t>& pixels) {
        WQZDoc* document = app->CreateBlankDocument();
        CDrawModel& model = *document->GetDrawModel();
        NodeData data;
        data.objectType = OBJ_BITMAP_IMAGE;
        // The pixels form a single row, so the width is their count.
        data.geometry.bitmap.edit().pixelWidth = static_cast<int>(pixels.size()), data.geometry.bitmap.edit().pixelHeight = 1;
        data.geometry.bitmap.edit().pixels = pixels;
        TRANSACTION* t = TRACreateTransaction(document, 1, L"Add bitmap");
        model.Select(model.CreateNode(model.GetActiveLayer(), data));
        TRALogTransaction(t);
        return document;
    }
    // Finds the category entry by its text, then takes the first button in its container. Without
    // a match the node is empty and IsValid tells the caller.
    WXmlNode FixtureButton(const WXmlNode& plugins) {
        for (const WXmlNode& status : plugins.GetChildren(L"itemData")) {
            if (status.GetAttribute(L"text") != L"Fixture Tests") continue;
            return status.GetFirstChild(L"container").GetFirstChild(L"itemData");
        }
        return {};
    }
};

TEST_F(PluginDataSourceTest, TheFixtureIsListedInItsCategory) {
    const WXmlNode plugins = source->GetPlugins();
    EXPECT_TRUE(host->ArePluginsLoaded()) << "building the list found the plug-ins";
    const WXmlNode button = FixtureButton(plugins);
    ASSERT_TRUE(button.IsValid()) << plugins.ToString().ToUtf8();
    EXPECT_EQ(button.GetAttribute(L"type"), L"button");
    EXPECT_EQ(button.GetAttribute(L"text"), L"Fixture Blur");
    EXPECT_EQ(button.GetAttribute(L"enable"), L"false") << "no bitmap is selected";

    const WXmlNode items = source->GetPluginItems();
    EXPECT_TRUE(source->HasPluginItem());
    // The flat list says greyed where the tree says enable, so the same disabled state reads true
    // here and false there.
    const WXmlNode flat = items.GetFirstChild(L"itemData");
    ASSERT_TRUE(flat.IsValid());
    EXPECT_EQ(flat.GetAttribute(L"greyed"), L"true");
    // The icon attribute is a key into the image list and has to be found there.
    EXPECT_EQ(source->GetPluginImageList()->GetItems().count(flat.GetAttribute(L"icon")), 1u);
}

TEST_F(PluginDataSourceTest, WithoutPluginsTheMenuHoldsOneDisabledEntry) {
    // Clears the paths before the first GetPlugins call, so the search has nowhere to look.
    PxaIUI::SetPluginSearchPaths({});
    const WXmlNode plugins = source->GetPlugins();
    const std::vector<WXmlNode> entries = plugins.GetChildren(L"itemData");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].GetAttribute(L"type"), L"statusText");
    EXPECT_EQ(entries[0].GetAttribute(L"enable"), L"false");
    // Builds the flat list first, since HasPluginItem reports on it.
    source->GetPluginItems();
    EXPECT_FALSE(source->HasPluginItem());
}

TEST_F(PluginDataSourceTest, ARunFromTheMenuInvertsTheSelectedBitmapUndoably) {
    WQZDoc* document = DocumentWithBitmap({0x102030FFu, 0xFFFFFF80u});
    const WXmlNode button = FixtureButton(source->GetPlugins());
    ASSERT_EQ(button.GetAttribute(L"enable"), L"true") << "an RGB bitmap is selected";
    // The command ID is decimal text and is passed to ExecutePlugin unchanged as the index.
    const int index = static_cast<int>(std::wcstol(button.GetAttribute(L"placeholderCommandID").c_str(), nullptr, 10));

    source->ExecutePlugin(index);
    CDrawModel& model = *document->GetDrawModel();
    // Looks the node up again on each call, so it sees the pixels as they are after the run and
    // after the undo.
    const auto pixels = [&] { return model.GetData(model.GetFirstSelected())->geometry.bitmap->pixels.get(); };
    // Only the upper three bytes flip: 0x102030 becomes 0xEFDFCF with alpha FF kept, and white
    // becomes black with alpha 80 kept.
    EXPECT_EQ(pixels(), (std::vector<uint32_t>{0xEFDFCFFFu, 0x00000080u}));
    ASSERT_TRUE(document->GetTransactionMgr()->Undo());
    EXPECT_EQ(pixels(), (std::vector<uint32_t>{0x102030FFu, 0xFFFFFF80u}));
}

TEST_F(PluginDataSourceTest, AGreyedItemRunsNothing) {
    WQZDoc* document = DocumentWithBitmap({0x102030FFu});
    const WXmlNode items = source->GetPluginItems();
    WXmlNode item = items.GetFirstChild(L"itemData");
    ASSERT_TRUE(item.IsValid());
    // A bitmap is selected, so the attribute is forced here to show that it alone stops the click.
    item.SetAttribute(L"greyed", L"true");
    source->SetSelectedPlugin(item);
    const size_t steps = document->GetTransactionMgr()->GetUndoNames().size();
    source->OnPluginClick();
    EXPECT_EQ(document->GetTransactionMgr()->GetUndoNames().size(), steps);
    // Bit 0x0008 stands for RGB in a filter's mode mask. A raster type without a matching mode
    // gives 0, which no mask can contain.
    EXPECT_EQ(PluginModeBitOfRasterType(1), 0x0008);
    EXPECT_EQ(PluginModeBitOfRasterType(7), 0);
}

TEST_F(PluginDataSourceTest, ChangedHostListsAreAnnounced) {
    source->GetPlugins();
    // Empties the log so that what is found below comes from the shutdown.
    source->ClearPropertyChangeLog();
    host->Shutdown(false);
    ASSERT_FALSE(source->GetPropertyChangeLog().empty());
    // One announcement names both lists, joined by a comma.
    EXPECT_EQ(source->GetPropertyChangeLog().back(), L"Plugins,PluginItems");
}

}  // namespace
