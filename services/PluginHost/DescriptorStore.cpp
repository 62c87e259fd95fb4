#include "services/PluginHost/DescriptorStore.h"

#include "AppFrameWork/QZApp/StartupPreferenceStep.h"

DescriptorStore& DescriptorStore::Instance() {
    static DescriptorStore store;
    return store;
}

DescriptorStore::DescriptorStore() { ResetForTesting(); }

void DescriptorStore::ResetForTesting() {
    m_descriptors.clear();
    m_descriptors.emplace_back();  // index 0 is reserved
    m_registrations.clear();
    m_references.clear();
    m_references.emplace_back();
    m_stringIds.assign(1, QvoString());
}

int32_t DescriptorStore::Append(std::unique_ptr<PluginDescriptor> descriptor) {
    m_descriptors.push_back(std::move(descriptor));
    return static_cast<int32_t>(m_descriptors.size() - 1);
}

int32_t DescriptorStore::MakeDescriptor() { return Append(std::make_unique<PluginDescriptor>()); }

void DescriptorStore::FreeDescriptor(int32_t index) {
    if (GetDescriptor(index)) m_descriptors[static_cast<size_t>(index)].reset();
}

PluginDescriptor* DescriptorStore::GetDescriptor(int32_t index) noexcept {
    if (index <= 0 || static_cast<size_t>(index) >= m_descriptors.size()) return nullptr;
    return m_descriptors[static_cast<size_t>(index)].get();
}

int32_t DescriptorStore::Register(const QvoString& name, int32_t descriptor, bool persistent) {
    PluginDescriptor* source = GetDescriptor(descriptor);
    if (!source) return -1;
    if (!persistent) {
        if (!m_registrations.contains(name)) m_registrations.emplace(name, std::move(*source));
        m_descriptors[static_cast<size_t>(descriptor)].reset();
        return 0;
    }
    Erase(name);
    return WriteRegistration(name, *source) ? 0 : -1;
}

int32_t DescriptorStore::Get(const QvoString& name, uint32_t* keyArray) {
    // A copy: the plug-in may free what it is given without touching the registration.
    auto descriptor = std::make_unique<PluginDescriptor>();
    if (auto found = m_registrations.find(name); found != m_registrations.end()) {
        descriptor->entries = found->second.entries;
    } else if (!ReadRegistration(name, *descriptor)) {
        return -1;
    }
    if (keyArray) {
        descriptor->readPosition = 0;
        descriptor->keyArray = keyArray;
        descriptor->currentEntry = -1;
    }
    return Append(std::move(descriptor));
}

int32_t DescriptorStore::GetForReference(int32_t reference) {
    auto descriptor = std::make_unique<PluginDescriptor>();
    if (const DescriptorReference* record = GetReference(reference)) {
        if (record->fields[4] != -1 && record->fields[5] != -1 &&
            KeyText(static_cast<uint32_t>(record->fields[5])) == L"limited") {
            descriptor->Set(L"limited", false);
        }
    }
    return Append(std::move(descriptor));
}

int32_t DescriptorStore::MakeReference() {
    m_references.push_back(std::make_unique<DescriptorReference>());
    return static_cast<int32_t>(m_references.size() - 1);
}

void DescriptorStore::FreeReference(int32_t index) {
    if (GetReference(index)) m_references[static_cast<size_t>(index)].reset();
}

DescriptorReference* DescriptorStore::GetReference(int32_t index) noexcept {
    if (index <= 0 || static_cast<size_t>(index) >= m_references.size()) return nullptr;
    return m_references[static_cast<size_t>(index)].get();
}

int32_t DescriptorStore::AddStringIdentifier(const QvoString& text) {
    m_stringIds.push_back(text);
    return static_cast<int32_t>(m_stringIds.size() - 1);
}

QvoString DescriptorStore::KeyText(uint32_t key) const {
    if (key < m_stringIds.size() && !m_stringIds[key].empty()) return m_stringIds[key];
    QvoString text;
    for (int shift = 24; shift >= 0; shift -= 8) text += static_cast<wchar_t>((key >> shift) & 0xFF);
    return text;
}

uint32_t DescriptorStore::KeyCode(const QvoString& keyText) noexcept {
    const std::string narrow = keyText.ToUtf8();
    uint32_t code = 0;
    for (size_t i = 0; i < 4; ++i) {
        const uint8_t byte = i < narrow.size() ? static_cast<uint8_t>(narrow[i]) : 0;
        code = (code << 8) | byte;
    }
    return code;
}

QvoString DescriptorStore::PluginDataKey() {
    // The application's preferences path without its root key's name.
    const QvoString preferences = GetApplicationPreferencesKey();
    const size_t separator = preferences.Find(L'\\');
    if (separator == QvoString::npos) return QvoString();
    return preferences.Mid(separator + 1) + L"\\PluginData";
}

QvoString DescriptorStore::RegistryKeyName(const QvoString& text) {
    // Names come from plug-in titles and keys: none may name another key or climb the tree.
    QvoString name;
    for (size_t i = 0; i < text.length(); ++i) {
        const wchar_t ch = text[i];
        name += (ch == L'\\' || ch == L'/' || ch < 0x20 || ch == 0x7F) ? L'_' : ch;
    }
    if (name.empty() || name == L"." || name == L"..") name = QvoString(L"_") + name;
    return name;
}
