/*
 * Creates the two print instances and stores the window, callbacks and module the application
 * hands over. The application instance is shared through a shared_ptr, while the user-interface
 * instance is a plain allocation that its caller must give back to PRNDestroyUiAppInstance.
 * Creating and destroying each leave a step in the call journal.
 */
#include "Print/PrintInstance.h"

#include "Utilities/CallJournal.h"

struct PrintUiInstanceRecord {
    // Borrowed: destroying the record leaves the application instance alone, and the record does
    // not keep it alive.
    IPrintAppInstance* instance = nullptr;
    void* aboutCallback = nullptr;
};

namespace {
class PrintAppInstance final : public IPrintAppInstance {
public:
    void SetMainWindow(void* window) override { m_window = window; }
    void SetDrawPageCallback(void* callback) override { m_drawPage = callback; }
    void SetFlag(int value) override { m_flag = value; }
    void SetModuleResource(void* module, const wchar_t*) override { m_module = module; }
    void SetEngineCallbacks(const void* callbacks) override { m_callbacks = callbacks; }

private:
    void* m_window = nullptr;
    void* m_drawPage = nullptr;
    int m_flag = 0;
    void* m_module = nullptr;
    const void* m_callbacks = nullptr;
};
}  // namespace

std::shared_ptr<IPrintAppInstance> PRNCreateAppInstance(void*) {
    // Journalled before the failure point is asked, so a failed attempt shows up too.
    QvoUtils::JournalStep("PRNCreateAppInstance");
    if (QvoUtils::FailurePoint("PRNCreateAppInstance")) return nullptr;
    return std::make_shared<PrintAppInstance>();
}

PrintUiInstance PRNCreateUiAppInstance(IPrintAppInstance* instance) {
    QvoUtils::JournalStep("PRNCreateUiAppInstance");
    if (!instance || QvoUtils::FailurePoint("PRNCreateUiAppInstance")) return nullptr;
    return new PrintUiInstanceRecord{instance, nullptr};
}

void PRNSetUiAboutCallback(PrintUiInstance instance, void* callback) {
    if (instance) instance->aboutCallback = callback;
}

void PRNDestroyUiAppInstance(PrintUiInstance instance) {
    QvoUtils::JournalStep("PRNDestroyUiAppInstance");
    // Deleting null does nothing, but the step above is journalled all the same.
    delete instance;
}

void DUDI_PrnDrawPageEx() {}
void DUDI_HelpAbout() {}
