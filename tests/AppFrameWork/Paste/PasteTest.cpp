#include <gtest/gtest.h>

#include <sys/stat.h>

#include "AppFrameWork/Paste/PasteFormats.h"
#include "AppFrameWork/Paste/WQZPaste.h"
#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "PasteTestData.h"
#include "Tools/ObjectGeometry.h"
#include "DocEngine/TransactionMgr.h"
#include "platform/DocEngine/UnitLiterals.h"

using namespace QvoClip;
using PasteTestData::Data;
using namespace unit_literals;

namespace {

class Paste : public DocsTest {
protected:
    void SetUp() override {
        DocsTest::SetUp();
        document = app->CreateBlankDocument();
        ASSERT_NE(document, nullptr);
        model = document->GetDrawModel();
        document->GetTransactionMgr()->ClearHistory();
    }
    void TearDown() override {
        EmptyClipboard();
        DocsTest::TearDown();
    }
    std::vector<WNodeHandle> Objects() { return model->GetChildren(model->GetActiveLayer()); }
    DocumentPoint CentreOf(const WNodeHandle& node) {
        std::optional<DocumentRect> box = ObjectBounds(*model, node);
        if (!box) return {};
        return {(box->left + box->right) / 2, (box->top + box->bottom) / 2};
    }
    static bool Exists(const QvoString& path) {
        struct stat st{};
        return ::stat(path.ToUtf8().c_str(), &st) == 0;
    }

    WQZDoc* document = nullptr;
    CDrawModel* model = nullptr;
};

TEST_F(Paste, TheFirstOfferedFormatOfThePriorityListWins) {
    struct Case {
        std::vector<UINT> offered;
        UINT expected;
    } cases[] = {
        {{formats::Text(), formats::MavikGlyph()}, formats::MavikGlyph()},
        {{formats::BUDI32(), formats::BUDI64()}, formats::BUDI64()},
        {{formats::PNG(), formats::DIB()}, formats::DIB()},
        {{formats::UnicodeText(), formats::Text()}, formats::UnicodeText()},
        {{formats::ObjectDescriptor(), formats::InternetData()}, 0},
        {{}, 0},
    };
    for (const Case& c : cases) {
        auto data = Data();
        for (UINT format : c.offered) data->SetData(format, {1, 2});
        EXPECT_EQ(BuildPasteFormatList(DataPtr(data)), c.expected);
    }
    EXPECT_EQ(BuildPasteFormatList(DataPtr()), 0u);  // an empty clipboard
}

TEST_F(Paste, TextIsCentredOnTheOriginOrOnTheViewCentreAsOneStep) {
    auto data = Data(true);
    data->SetData(formats::UnicodeText(), MakeUtf16Text(L"Hello"));
    SetClipboardDataObject(data);
    ASSERT_TRUE(PasteClipboardIntoDocument(document));
    ASSERT_EQ(Objects().size(), 1u);
    const NodeData* text = model->GetData(Objects()[0]);
    EXPECT_EQ(text->objectType, OBJ_PARAGRAPH_TEXT);
    EXPECT_EQ(text->geometry.text->text, L"Hello");
    EXPECT_NEAR(CentreOf(Objects()[0]).x, 0, 1e-9);
    EXPECT_NEAR(CentreOf(Objects()[0]).y, 0, 1e-9);
    EXPECT_EQ(document->GetTransactionMgr()->GetUndoNames().size(), 1u);
    EXPECT_TRUE(model->IsSelected(Objects()[0]));

    const DocumentPoint centre{300, -200};
    ASSERT_TRUE(PasteClipboardIntoDocument(document, &centre));
    EXPECT_NEAR(CentreOf(Objects()[1]).x, 300, 1e-9);
    EXPECT_NEAR(CentreOf(Objects()[1]).y, -200, 1e-9);
    EXPECT_FALSE(IsPasteInView());
    ASSERT_TRUE(TRAUndo(document));
    EXPECT_EQ(Objects().size(), 1u);
}

TEST_F(Paste, APictureIsCentredOnThePoint) {
    const QvoString path = home.Wide("picture.png");
    ASSERT_TRUE(PasteTestData::WritePicture(path, 4, 2));
    auto data = Data();
    data->SetData(formats::PNG(), PasteTestData::ReadBytes(path));
    ASSERT_TRUE(PasteClipboardDataByFormat(document, formats::PNG(), DataPtr(data), DocumentPoint{100, 50}));
    ASSERT_EQ(Objects().size(), 1u);
    std::optional<DocumentRect> box = ObjectBounds(*model, Objects()[0]);
    ASSERT_TRUE(box);
    EXPECT_DOUBLE_EQ(box->Width(), 4_px);  // a bitmap pixel is a screen pixel
    EXPECT_NEAR(CentreOf(Objects()[0]).x, 100, 1e-9);
    EXPECT_NEAR(CentreOf(Objects()[0]).y, 50, 1e-9);
    // Damaged bytes paste nothing.
    data->SetData(formats::PNG(), {0x89, 'P', 'N', 'G'});
    EXPECT_FALSE(PasteClipboardDataByFormat(document, formats::PNG(), DataPtr(data), DocumentPoint{0, 0}));
    EXPECT_EQ(Objects().size(), 1u);
}

TEST_F(Paste, AFormatWithoutDataWarnsAndPastesNothing) {
    auto data = Data();
    EXPECT_FALSE(PasteClipboardDataByFormat(document, formats::PNG(), DataPtr(data), std::nullopt));
    EXPECT_EQ(CountMessages(UserMessageKind::Warning), 1);
    EXPECT_TRUE(Objects().empty());
}

TEST_F(Paste, AFileListIsReadNoFurtherThanItsBlock) {
    Bytes list = MakeFileList({L"/a/one", L"/b/two"});
    EXPECT_EQ(ReadFileList(list), (std::vector<QvoString>{L"/a/one", L"/b/two"}));
    list.resize(list.size() - 4);  // no terminators at all
    EXPECT_EQ(ReadFileList(list), (std::vector<QvoString>{L"/a/one", L"/b/two"}));
    list.push_back('x');  // an odd byte is left out
    EXPECT_EQ(ReadFileList(list).size(), 2u);
    EXPECT_TRUE(ReadFileList({}).empty());
}

TEST_F(Paste, WebDataNeverDeletesFilesThisProcessDidNotWrite) {
    const QvoString foreign = home.Wide("foreign.png");
    const QvoString owned = home.Wide("owned.png");
    ASSERT_TRUE(PasteTestData::WritePicture(foreign, 2, 2));
    ASSERT_TRUE(PasteTestData::WritePicture(owned, 2, 2));
    RegisterOwnedPasteFile(owned);
    auto data = Data();
    Bytes list = MakeFileList({foreign, owned});
    list.resize(list.size() - 2);  // without the final empty path
    data->SetData(formats::InternetData(), list);
    PasteClipboardDataByFormat(document, formats::InternetData(), DataPtr(data), std::nullopt);
    EXPECT_TRUE(Exists(foreign));
    EXPECT_FALSE(Exists(owned));
    EXPECT_FALSE(IsOwnedPasteFile(owned));
}

TEST_F(Paste, NativeDataWithoutAReaderIsAnErrorAndRestoresEverything) {
    auto data = Data(true);
    data->SetData(formats::Tessaline(), {1, 2, 3});
    SetClipboardDataObject(data);
    EXPECT_TRUE(CanPasteFromDataObject(DataPtr()));
    EXPECT_FALSE(PasteClipboardFormat(document, DataPtr(), 0, 0));
    EXPECT_EQ(CountMessages(UserMessageKind::Error), 1);
    EXPECT_TRUE(EventsFlow());
    EXPECT_EQ(document->PopDocumentState(), 0);
}

TEST_F(Paste, AReaderThatThrowsOrRefusesPastesNothingAndRestoresEverything) {
    const std::vector<ObjectReader> readers = {
        [](CDrawlibDoc*, const WNodeHandle&, std::vector<WNodeHandle>&) -> int { throw std::runtime_error("bad"); },
        [](CDrawlibDoc* target, const WNodeHandle& parent, std::vector<WNodeHandle>& made) {
            NodeData box;
            box.objectType = OBJ_RECTANGLE;
            box.geometry.w = box.geometry.h = 10;
            made.push_back(target->GetDrawModel()->CreateNode(parent, box));
            return 1;  // not 2: the objects do not stay
        },
    };
    for (const ObjectReader& reader : readers) {
        recorder->freezes.clear();
        const bool pasted = RunPasteFunction(
            document, [&](CDrawlibDoc* d, long x, long y, int move, int) { return PasteWithObjectReader(d, reader, x, y, move); },
            0, 0, 1, 0);
        EXPECT_FALSE(pasted);
        EXPECT_TRUE(EventsFlow());
        ASSERT_FALSE(recorder->freezes.empty());
        EXPECT_FALSE(recorder->freezes.back());
        EXPECT_EQ(document->PopDocumentState(), 0);
        EXPECT_TRUE(Objects().empty());
        EXPECT_TRUE(document->GetTransactionMgr()->GetUndoNames().empty());
    }
}

TEST_F(Paste, ReadObjectsMoveToThePointAsOneStep) {
    const ObjectReader reader = [](CDrawlibDoc* target, const WNodeHandle& parent, std::vector<WNodeHandle>& made) {
        NodeData box;
        box.objectType = OBJ_RECTANGLE;
        box.geometry.x = 5, box.geometry.y = 5, box.geometry.w = 10, box.geometry.h = 20;
        made.push_back(target->GetDrawModel()->CreateNode(parent, box));
        return 2;
    };
    ASSERT_TRUE(PasteWithObjectReader(document, reader, 100, 200, 1));
    ASSERT_EQ(Objects().size(), 1u);
    std::optional<DocumentRect> box = ObjectBounds(*model, Objects()[0]);
    ASSERT_TRUE(box);
    EXPECT_DOUBLE_EQ(box->left, 100);
    EXPECT_DOUBLE_EQ(std::max(box->top, box->bottom), 200);  // its upper edge on the point
    EXPECT_EQ(document->GetTransactionMgr()->GetUndoNames().size(), 1u);
}

TEST_F(Paste, DataFromThisProcessIsKnownByItsDescriptor) {
    auto data = Data();
    EXPECT_FALSE(IsDataFromThisProcess(DataPtr(data)));
    data->SetData(formats::AppDescriptor(), {1, 2});  // too short
    EXPECT_FALSE(IsDataFromThisProcess(DataPtr(data)));
    data->SetData(formats::AppDescriptor(), MakeAppDescriptorOfThisProcess());
    EXPECT_TRUE(IsDataFromThisProcess(DataPtr(data)));
}

}  // namespace
