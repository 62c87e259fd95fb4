#include "datasources/TextFormatter/TextFormatterSource.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"

namespace {

DataSourceFactory<WTextFormatterDS> s_wTextFormatterDSFactory(DataContextNames::Frame, ExistingLookup::Yes);

}  // namespace

bool TextFormatterUpgradePrompts::IsVisible(const void* document) {
    std::lock_guard lock(m_mutex);
    return m_visible.try_emplace(document, true).first->second;
}

void TextFormatterUpgradePrompts::Remove(const void* document) {
    std::lock_guard lock(m_mutex);
    m_visible[document] = false;
}

void TextFormatterUpgradePrompts::Forget(const void* document) {
    std::lock_guard lock(m_mutex);
    m_visible.erase(document);
}

TextFormatterUpgradePrompts& WTextFormatterDS::UpgradePrompts() {
    static TextFormatterUpgradePrompts prompts;
    return prompts;
}
