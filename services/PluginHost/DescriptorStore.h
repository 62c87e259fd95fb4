// The host's store of plug-in descriptors: descriptors, references and string
// identifiers handed to plug-ins as indexes, registrations kept in memory, and
// persistent registrations in the registry (below the application's
// preferences key, in "PluginData"), so a plug-in's last settings survive a restart.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "Strings/QvoString.h"
#include "services/PluginHost/PluginDescriptor.h"

// A reference record; every field is −1 when made.
struct DescriptorReference {
    int32_t fields[6] = {-1, -1, -1, -1, -1, -1};
};

class DescriptorStore {
public:
    static DescriptorStore& Instance();

    // Appends a new, empty descriptor; answers its index.
    int32_t MakeDescriptor();
    // Deletes the descriptor and empties its index (nothing for a bad index).
    void FreeDescriptor(int32_t index);
    // The descriptor of the index, or null for an index out of range or emptied.
    PluginDescriptor* GetDescriptor(int32_t index) noexcept;

    // Without persistence the descriptor moves into the registrations under
    // the name, unless the name is registered (the registration stays); the
    // index is emptied either way. With persistence the name's registry
    // entries are replaced by the descriptor, which stays. 0, or −1 for a bad
    // index or when the registry cannot be written.
    int32_t Register(const QvoString& name, int32_t descriptor, bool persistent);
    // Deletes the name's persistent registration: 0 when it was deleted, −1
    // when there was none or it could not be deleted. In-memory registrations stay.
    int32_t Erase(const QvoString& name);
    // A new descriptor holding a copy of the name's registration (in memory,
    // else from the registry), ready to be read through the key array when one
    // is given; its index, or −1 when the name is registered nowhere.
    int32_t Get(const QvoString& name, uint32_t* keyArray = nullptr);
    // A new descriptor answering what the reference asks; empty for an invalid reference.
    int32_t GetForReference(int32_t reference);

    int32_t MakeReference();
    void FreeReference(int32_t index);
    DescriptorReference* GetReference(int32_t index) noexcept;

    // Every call makes a new identifier, also for a text seen before.
    int32_t AddStringIdentifier(const QvoString& text);
    // The text a 32-bit key stands for: a string identifier's text, or the
    // key's four bytes read as characters, most significant first.
    QvoString KeyText(uint32_t key) const;
    // The 32-bit code of a key text: its first four narrow bytes, most significant first.
    static uint32_t KeyCode(const QvoString& keyText) noexcept;

    // The registry key (below the current user) of the persistent registrations.
    static QvoString PluginDataKey();
    // A registration name or key text as a registry key name: separators and
    // control characters become "_", and "." or ".." cannot climb the tree.
    static QvoString RegistryKeyName(const QvoString& text);

    // Forgets everything held in memory (tests).
    void ResetForTesting();

private:
    DescriptorStore();
    bool WriteRegistration(const QvoString& name, const PluginDescriptor& descriptor);
    bool ReadRegistration(const QvoString& name, PluginDescriptor& descriptor);
    int32_t Append(std::unique_ptr<PluginDescriptor> descriptor);

    std::vector<std::unique_ptr<PluginDescriptor>> m_descriptors;
    std::map<QvoString, PluginDescriptor> m_registrations;
    std::vector<std::unique_ptr<DescriptorReference>> m_references;
    std::vector<QvoString> m_stringIds;
};
