#include "find/FindDocker/FindPageFactory.h"

namespace {

// The page the docker shows until the criteria pages exist.
class FindObjectsPage : public IFRWFindPage {};

struct PageFactoryInstaller {
    PageFactoryInstaller() {
        InstallFindPageFactory([] { return std::shared_ptr<IFRWFindPage>(std::make_shared<FindObjectsPage>()); });
    }
};
PageFactoryInstaller s_installPageFactory;

}  // namespace

FindPageFactory& FindDockerPageFactorySlot() {
    static FindPageFactory slot;
    return slot;
}

FindPageFactory InstallFindPageFactory(FindPageFactory factory) {
    FindDockerPageFactorySlot().swap(factory);
    return factory;
}
