// The data source behind the object manager docker: the view and filter it
// shows, its visible rows as text, and the clicks and expansions on a row,
// all on the active document's model. It stands where the docker window
// does: it passes the document's selection changes to the model, and
// rebuilds the rows when the model says a change needs it.
#pragma once

#include "Binding/DataSourceImpl.h"
#include "Framework/Events/AppEventListener.h"
#include "Strings/QvoString.h"

class WQZDoc;
class QZObjectManager;

class ObjectManagerDS : public DataSource<ObjectManagerDS>, public AppEventListener {
public:
    ObjectManagerDS();
    void InitEventMap() override;

    QvoString GetView() { return m_view; }
    void SetView(const QvoString& view);
    QvoString GetFilterText() { return m_filterText; }
    void SetFilterText(const QvoString& text);
    // One line per visible row: level, caption and states, tab-separated.
    QvoString GetRows();
    // The visible row (from 0) the row commands act on.
    int GetRow() { return m_row; }
    void SetRow(const int& row) { m_row = row; }

    void OnRebuild();
    void OnClickRow() { Click(false, false); }
    void OnToggleClickRow() { Click(true, false); }
    void OnExtendClickRow() { Click(false, true); }
    void OnToggleRowExpanded();
    // The show, lock and print toggles of the row, each switched for it alone.
    void OnToggleRowVisible() { Toggle(ToggleKind::Visible); }
    void OnToggleRowLocked() { Toggle(ToggleKind::Locked); }
    void OnToggleRowPrintable() { Toggle(ToggleKind::Printable); }
    // The current row takes "RowName" (as the tree's caption editor gives it).
    QvoString GetRowName() { return m_rowName; }
    void SetRowName(const QvoString& name) { m_rowName = name; }
    void OnRenameRow();
    void OnDeleteSelection();
    void OnNewLayer();
    // The colour selector colours the selected layers.
    void OnChooseLayerColor();

    // The document this source shows instead of the active one (null: the active one).
    void UseDocument(WQZDoc* document) { m_fixedDocument = document; }

    // For the docker's tree: the document shown, its model with the rows
    // current, and the word that the rows changed.
    WQZDoc* GetShownDocument() const { return Document(); }
    QZObjectManager* GetCurrentModel() { return CurrentModel(); }
    void RowsChanged() { NotifyPropertyChanged(L"Rows"); }

private:
    void BuildTable();
    WQZDoc* Document() const;
    // The model, with its rows current.
    QZObjectManager* CurrentModel();
    void Click(bool toggle, bool extend);
    void OnSelectionChange();
    enum class ToggleKind { Visible, Locked, Printable };
    void Toggle(ToggleKind kind);

    QvoString m_view = L"Layers";
    QvoString m_filterText;
    int m_row = 0;
    WQZDoc* m_fixedDocument = nullptr;
    QZObjectManager* m_builtModel = nullptr;
    bool m_clicking = false;
    QvoString m_rowName;
};
