// The container (cradlet) commands handed to the tool libraries.
#pragma once

// TODO: the cradlet command interface of the command objects grows here;
// for now only the drop-action numbers that settings store.
class IQZCradletCommands {
public:
    // What happens to objects dropped on a container.
    enum EDropAction : int {};
    virtual ~IQZCradletCommands() = default;
};
