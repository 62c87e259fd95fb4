// The application in a frame with a document whose box is selected, and
// the object-data data sources of the frame; helpers to define fields.
#pragma once

#include <gtest/gtest.h>

#include "AppFunctionalCore/ObjectData/ObjectDataEditorDS.h"
#include "AppFunctionalCore/ObjectData/WObjDataDockWndAdvancedUIDS.h"
#include "AppFunctionalCore/DocumentInFrame.h"
#include "DocEngine/ObjectDataFields.h"
#include "DocEngine/ObjectDataLoggers.h"
#include "DocEngine/ObjectDataValues.h"
#include "DocEngine/TransactionMgr.h"
#include "Framework/Answers.h"

// Box is selected before the two data sources are asked for, so they start out with an object to
// work on. The frame hands out both sources, and the pointers here are borrowed: nothing in the
// fixture deletes them. A derived fixture calls this SetUp first and then adds its fields to the
// document.
class ObjectDataEditorFixture : public DocumentInFrame {
protected:
    void SetUp() override {
        DocumentInFrame::SetUp();
        document->GetDrawModel()->Select(box);
        editor = Source<ObjectDataEditorDS>(L"ObjectDataEditorDS");
        docker = Source<WObjDataDockWndAdvancedUIDS>(L"WObjDataDockWndAdvancedUIDS");
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(docker, nullptr);
    }
    void TearDown() override {
        // Answers that a test queued but no question took are dropped, so they cannot reply to a
        // question in the next test.
        Framework::AnswerQueue::Clear();
        DocumentInFrame::TearDown();
    }
    template <class T>
    T* Source(const wchar_t* name) {
        IDataSource* source = frame->GetOrCreateDataSource(name);
        // Null comes back both for a name the frame has no source for and for a source of another
        // type; SetUp turns either into a fatal failure.
        return source ? dynamic_cast<T*>(source->GetDataSourceBase()) : nullptr;
    }
    // A field defined as the editor defines one: new, then renamed.
    void Define(const wchar_t* name) {
        editor->OnShow();
        editor->OnNewField();
        editor->SetName(name);
        editor->OnObjectDataNameEnter();
    }
    USERDATA Field(const wchar_t* name) {
        USERDATA field;
        USDGetUserDataFieldInfo(document, USDFindFieldNameKey(document, name), field);
        return field;
    }
    std::vector<QvoString> ItemNames() {
        std::vector<QvoString> names;
        for (const WXmlNode& item : editor->GetItems().GetChildren()) names.push_back(item.GetAttribute(L"colName"));
        return names;
    }
    void Answer(Framework::AnswerKind kind) { Framework::AnswerQueue::Push({kind, {}}); }
    // Tests take this count before and after an action to see how many steps it logged.
    size_t UndoSteps() { return document->GetTransactionMgr()->GetUndoNames().size(); }

    ObjectDataEditorDS* editor = nullptr;
    WObjDataDockWndAdvancedUIDS* docker = nullptr;
};
