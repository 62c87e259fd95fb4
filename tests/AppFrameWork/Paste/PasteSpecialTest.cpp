/*
 * Tests pasting from OLE data: how a stream is chosen from a compound storage, the list of Paste
 * Special formats, and the reading of object descriptors. The document tests then paste whole
 * embeddings: a foreign one becomes an OLE object that keeps its storage, and one holding this
 * program's own drawing becomes ordinary objects. The fixture gives each of them a blank document
 * with an empty undo history. Two smaller tests cover the swapped Shift and Ctrl keys and the
 * notice about the text selection.
 */
#include <gtest/gtest.h>

#include "../../platform/DocEngine/SampleDrawing.h"
#include "AppFrameWork/Paste/OlePaste.h"
#include "AppFrameWork/Paste/PasteFormats.h"
#include "AppFrameWork/Paste/PasteSpecial.h"
#include "AppFrameWork/Paste/WQZPaste.h"
#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/OleObjects.h"
#include "Framework/Events/EventBroadcaster.h"
#include "Ole/OleSupport.h"
#include "Win32/Environment.h"
#include "services/Clipboard/DrawSrvrItem.h"
#include "services/Preferences/ModifierPreferences.h"

using namespace QvoClip;

namespace {

TEST(StorageStreams, TheFirstKnownStreamIsRead) {
    using K = StorageStreamChoice;
    struct Case {
        std::vector<std::string> streams;
        K::Kind kind;
        std::string name;
    };
    // The chooser has its own order of preference. In the third case the winner is listed second,
    // and in the fourth it sorts after the loser by name. A storage with just contents and a
    // presentation gives None and an empty name.
    const Case cases[] = {
        {{"QZCoreDataStream", "Tessaline"}, K::NativeData, "QZCoreDataStream"},
        {{"PxaContainerStream", "Tessaline"}, K::Container, "PxaContainerStream"},
        {{"Tessal", "MavikBUDIStream"}, K::DocumentFile, "MavikBUDIStream"},
        {{"Tessalin", "Tessal"}, K::DocumentFile, "Tessalin"},
        {{"\\1Ole10Native"}, K::DocumentFile, "\\1Ole10Native"},
        {{"Contents", "\x02OlePres000"}, K::None, ""},
    };
    for (const Case& c : cases) {
        CompoundStorage::Storage storage;
        // The content is the same everywhere, so the names alone decide.
        for (const std::string& name : c.streams) storage.streams[name] = "x";
        const StorageStreamChoice choice = ChooseStorageStream(storage);
        EXPECT_EQ(choice.kind, c.kind) << c.name;
        EXPECT_EQ(choice.name, c.name);
    }
}

TEST(PasteSpecialList, OffersTheEmbeddingThenTheProgramsFormatsWithShortTexts) {
    const std::vector<PasteSpecialEntry>& list = BuildPasteSpecialFormatList();
    ASSERT_EQ(list.size(), 12u);
    EXPECT_EQ(list[0].format, formats::EmbedSource());
    EXPECT_EQ(list[2].format, formats::MavikGlyph());
    EXPECT_EQ(list[2].name, QvoString(L"Mavik Glyph Data"));
    EXPECT_EQ(list[10].format, formats::EnhancedMetafile());
    EXPECT_EQ(list[10].medium, PasteSpecialEntry::EnhancedMetafile);
    EXPECT_EQ(list[11].format, formats::InternetData());
    for (const PasteSpecialEntry& entry : list) {
        // Both texts of an entry are held to 63 characters; a longer one is cut, as the 70 letters
        // below become 63.
        EXPECT_LE(std::wstring(entry.name.c_str()).size(), 63u);
        EXPECT_LE(std::wstring(entry.resultText.c_str()).size(), 63u);
    }
    const QvoString longText(std::wstring(70, L'a').c_str());
    EXPECT_EQ(std::wstring(PasteSpecialText(longText).c_str()), std::wstring(63, L'a'));
}

TEST(ObjectDescriptorReading, GivesTheClassAndTheSourceOnlyFromAWholeDescriptor) {
    const GUID clsid{0x01020304, 0x0506, 0x0708, {9, 10, 11, 12, 13, 14, 15, 16}};
    auto data = std::make_shared<DataObject>();
    data->SetData(formats::ObjectDescriptor(), MakeObjectDescriptor(clsid, std::nullopt, std::nullopt, 0, L"T", L"doc.qz"));
    GUID read{};
    EXPECT_TRUE(GetClipboardObjectClsid(DataPtr(data), read));
    EXPECT_EQ(read, clsid);
    EXPECT_EQ(PasteSpecialSourceText(DataPtr(data)), QvoString(L"doc.qz"));

    struct Case {
        const char* name;
        Bytes block;
    };
    Bytes pointsOutside = MakeObjectDescriptor(clsid, std::nullopt, std::nullopt, 0, L"T", L"doc.qz");
    // In an object descriptor the offset of the source text is stored at byte 48, low byte first.
    // Setting two bytes to 0xFF makes it at least 65535, far beyond the end of the block.
    pointsOutside[48] = 0xFF, pointsOutside[49] = 0xFF;
    const Case broken[] = {{"too short", Bytes(12, 0)}, {"source outside", pointsOutside}};
    for (const Case& c : broken) {
        data->SetData(formats::ObjectDescriptor(), c.block);
        // Starts with the right class, so the check below holds in both cases: the short block
        // must leave the value alone, and the other block still yields the same class.
        GUID untouched = clsid;
        // The class follows a four-byte size and takes 16 bytes, so 20 bytes are enough to read
        // it. The 12-byte block fails, while the one with the bad source offset still gives its
        // class.
        EXPECT_EQ(GetClipboardObjectClsid(DataPtr(data), untouched), c.block.size() >= 20) << c.name;
        EXPECT_EQ(untouched, clsid) << c.name;
        EXPECT_TRUE(PasteSpecialSourceText(DataPtr(data)).IsEmpty()) << c.name;
    }
}

class PasteSpecialDoc : public DocsTest {
protected:
    void SetUp() override {
        DocsTest::SetUp();
        document = app->CreateBlankDocument();
        ASSERT_NE(document, nullptr);
        // Starts each test without undo steps, so that one Undo takes back the paste.
        document->GetTransactionMgr()->ClearHistory();
    }
    void TearDown() override {
        // Pressed keys, the preference and the clipboard are shared by all tests in the process,
        // so they are put back before the application is taken down.
        QvoWin32::ReleaseAllKeys();
        QZPrefs::SwapShiftAndCtrl.SetValue(false);
        EmptyClipboard();
        DocsTest::TearDown();
    }
    CDrawModel& Model() { return *document->GetDrawModel(); }
    std::vector<WNodeHandle> OnLayer() { return Model().GetChildren(Model().GetActiveLayer()); }

    // A compound file of another program: a contents stream and a 2 × 1
    // bitmap presentation (red, then blue).
    static Bytes ForeignStorage() {
        CompoundStorage::Storage storage;
        storage.streams["Contents"] = "their data";
        std::string pres;
        // Appends a number low byte first, as the stream format requires; d32 does the same for
        // the bitmap.
        auto u32 = [&](std::uint32_t v) {
            for (int i = 0; i < 4; ++i) pres.push_back(char(v >> (8 * i)));
        };
        // The header of an OLE presentation stream. The first value says that a standard clipboard
        // format follows, and 8 is CF_DIB. The last two are the size in hundredths of a
        // millimetre, 2540 x 1270, or 1 x 0.5 inch.
        u32(0xFFFFFFFF), u32(8), u32(4), u32(1), u32(0xFFFFFFFF), u32(0), u32(0), u32(2540), u32(1270);
        std::string dib;
        auto d32 = [&](std::uint32_t v) {
            for (int i = 0; i < 4; ++i) dib.push_back(char(v >> (8 * i)));
        };
        // A 40-byte bitmap header for 2 x 1 pixels: one plane in the low half of the fourth value,
        // 24 bits a pixel in the high half, no compression and 8 bytes of image data.
        d32(40), d32(2), d32(1), d32(1 | 24 << 16), d32(0), d32(8), d32(0), d32(0), d32(0), d32(0);
        // Pixels are stored as blue, green, red, so the first is red. Two pixels take 6 bytes and
        // the row is padded to 8. The lengths are given because the data contains zero bytes,
        // which would otherwise end the strings.
        dib += std::string("\x00\x00\xFF", 3) + std::string("\xFF\x00\x00", 3) + std::string(2, '\0');
        // The length of the bitmap goes between the header and the data, so the bitmap has to be
        // complete first.
        u32(std::uint32_t(dib.size()));
        pres += dib;
        storage.streams[std::string("\x02") + "OlePres000"] = pres;
        std::string bytes, error;
        CompoundStorage::WriteToBuffer(storage, bytes, error);
        return Bytes(bytes.begin(), bytes.end());
    }

    WQZDoc* document = nullptr;
};

TEST_F(PasteSpecialDoc, WithTheSwapOptionShiftMeansCtrl) {
    QvoWin32::SetKeyDown(VK_CONTROL, true);
    EXPECT_FALSE(IsShiftModifierDown());
    EXPECT_TRUE(IsCtrlModifierDown());
    // The Ctrl key is still held down; the option alone changes which modifier it counts as.
    QZPrefs::SwapShiftAndCtrl.SetValue(true);
    EXPECT_TRUE(IsShiftModifierDown());
    EXPECT_FALSE(IsCtrlModifierDown());
}

TEST_F(PasteSpecialDoc, TheTextSelectionNoticeCarriesTrue) {
    // Empty at first, so a notice that never came can be told from one that carried false.
    std::optional<bool> heard;
    struct Listener {
        std::optional<bool>* heard;
        void On(bool value) { *heard = value; }
    } listener{&heard};
    auto& hub = IAppEventBroadcaster::GetInstance();
    const auto delegate = QvoUtils::Delegate<void(bool)>::FromMember(&listener, &Listener::On);
    hub.AddListener<bool>(L"TextSelectionChange", delegate);
    BroadcastTextSelectionChange();
    // The broadcaster outlives this test and the listener does not, so the delegate must be
    // removed before the function ends.
    hub.RemoveListener<bool>(L"TextSelectionChange", delegate);
    EXPECT_EQ(heard, std::optional<bool>(true));
}

TEST_F(PasteSpecialDoc, AForeignEmbeddingBecomesAnOleObjectKeptInTheFile) {
    const GUID clsid{0xCAFE, 1, 2, {3, 4, 5, 6, 7, 8, 9, 10}};
    auto data = std::make_shared<DataObject>(true);
    const Bytes storage = ForeignStorage();
    data->SetData(formats::EmbedSource(), storage);
    data->SetData(formats::ObjectDescriptor(),
                  MakeObjectDescriptor(clsid, OleItemSize{2540, 1270}, std::nullopt, 0, L"Chart", L""));
    SetClipboardDataObject(data);
    ASSERT_TRUE(PasteClipboardIntoDocument(document));
    ASSERT_EQ(OnLayer().size(), 1u);
    const NodeData ole = *Model().GetData(OnLayer()[0]);
    EXPECT_EQ(ole.objectType, OBJ_OLE);
    // The storage is kept byte for byte, so the other program's data survives the paste.
    EXPECT_EQ(OleObjectStorage(ole), std::optional<std::string>(std::string(storage.begin(), storage.end())));
    EXPECT_EQ(ole.properties->at(kOleClassProperty), GuidToString(clsid));
    // The descriptor counts hundredths of a millimetre and the drawing has 100 units to each: 2540
    // * 100 = 254000.
    EXPECT_DOUBLE_EQ(ole.geometry.w, 254000);  // the descriptor's size
    EXPECT_DOUBLE_EQ(ole.geometry.h, 127000);
    ASSERT_EQ(ole.geometry.bitmap->pixels.get().size(), 2u);  // drawn from its presentation
    // Pixels are held as red, green, blue, alpha from the high byte down. The bitmap has no alpha,
    // so they come out opaque.
    EXPECT_EQ(ole.geometry.bitmap->pixels.get()[0], 0xFF0000FFu);
    EXPECT_EQ(ole.geometry.bitmap->pixels.get()[1], 0x0000FFFFu);

    std::vector<unsigned char> file;
    ASSERT_EQ(WIOWriteDrawingToBuffer(Model(), file), WIO_OK);
    const std::unique_ptr<CDrawModel> back = WIOReadDrawingFromBuffer(file);
    ASSERT_TRUE(back);
    const std::vector<WNodeHandle> objects = back->GetChildren(back->GetActiveLayer());
    ASSERT_EQ(objects.size(), 1u);
    // Compares the whole node, so storage, class, size and picture must all come through writing
    // and reading.
    EXPECT_EQ(*back->GetData(objects[0]), ole);

    document->GetTransactionMgr()->Undo();
    EXPECT_TRUE(OnLayer().empty());
    document->GetTransactionMgr()->Redo();
    ASSERT_EQ(OnLayer().size(), 1u);
    // Redo has to restore equal data and not just some object on the layer.
    EXPECT_EQ(*Model().GetData(OnLayer()[0]), ole);
}

TEST_F(PasteSpecialDoc, AnEmbeddingOfOurDrawingIsPastedAsItsObjectsAndADamagedOneNotAtAll) {
    CDrawModel drawing;
    drawing.BeginChanges();
    drawing.CreateNode(drawing.GetActiveLayer(), SampleDrawing::Rectangle(0, 0, 1000, 1000));
    drawing.EndChanges();
    std::vector<unsigned char> native;
    ASSERT_EQ(WIOWriteDrawingToBuffer(drawing, native), WIO_OK);
    CompoundStorage::Storage storage;
    // The stream's name marks the storage as the program's own data, as in the first case of the
    // stream test.
    storage.streams["QZCoreDataStream"] = std::string(native.begin(), native.end());
    std::string bytes, error;
    ASSERT_TRUE(CompoundStorage::WriteToBuffer(storage, bytes, error));
    auto data = std::make_shared<DataObject>(true);
    data->SetData(formats::EmbedSource(), Bytes(bytes.begin(), bytes.end()));
    data->SetData(formats::ObjectDescriptor(),
                  MakeObjectDescriptor(GetDocOleClsid(), std::nullopt, std::nullopt, 0, L"QZCore Drawing", L""));
    EXPECT_TRUE(CanPasteFromDataObject(DataPtr(data)));
    ASSERT_TRUE(PasteClipboardDataByFormat(document, formats::EmbedSource(), DataPtr(data), std::nullopt));
    ASSERT_EQ(OnLayer().size(), 1u);
    // The rectangle itself arrives on the layer and not an OLE object that wraps it.
    EXPECT_EQ(Model().GetData(OnLayer()[0])->objectType, OBJ_RECTANGLE);

    // Counted after the good paste, so that a step left behind by the failed one would show.
    const size_t steps = document->GetTransactionMgr()->GetUndoNames().size();
    // Replaces the embedding with seven bytes that start like a compound file and then break off.
    // The paste must fail and leave both the layer and the undo list as they were.
    data->SetData(formats::EmbedSource(), Bytes{0xD0, 0xCF, 0x11, 0xE0, 1, 2, 3});
    EXPECT_FALSE(PasteClipboardDataByFormat(document, formats::EmbedSource(), DataPtr(data), std::nullopt));
    EXPECT_EQ(OnLayer().size(), 1u);
    EXPECT_EQ(document->GetTransactionMgr()->GetUndoNames().size(), steps);
}

}  // namespace
