// Where a preference store reads and writes its texts.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "Strings/QvoString.h"

namespace QvoPref {

class Reader {
public:
    virtual ~Reader() = default;
    // True when the key is stored; its text goes to `text`.
    virtual bool Read(const QvoString& key, QvoString& text) const = 0;
    virtual std::unique_ptr<Reader> CloneReader() const = 0;
    // Every stored key and text, for storages that can list them; false when
    // the storage cannot (or is damaged).
    virtual bool Enumerate(std::vector<std::pair<QvoString, QvoString>>&) const { return false; }
};

class Writer {
public:
    virtual ~Writer() = default;
    // True on success.
    virtual bool Write(const QvoString& key, const QvoString& text) = 0;
};

class IoPolicy : public Reader, public Writer {
public:
    virtual std::unique_ptr<IoPolicy> Clone() const = 0;
    std::unique_ptr<Reader> CloneReader() const override { return Clone(); }
};

// Keeps the texts in memory: the storage of stores that persist nowhere yet.
class MemoryIoPolicy final : public IoPolicy {
public:
    bool Read(const QvoString& key, QvoString& text) const override {
        auto it = m_texts.find(key);
        if (it == m_texts.end()) return false;
        text = it->second;
        return true;
    }
    bool Write(const QvoString& key, const QvoString& text) override {
        m_texts[key] = text;
        return true;
    }
    bool Enumerate(std::vector<std::pair<QvoString, QvoString>>& items) const override {
        for (const auto& [key, text] : m_texts) items.emplace_back(key, text);
        return true;
    }
    std::unique_ptr<IoPolicy> Clone() const override { return std::make_unique<MemoryIoPolicy>(*this); }
    const std::map<QvoString, QvoString>& Texts() const noexcept { return m_texts; }

private:
    std::map<QvoString, QvoString> m_texts;
};

}  // namespace QvoPref
