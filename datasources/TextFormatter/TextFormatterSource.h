// The data source of the notice that the active document's text uses an
// older formatter: whether it does, the upgrade to the current formatter as
// one undo step, its undo and the help topic; and, per open document,
// whether the notice is still to be shown (the view's data source reads it).
#pragma once

#include <map>
#include <mutex>

#include "Binding/DataSourceImpl.h"
#include "Framework/Events/AppEventListener.h"

// Per document: whether the prompt to upgrade its old text formatter is still to be shown.
class TextFormatterUpgradePrompts {
public:
    // A document not yet known is entered as still to be shown.
    bool IsVisible(const void* document);
    // Hides a known document's prompt; an unknown one stays unknown.
    void Remove(const void* document);
    // Forgets a closed document.
    void Forget(const void* document);

private:
    std::mutex m_mutex;
    std::map<const void*, bool> m_visible;
};

class WTextFormatterDS : public DataSource<WTextFormatterDS>, public AppEventListener {
public:
    WTextFormatterDS();

    static TextFormatterUpgradePrompts& UpgradePrompts();

    int GetActiveDocUsesOldFormatter();
    void UpgradeToLatest();
    void Undo();
    void Help();

private:
    void InitEventMap() override;
    void BuildTable();
    void OnCloseDocument();
    void OnFormatterStateChange();
};
