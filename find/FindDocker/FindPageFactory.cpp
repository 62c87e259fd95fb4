/*
 * Keeps the engine and its factory in function-local statics, built at first use, so a factory can
 * be installed from another file's static initialiser.
 */
#include "find/FindDocker/FindPageFactory.h"

namespace {

std::shared_ptr<IFRWFindPage>& HeldSlot() {
    static std::shared_ptr<IFRWFindPage> held;
    return held;
}

}  // namespace

FindPageFactory& FindDockerPageFactorySlot() {
    static FindPageFactory slot;
    return slot;
}

FindPageFactory InstallFindPageFactory(FindPageFactory factory) {
    FindDockerPageFactorySlot().swap(factory);
    return factory;
}

std::shared_ptr<IFRWFindPage> GetFindPage(bool replaceForm, bool selectionOnly) {
    std::shared_ptr<IFRWFindPage>& held = HeldSlot();
    if (held && held->IsReplaceForm() == replaceForm) return held;
    // Released first, so a factory that throws leaves the slot empty instead of holding the other
    // form.
    ReleaseFindPage();
    held = FindDockerPageFactorySlot()(replaceForm, selectionOnly);
    return held;
}

std::shared_ptr<IFRWFindPage> HeldFindPage() { return HeldSlot(); }

int ReleaseFindPage() {
    HeldSlot().reset();
    return 1;
}
