// Archives: one stored object per file. The file is the magic "QZARCHV1",
// the object's class name (16-bit length and its bytes), the payload length
// (32 bits) and the payload, all little-endian. Objects move their own fields
// through the archive stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Strings/QvoString.h"

// What an archive is opened for.
enum PresetOperation { kPresetOperationWrite = 1, kPresetOperationRead = 2 };

// Moves bytes into or out of an archive; every call answers the bytes moved.
class ArchiveStream {
public:
    // A stream that collects what is written.
    ArchiveStream() = default;
    // A stream that reads the given bytes.
    explicit ArchiveStream(std::string bytes) : m_bytes(std::move(bytes)) {}

    size_t Write(const void* data, size_t count);
    size_t Read(void* data, size_t count);
    size_t Remaining() const noexcept { return m_bytes.size() - m_position; }

    bool IsGood() const noexcept { return m_good; }
    void ClearGood() noexcept { m_good = false; }
    const std::string& GetBytes() const noexcept { return m_bytes; }

private:
    std::string m_bytes;
    size_t m_position = 0;
    bool m_good = true;
};

class ArchiveObject {
public:
    virtual ~ArchiveObject() = default;
    virtual void Read(ArchiveStream& stream) = 0;
    virtual void Write(ArchiveStream& stream) = 0;
    virtual const char* GetClassName() const = 0;
};

class ArchiveCreator {
public:
    // Files larger than this are not archives of ours.
    static constexpr size_t kMaxFileSize = 64u << 20;

    ArchiveCreator(const QvoString& path, int operation);

    // For reading: the file exists and has a well-formed frame. For writing:
    // a path was given.
    bool IsValid() const noexcept { return m_valid; }
    const std::string& GetError() const noexcept { return m_error; }

    // Writes the object as the whole file (a temporary file renamed over the
    // target); false when the object's stream went bad or the write failed.
    bool WriteObject(ArchiveObject& object);
    // The object the factory makes, read from the payload; null when the
    // class names differ, the payload runs short or is longer than read.
    std::unique_ptr<ArchiveObject> ReadObject(const std::function<std::unique_ptr<ArchiveObject>()>& factory);

private:
    QvoString m_path;
    int m_operation;
    bool m_valid = false;
    std::string m_error;
    std::string m_className;
    std::string m_payload;
};
