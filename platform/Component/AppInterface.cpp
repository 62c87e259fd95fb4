/*
 * Holds the application pointer in an atomic, so threads can set and read it without a lock; it
 * does not keep the application alive.
 */
#include "Component/AppInterface.h"

#include <atomic>

#include "Utilities/CallJournal.h"

namespace {
std::atomic<CDrawlibApp*> g_application{nullptr};
}  // namespace

namespace QvoComponent {

void SetAppInterface(CDrawlibApp* application) {
    QvoUtils::JournalStep(application ? "SetAppInterface" : "SetAppInterface(nullptr)");
    g_application = application;
}

CDrawlibApp* GetAppInterface() { return g_application.load(); }

}  // namespace QvoComponent
