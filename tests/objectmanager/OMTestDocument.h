// Small documents for the object manager's tests: a new drawing (the master
// page with "Guides", "Page 1" with "Layer 1") grown by name, and the rows
// of its model as "level name ^parent" lines.
#pragma once

#include <string>
#include <vector>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/DrawModel.h"
#include "objectmanager/QZObjectManager.h"

namespace OMTest {

// Construction opens the recording, so nodes can be added at once. After Done, a further edit
// needs its own BeginChanges.
class Document {
public:
    Document() {
        doc.InitNewDocument();
        model = doc.GetDrawModel();
        model->BeginChanges();
    }
    ~Document() { Done(); }
    // Ends the building; the drawing's history is not needed.
    void Done() {
        // The check lets Done run more than once, as it does when a test calls it and the
        // destructor follows.
        if (model->IsRecording()) model->EndChanges();
    }
    // Pages count from 1, and missing ones are appended. On a drawing with one page, Page(3)
    // inserts after page 1 and then after page 2.
    WNodeHandle Page(int number) {
        while (model->GetPageCount() < number) model->InsertPage(model->GetPageCount());
        return model->GetPage(number);
    }
    // Returns the first layer of that name on the page and creates one only if there is none, so
    // repeated calls give the same layer.
    WNodeHandle Layer(int page, const wchar_t* name) {
        const WNodeHandle pageNode = Page(page);
        for (WNodeHandle layer = model->GetFirstChild(pageNode); layer; layer = model->GetNext(layer))
            if (model->GetData(layer)->name == name) return layer;
        return model->CreateLayer(pageNode, name);
    }
    WNodeHandle MasterLayer(const wchar_t* name, int pages) {
        const WNodeHandle layer = model->CreateLayer(model->GetMasterPage(), name);
        model->ModifyData(layer, [pages](NodeData& data) { data.layer.edit().masterPages = pages; });
        return layer;
    }
    // Gives the object a size of 1000 by 1000 and leaves the tree type at its default.
    WNodeHandle Object(const WNodeHandle& parent, const wchar_t* name, ObjectType type = OBJ_RECTANGLE) {
        NodeData data;
        data.objectType = type;
        data.name = name;
        data.geometry.w = data.geometry.h = 1000;
        return model->CreateNode(parent, data);
    }
    // Starts empty; members are added by passing the returned handle as the parent.
    WNodeHandle Group(const WNodeHandle& parent, const wchar_t* name) {
        NodeData data;
        data.treeType = TREE_GROUP;
        data.objectType = OBJ_GROUP;
        data.name = name;
        return model->CreateNode(parent, data);
    }
    QZObjectManager& Manager() { return *doc.GetObjectManager(); }

    WQZDoc doc;
    // Obtained from doc and not deleted here, so it must not be used after the document is gone.
    CDrawModel* model = nullptr;
};

// Every row, refreshed, as "level name ^parent name" (^ alone under the root).
inline std::vector<std::string> RowLines(QZObjectManager& manager) {
    std::vector<std::string> lines;
    auto narrow = [](const QvoString& text) {
        std::string out;
        for (wchar_t c : text.view()) out += static_cast<char>(c);
        return out;
    };
    // Refreshes all rows before reading, because each line also uses the name of its parent's row.
    for (std::size_t row = 0; row < manager.GetRowCount(); ++row) manager.RefreshRow(row);
    for (std::size_t row = 0; row < manager.GetRowCount(); ++row) {
        const std::size_t parent = manager.GetParentRow(row);
        const auto* record = manager.GetRowData(row);
        lines.push_back(std::to_string(record->level) + " " + narrow(record->name) + " ^" +
                        (parent == ObjectManager::kNoRow ? "" : narrow(manager.GetRowData(parent)->name)));
    }
    return lines;
}

// Turns a missing node into kNoRow, so callers get a plain index.
inline std::size_t RowOf(QZObjectManager& manager, const WNodeHandle& node) {
    return manager.FindRowByKey(node).value_or(ObjectManager::kNoRow);
}

}  // namespace OMTest
