// The find tests' application: fresh search and replace records, no find
// engine held, no queued answers, and the console's lines kept; data
// sources are made in the fixture's data context by name.
// `OpenFindDrawing` opens a document with the drawing most searches run
// over.
#pragma once

#include <vector>

#include "AppFrameWork/QZApp/OptionalDocumentTest.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/PageOrder.h"
#include "DocEngine/TransactionMgr.h"
#include "Framework/Answers.h"
#include "Framework/ConsoleOutput.h"
#include "Framework/DataContext.h"
#include "ResourceLib/Resources.h"
#include "find/Criteria/FindInfo.h"
#include "find/Engine/CFRWFindPage.h"
#include "find/FindDocker/FindPageFactory.h"
#include "find/FindShapes.h"

class FindDocumentTest : public OptionalDocumentTest {
protected:
    void SetUp() override {
        OptionalDocumentTest::SetUp();
        ForgetFindState();
        Framework::AnswerQueue::Clear();
        Framework::SetOutputSink([this](const QvoString& line, Framework::OutputStream) { printed.push_back(line); });
    }
    void TearDown() override {
        Framework::SetOutputSink(nullptr);
        Framework::AnswerQueue::Clear();
        ForgetFindState();
        OptionalDocumentTest::TearDown();
    }
    static void ForgetFindState() {
        ReleaseFindPage();
        CFRWFindPage::CurrentMatch() = WNodeHandle();
        CFindInfo::DeleteFindInstance();
        CFindInfo::DeleteReplaceInstance();
    }
    // Some console line holds the text (or the string of a resource key).
    bool Printed(const QvoString& part) const {
        for (const QvoString& line : printed)
            if (line.view().find(part.view()) != std::wstring_view::npos) return true;
        return false;
    }
    bool PrintedString(const wchar_t* key) const { return Printed(Framework::Resources::GetString(key)); }
    template <typename T>
    T* Source(const wchar_t* name) {
        IDataSource* source = context.GetOrCreateDataSource(name);
        return source ? dynamic_cast<T*>(source->GetDataSourceBase()) : nullptr;
    }

    // Page 1: three red rectangles (the second in a group), a blue one, an
    // unfilled ellipse outlined red, two texts with "fox"; page 2: a red
    // rectangle. Page 1 is the active page.
    void OpenFindDrawing() {
        using FindTestShapes::Shape;
        OpenDocument();
        ASSERT_TRUE(InsertPages(document, 1, false, 1));
        ASSERT_TRUE(SetActivePageNumber(document, 1));
        CDrawModel& model = *document->GetDrawModel();
        TRANSACTION* t = TRACreateTransaction(document, 1, L"Fixture");
        const WNodeHandle layer = model.GetActiveLayer();
        red1 = model.CreateNode(layer, Shape(OBJ_RECTANGLE, Fill::Uniform(0xFF0000)));
        group = model.CreateNode(layer, Shape(OBJ_GROUP, Fill()));
        red2 = model.CreateNode(group, Shape(OBJ_RECTANGLE, Fill::Uniform(0xFF0000)));
        red3 = model.CreateNode(layer, Shape(OBJ_RECTANGLE, Fill::Uniform(0xFF0000)));
        blue = model.CreateNode(layer, Shape(OBJ_RECTANGLE, Fill::Uniform(0x0000FF)));
        ellipse = model.CreateNode(layer, Shape(OBJ_ELLIPSE, Fill(), Outline::Solid(2000, 0xFF0000)));
        fox1 = model.CreateNode(layer, Text(L"The quick fox"));
        fox2 = model.CreateNode(layer, Text(L"fox"));
        red4 = model.CreateNode(model.GetLastChild(model.GetPage(2)), Shape(OBJ_RECTANGLE, Fill::Uniform(0xFF0000)));
        ASSERT_TRUE(TRALogTransaction(t));
    }
    static NodeData Text(const wchar_t* text) {
        NodeData data = FindTestShapes::Shape(OBJ_ARTISTIC_TEXT, Fill::Uniform(0x000000));
        data.geometry.text.edit().text = text;
        return data;
    }
    // The red rectangles of page 1.
    std::vector<WNodeHandle> PageOneReds() const { return {red1, red2, red3}; }

    Framework::DataContext context{L"frame", L"", nullptr};
    std::vector<QvoString> printed;

public:
    // Public, so that tables of cases can point at them.
    WNodeHandle red1, group, red2, red3, blue, ellipse, fox1, fox2, red4;
};
