/*
 * Reads and writes drawings as zip containers through libzip, from files or from memory. A reader
 * first matches the leading bytes against an uncompressed mimetype entry, then opens the archive,
 * checks its directory, mimetype and version, and only then extracts the entry wanted.
 * ReadAllEntriesFromBuffer skips those drawing checks and takes a general zip under limits on
 * count and total size. Both writers build the whole container in memory first, so a failure there
 * never touches the target file. Failures come back as false with a reason in `error`.
 */
#include "DocEngine/NativeContainer.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <zip.h>

#include "DocEngine/NativeValues.h"
#include "DocEngine/NativeXml.h"
#include "Utilities/CallJournal.h"
#include "Utilities/File.h"

namespace NativeContainer {

namespace {

struct ArchiveCloser {
    // Discarding closes without writing, which suits the archives opened for reading.
    // BuildContainer keeps a plain pointer instead, since a successful zip_close already frees its
    // archive.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

// Extracts one entry by name, refusing it when its stated size exceeds `limit`. The size is tested
// before the buffer is allocated, so a huge stated size costs no memory.
bool ReadEntry(zip_t* archive, const char* name, size_t limit, std::string& data, std::string& error) {
    zip_stat_t info;
    zip_stat_init(&info);
    if (zip_stat(archive, name, 0, &info) != 0 || !(info.valid & ZIP_STAT_SIZE)) {
        error = std::string("the file has no ") + name;
        return false;
    }
    if (info.size > limit) {
        error = std::string(name) + " is too large";
        return false;
    }
    zip_file_t* file = zip_fopen(archive, name, 0);
    if (!file) {
        error = std::string(name) + " cannot be read: " + zip_strerror(archive);
        return false;
    }
    data.resize(static_cast<size_t>(info.size));
    // An empty entry skips this read, and the one-byte read below alone checks it.
    zip_int64_t got = data.empty() ? 0 : zip_fread(file, data.data(), data.size());
    // One more read reaches the end of the entry, where its CRC is checked.
    char extra;
    zip_int64_t more = zip_fread(file, &extra, 1);
    bool ok = got == static_cast<zip_int64_t>(data.size()) && more == 0;
    // The text is copied before zip_fclose, because the error string belongs to the open file.
    if (!ok) error = std::string(name) + " is damaged: " + zip_file_strerror(file);
    zip_fclose(file);
    return ok;
}

// Little-endian, as zip stores its numbers, and put together from bytes so that neither alignment
// nor the machine's byte order matters. The bytes 0x34 0x12 give 0x1234.
std::uint16_t Le16(const unsigned char* at) { return std::uint16_t(at[0] | (at[1] << 8)); }
std::uint32_t Le32(const unsigned char* at) { return Le16(at) | (std::uint32_t(Le16(at + 2)) << 16); }

// The entries' time stamp: 1980-01-01 00:00, the first the zip format has,
// so a save does not depend on the clock.
constexpr zip_uint16_t kDosTime = 0, kDosDate = (1 << 5) | 1;  // year 1980 + 0, month 1, day 1

}  // namespace

std::string VersionLine() { return std::string("QZDRAW ") + kNativeXmlVersion + "\n"; }

// Decides from the leading bytes alone, without libzip. The first entry must be named "mimetype",
// be unencrypted and stored, and hold exactly kMimeType, so its text can be compared in place.
// With no extra field that text starts at 30 + 8 + 0 = 38.
bool StartsAsNativeContainer(const unsigned char* bytes, size_t size) {
    // A zip local file header: signature, version, flags, method, time,
    // date, CRC, sizes, name and extra-field lengths; then name, extra, data.
    constexpr size_t kHeader = 30;
    static const std::string_view kName = "mimetype";
    const size_t mimeSize = std::strlen(kMimeType);
    if (!bytes || size < kHeader || std::memcmp(bytes, "PK\3\4", 4) != 0) return false;
    const std::uint16_t flags = Le16(bytes + 6), method = Le16(bytes + 8);
    const std::uint32_t compressed = Le32(bytes + 18), uncompressed = Le32(bytes + 22);
    const size_t nameSize = Le16(bytes + 26), extraSize = Le16(bytes + 28);
    // Flag bit 0 marks encryption and method 0 means stored. Both sizes must stand in this header,
    // so an entry that leaves them zero here and gives them after its data is refused.
    if ((flags & 1) || method != 0 || compressed != mimeSize || uncompressed != mimeSize || nameSize != kName.size())
        return false;
    const size_t data = kHeader + nameSize + extraSize;
    // The size test comes first because the two comparisons after it read up to data + mimeSize.
    return size >= data + mimeSize && std::memcmp(bytes + kHeader, kName.data(), kName.size()) == 0 &&
           std::memcmp(bytes + data, kMimeType, mimeSize) == 0;
}

// Reads at most kSignatureSize bytes, so the mimetype text must end within them, any extra field
// included. A file that cannot be opened counts as no container.
bool IsNativeContainerFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    unsigned char head[kSignatureSize];
    const size_t got = std::fread(head, 1, sizeof head, file);
    std::fclose(file);
    return StartsAsNativeContainer(head, got);
}

namespace {

// The checks after opening: the mimetype entry first and right, a version
// this reader knows.
bool CheckContainerHead(zip_t* archive, std::string& error) {
    // Index 0 is the first entry in the archive's directory, which is separate from the local
    // header that StartsAsNativeContainer looked at; the two could disagree, so both are checked.
    const char* first = zip_get_name(archive, 0, ZIP_FL_ENC_RAW);
    if (!first || std::strcmp(first, "mimetype") != 0) {
        error = "the container's directory does not list its mimetype entry first";
        return false;
    }
    std::string mime, version;
    if (!ReadEntry(archive, "mimetype", 256, mime, error)) return false;
    if (mime != kMimeType) {
        error = "the container is not a drawing (its mimetype differs)";
        return false;
    }
    if (!ReadEntry(archive, "version", 256, version, error)) return false;
    // "QZDRAW <major>.<minor>" and one line end.
    int major = 0, minor = 0;
    const std::string_view line(version);
    // The least length is 9: seven characters of "QZDRAW ", one of version and the line end. For
    // "QZDRAW 1.2\n", 11 long, the part parsed is 11 - 8 = 3 characters from position 7, "1.2".
    if (line.size() < 9 || line.substr(0, 7) != "QZDRAW " || line.back() != '\n' ||
        !NativeValues::ParseVersion(line.substr(7, line.size() - 8), major, minor) || major < 1) {
        error = "the container's version is malformed";
        return false;
    }
    // Only the major number is compared, so a newer minor version of a known major is still read.
    if (major > kNativeXmlMajor) {
        error = "the drawing was written by a newer version";
        return false;
    }
    return true;
}

bool ReadCheckedDocumentXml(zip_t* archive, std::string& xml, std::string& error) {
    return CheckContainerHead(archive, error) && ReadEntry(archive, "document.xml", kMaxEntrySize, xml, error);
}

std::string OpenError(zip_error_t* details) {
    return std::string("not a readable drawing container: ") + zip_error_strerror(details);
}

std::string NotADrawing(const char* what) {
    return std::string("the ") + what +
           " is not a drawing: it does not begin with the drawing container's uncompressed mimetype entry";
}

// The file opened as a container (not yet checked as a drawing); null with the reason.
Archive OpenContainerFile(const std::string& path, std::string& error) {
    if (!IsNativeContainerFile(path)) {
        error = NotADrawing("file");
        return nullptr;
    }
    int code = 0;
    // ZIP_CHECKCONS makes libzip compare the directory with the local headers and refuse an
    // archive where they disagree.
    Archive archive(zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!archive) {
        zip_error_t details;
        zip_error_init_with_code(&details, code);
        // The message must be made before zip_error_fini, which may release the text it is copied
        // from.
        error = OpenError(&details);
        zip_error_fini(&details);
    }
    return archive;
}

}  // namespace

bool ReadDocumentXml(const std::string& path, std::string& xml, std::string& error) {
    Archive archive = OpenContainerFile(path, error);
    return archive && ReadCheckedDocumentXml(archive.get(), xml, error);
}

// The thumbnail goes through the same head checks as the document, but has its own smaller
// concern: the size limit kMaxThumbnailSize.
bool ReadThumbnail(const std::string& path, std::string& png, std::string& error) {
    Archive archive = OpenContainerFile(path, error);
    return archive && CheckContainerHead(archive.get(), error) &&
           ReadEntry(archive.get(), kThumbnailEntry, kMaxThumbnailSize, png, error);
}

bool ReadDocumentXmlFromBuffer(const std::vector<unsigned char>& bytes, std::string& xml, std::string& error) {
    if (!StartsAsNativeContainer(bytes.data(), bytes.size())) {
        error = NotADrawing("data");
        return false;
    }
    zip_error_t details;
    zip_error_init(&details);
    // The 0 leaves the bytes with the caller: libzip reads them in place, so they must outlive the
    // archive, which here ends with this function.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &details);
    zip_t* opened = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &details) : nullptr;
    if (!opened) {
        // A failed open does not take the source, so it is freed here; after a successful one the
        // archive owns it.
        if (source) zip_source_free(source);
        error = OpenError(&details);
        zip_error_fini(&details);
        return false;
    }
    zip_error_fini(&details);
    Archive archive(opened);
    return ReadCheckedDocumentXml(archive.get(), xml, error);
}

namespace {

struct SourceCloser {
    // Gives up one reference; the source itself goes when the last one does.
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using Source = std::unique_ptr<zip_source_t, SourceCloser>;

// The container's bytes, made in memory; false with the reason in `error`.
bool BuildContainer(const std::vector<Entry>& entries, std::string& bytes, std::string& error) {
    zip_error_t details;
    zip_error_init(&details);
    Source buffer(zip_source_buffer_create(nullptr, 0, 0, &details));
    zip_error_fini(&details);
    if (!buffer) {
        error = "cannot start the container";
        return false;
    }
    // There are now two references: the archive's close or discard drops one, and `buffer` drops
    // the other after the bytes have been read back.
    zip_source_keep(buffer.get());  // the archive's close must leave it to us
    zip_error_init(&details);
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &details);
    zip_error_fini(&details);
    if (!archive) {
        zip_source_free(buffer.get());  // the reference the archive did not take
        error = "cannot start the container";
        return false;
    }
    // Callers build `why` from zip_strerror before this runs, so the text is already copied when
    // the archive is freed.
    auto discard = [&](const std::string& why) {
        zip_discard(archive);
        error = why;
        return false;
    };
    for (const Entry& entry : entries) {
        // The entry's data is not copied here but read during zip_close, so `entries` must stay
        // unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
        // With ZIP_FL_OVERWRITE a repeated name replaces the earlier entry instead of failing.
        const zip_int64_t index = source ? zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_OVERWRITE) : -1;
        if (index < 0) {
            if (source) zip_source_free(source);
            return discard(std::string("cannot add ") + entry.name + ": " + zip_strerror(archive));
        }
        const auto at = static_cast<zip_uint64_t>(index);
        // For StartsAsNativeContainer to accept the result, the caller must list the mimetype
        // entry first and mark it `stored`; deflated, its method would not be 0.
        if (zip_set_file_compression(archive, at, entry.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) != 0 ||
            zip_file_set_dostime(archive, at, kDosTime, kDosDate, 0) != 0)
            return discard(std::string("cannot add ") + entry.name + ": " + zip_strerror(archive));
    }
    if (QvoUtils::FailurePoint("NativeContainer::Write")) return discard("writing the container failed");
    // A failed zip_close leaves the archive open, so it still has to be discarded.
    if (zip_close(archive) != 0) return discard(std::string("writing the container failed: ") + zip_strerror(archive));
    zip_source_t* made = buffer.get();
    zip_stat_t info;
    zip_stat_init(&info);
    // The close has written the archive into the buffer source, which is now opened again for
    // reading; its stat gives the finished size.
    if (zip_source_stat(made, &info) != 0 || !(info.valid & ZIP_STAT_SIZE) || zip_source_open(made) != 0) {
        error = "the container could not be read back";
        return false;
    }
    bytes.resize(static_cast<size_t>(info.size));
    const zip_int64_t got = bytes.empty() ? 0 : zip_source_read(made, bytes.data(), bytes.size());
    zip_source_close(made);
    if (got != static_cast<zip_int64_t>(bytes.size())) {
        error = "the container could not be read back";
        return false;
    }
    return true;
}

}  // namespace

// Entries come in directory order, without folders, and `stored` is false whatever the archive
// used. After a failure, `entries` may hold those read so far.
bool ReadAllEntriesFromBuffer(const unsigned char* bytes, size_t size, size_t maxEntries, size_t maxTotal,
                              std::vector<Entry>& entries, std::string& error) {
    entries.clear();
    zip_error_t details;
    zip_error_init(&details);
    zip_source_t* source = bytes && size ? zip_source_buffer_create(bytes, size, 0, &details) : nullptr;
    zip_t* opened = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &details) : nullptr;
    if (!opened) {
        error = OpenError(&details);
        zip_error_fini(&details);
        if (source) zip_source_free(source);
        return false;
    }
    zip_error_fini(&details);
    Archive archive(opened);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    // Folders count towards this limit although they are skipped below.
    if (count < 0 || size_t(count) > maxEntries) {
        error = "the archive holds too many entries";
        return false;
    }
    size_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive.get(), zip_uint64_t(i), ZIP_FL_ENC_RAW);
        if (!name) {
            error = "an entry has no name";
            return false;
        }
        Entry entry{name, {}, false};
        if (!entry.name.empty() && entry.name.back() == '/') continue;  // a folder
        // Each entry may use only what the earlier ones left. With maxTotal 100 and 60 bytes read,
        // the next may have 40, so `total` never passes maxTotal and the subtraction cannot wrap.
        if (!ReadEntry(archive.get(), name, std::min(kMaxEntrySize, maxTotal - total), entry.data, error)) return false;
        total += entry.data.size();
        entries.push_back(std::move(entry));
    }
    return true;
}

bool WriteAtomically(const std::string& path, const std::vector<Entry>& entries, std::string& error) {
    std::string bytes;
    if (!BuildContainer(entries, bytes, error)) return false;
    // The one writer that replaces a file whole, or not at all.
    if (!SystemIO::File::WriteAtomic(QvoString::FromUtf8(path), bytes, &error)) return false;
    return true;
}

// `bytes` is replaced only once the container is complete, so a failure leaves it as it was.
bool WriteToBuffer(const std::vector<Entry>& entries, std::vector<unsigned char>& bytes, std::string& error) {
    std::string made;
    if (!BuildContainer(entries, made, error)) return false;
    bytes.assign(made.begin(), made.end());
    return true;
}

}  // namespace NativeContainer
