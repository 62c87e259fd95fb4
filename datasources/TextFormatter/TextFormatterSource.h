// The data source of the text formatter.
// Their tables are filled as their subsystems are built.
#pragma once

#include <map>
#include <mutex>

#include "Binding/DataSourceImpl.h"

// Per document: whether the prompt to upgrade its old text formatter is still to be shown.
class TextFormatterUpgradePrompts {
public:
    // A document not yet known is entered as still to be shown.
    bool IsVisible(const void* document);
    void Remove(const void* document);
    // Forgets a closed document.
    void Forget(const void* document);

private:
    std::mutex m_mutex;
    std::map<const void*, bool> m_visible;
};

class WTextFormatterDS : public DataSource<WTextFormatterDS> {
public:
    static TextFormatterUpgradePrompts& UpgradePrompts();
};
