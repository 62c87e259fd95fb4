// A document with a view and the data source under test, serving the
// active document; shapes are made on the active layer without undo steps.
#pragma once

#include <algorithm>
#include <memory>

#include "AppFrameWork/QZApp/ActiveViewTest.h"
#include "AppFunctionalCore/SelectionInfo/WSelectionInfo.h"
#include "Binding/DataSourceAccess.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"

template <typename Source>
class OrderingTestFixture : public ActiveViewTest {
protected:
    void SetUp() override {
        ActiveViewTest::SetUp();
        model = document->GetDrawModel();
        manager = document->GetTransactionMgr();
        source = std::make_unique<Source>();
        source->RunPostConstruct();
    }
    void TearDown() override {
        source.reset();
        ActiveViewTest::TearDown();
    }
    WNodeHandle Add(ObjectType type = OBJ_RECTANGLE, WNodeHandle parent = WNodeHandle()) {
        NodeData data;
        data.objectType = type;
        data.geometry.w = data.geometry.h = 1;
        return Made([&] { return model->CreateNode(parent ? parent : model->GetActiveLayer(), data); });
    }
    // A change of the drawing made in a step that is then forgotten.
    template <typename Change>
    auto Made(Change change) {
        TRANSACTION* step = TRACreateTransaction(document, TransactionKind::kObjectCreate);
        auto result = change();
        TRALogTransaction(step);
        manager->ClearHistory();
        return result;
    }
    // Selects the nodes and tells the source, as the selection's event would.
    void Select(const std::vector<WNodeHandle>& nodes) {
        model->ReplaceSelection(nodes);
        document->GetSelectionInfo()->Invalidate();
        source->OnSelectionChange();
    }
    std::string Get(const wchar_t* name) {
        const Binding::AccessResult read = Binding::GetProperty(*source, name);
        EXPECT_TRUE(read.ok) << QvoString(name).ToUtf8() << " " << read.error.ToUtf8();
        return read.value.ToUtf8();
    }
    void Set(const wchar_t* name, const QvoString& value) {
        const Binding::AccessResult written = Binding::SetProperty(*source, name, value);
        ASSERT_TRUE(written.ok) << QvoString(name).ToUtf8() << " " << written.error.ToUtf8();
    }
    void Run(const wchar_t* command) { ASSERT_TRUE(Binding::InvokeCommand(*source, command).ok); }
    bool Announced(const wchar_t* name) const {
        const auto& log = source->GetPropertyChangeLog();
        return std::find(log.begin(), log.end(), QvoString(name)) != log.end();
    }

    CDrawModel* model = nullptr;
    CTransactionMgr* manager = nullptr;
    std::unique_ptr<Source> source;
};
