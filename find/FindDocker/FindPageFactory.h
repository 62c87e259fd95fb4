// The find docker makes its page through a factory installed at load time,
// so the page's implementation can live apart from the docker.
#pragma once

#include <functional>
#include <memory>

// A page of the find docker.
class IFRWFindPage {
public:
    virtual ~IFRWFindPage() = default;
};

using FindPageFactory = std::function<std::shared_ptr<IFRWFindPage>()>;

// The docker's slot; empty until a page factory is installed.
FindPageFactory& FindDockerPageFactorySlot();
// Installs a factory by swapping it into the slot; answers the previous one.
FindPageFactory InstallFindPageFactory(FindPageFactory factory);
