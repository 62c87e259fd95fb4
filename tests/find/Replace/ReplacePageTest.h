// A document and fresh search and replace records for the replace pages'
// tests; the pages are made in the fixture's data context by name.
#pragma once

#include "AppFrameWork/QZApp/OptionalDocumentTest.h"
#include "Framework/Answers.h"
#include "Framework/DataContext.h"
#include "find/Criteria/FindInfo.h"
#include "find/Engine/CFRWFindPage.h"
#include "find/FindDocker/FindPageFactory.h"

class ReplacePageTest : public OptionalDocumentTest {
protected:
    void SetUp() override {
        OptionalDocumentTest::SetUp();
        CFindInfo::DeleteFindInstance();
        CFindInfo::DeleteReplaceInstance();
        ReleaseFindPage();
        CFRWFindPage::CurrentMatch() = WNodeHandle();
        Framework::AnswerQueue::Clear();
    }
    void TearDown() override {
        ReleaseFindPage();
        CFRWFindPage::CurrentMatch() = WNodeHandle();
        CFindInfo::DeleteFindInstance();
        CFindInfo::DeleteReplaceInstance();
        OptionalDocumentTest::TearDown();
    }
    template <typename T>
    T* Source(const wchar_t* name) {
        IDataSource* source = context.GetOrCreateDataSource(name);
        return source ? dynamic_cast<T*>(source->GetDataSourceBase()) : nullptr;
    }

    Framework::DataContext context{L"frame", L"", nullptr};
};
