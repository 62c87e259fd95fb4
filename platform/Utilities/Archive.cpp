/*
 * Stores one object per file and reads it back. Writing collects the object's bytes in a stream,
 * frames them and replaces the file in one step. Reading is split: the constructor loads the file
 * and checks the frame, then ReadObject compares the class name and lets the object consume the
 * payload.
 */
#include "Utilities/Archive.h"

#include <cstring>

#include "Utilities/File.h"

namespace {

constexpr char kMagic[8] = {'Q', 'Z', 'A', 'R', 'C', 'H', 'V', '1'};

void PutLE(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xFF));
}

uint32_t GetLE(const std::string& in, size_t at, int bytes) {
    uint32_t value = 0;
    // The cast to uint8_t keeps bytes of 0x80 and above from being sign-extended into the higher
    // bits. Callers check that the bytes exist.
    for (int i = 0; i < bytes; ++i) value |= uint32_t(uint8_t(in[at + i])) << (8 * i);
    return value;
}

}  // namespace

size_t ArchiveStream::Write(const void* data, size_t count) {
    m_bytes.append(static_cast<const char*>(data), count);
    return count;
}

size_t ArchiveStream::Read(void* data, size_t count) {
    // A short read moves what is left and does not clear the good flag; the object has to compare
    // the count it gets.
    const size_t moved = std::min(count, Remaining());
    if (moved) std::memcpy(data, m_bytes.data() + m_position, moved);
    m_position += moved;
    return moved;
}

ArchiveCreator::ArchiveCreator(const QvoString& path, int operation) : m_path(path), m_operation(operation) {
    if (path.IsEmpty()) {
        m_error = "no file name";
        return;
    }
    if (operation == kPresetOperationWrite) {
        m_valid = true;
        return;
    }
    std::string bytes;
    if (!SystemIO::File::ReadAll(path, bytes, &m_error)) return;
    // Magic and name length take 8 + 2 = 10 bytes. With the name "Doc" and a 5-byte payload, the
    // payload starts at 10 + 3 + 4 = 17 in a file of 22 bytes.
    const size_t head = sizeof kMagic + 2;
    if (bytes.size() > kMaxFileSize || bytes.size() < head || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
        m_error = "not an archive";
        return;
    }
    const size_t nameLength = GetLE(bytes, sizeof kMagic, 2);
    if (bytes.size() < head + nameLength + 4) {
        m_error = "truncated archive";
        return;
    }
    m_className = bytes.substr(head, nameLength);
    const size_t payloadLength = GetLE(bytes, head + nameLength, 4);
    const size_t payloadAt = head + nameLength + 4;
    // Must match exactly, so trailing bytes are refused as well as missing ones.
    if (bytes.size() - payloadAt != payloadLength) {
        m_error = "truncated archive";
        return;
    }
    m_payload = bytes.substr(payloadAt);
    m_valid = true;
}

bool ArchiveCreator::WriteObject(ArchiveObject& object) {
    if (!m_valid || m_operation != kPresetOperationWrite) return false;
    ArchiveStream stream;
    object.Write(stream);
    // Checked before the file is touched, so an object that fails to write leaves the old archive
    // in place.
    if (!stream.IsGood()) {
        m_error = "the object could not be written";
        return false;
    }
    const std::string name = object.GetClassName();
    std::string file(kMagic, sizeof kMagic);
    PutLE(file, uint32_t(name.size()), 2);
    file += name;
    PutLE(file, uint32_t(stream.GetBytes().size()), 4);
    file += stream.GetBytes();
    return SystemIO::File::WriteAtomic(m_path, file, &m_error);
}

std::unique_ptr<ArchiveObject> ArchiveCreator::ReadObject(
    const std::function<std::unique_ptr<ArchiveObject>()>& factory) {
    if (!m_valid || m_operation != kPresetOperationRead || !factory) return nullptr;
    std::unique_ptr<ArchiveObject> object = factory();
    if (!object || m_className != object->GetClassName()) {
        m_error = "the archive holds another kind of object";
        return nullptr;
    }
    ArchiveStream stream(m_payload);
    object->Read(stream);
    // Bytes left over mean the object read a different layout from the one stored, even if each
    // read succeeded.
    if (!stream.IsGood() || stream.Remaining() != 0) {
        m_error = "the archive's object is damaged";
        return nullptr;
    }
    return object;
}
