#include "DocEngine/NativeContainer.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <memory>
#include <unistd.h>
#include <zip.h>

#include "Utilities/CallJournal.h"

namespace NativeContainer {

namespace {

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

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
    zip_int64_t got = data.empty() ? 0 : zip_fread(file, data.data(), data.size());
    // One more read reaches the end of the entry, where its CRC is checked.
    char extra;
    zip_int64_t more = zip_fread(file, &extra, 1);
    bool ok = got == static_cast<zip_int64_t>(data.size()) && more == 0;
    if (!ok) error = std::string(name) + " is damaged: " + zip_file_strerror(file);
    zip_fclose(file);
    return ok;
}

}  // namespace

bool ReadDocumentXml(const std::string& path, std::string& xml, std::string& error) {
    int code = 0;
    Archive archive(zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!archive) {
        zip_error_t details;
        zip_error_init_with_code(&details, code);
        error = std::string("not a readable drawing container: ") + zip_error_strerror(&details);
        zip_error_fini(&details);
        return false;
    }
    std::string mime, version;
    if (!ReadEntry(archive.get(), "mimetype", 256, mime, error)) return false;
    if (mime != kMimeType) {
        error = "the container is not a drawing (its mimetype differs)";
        return false;
    }
    if (!ReadEntry(archive.get(), "version", 256, version, error)) return false;
    int major = 0, minor = 0;
    if (std::sscanf(version.c_str(), "QZDRAW %d.%d", &major, &minor) != 2 || major < 1) {
        error = "the container's version is unreadable";
        return false;
    }
    if (major > kMajorVersion) {
        error = "the drawing was written by a newer version";
        return false;
    }
    return ReadEntry(archive.get(), "document.xml", kMaxEntrySize, xml, error);
}

bool WriteAtomically(const std::string& path, const std::vector<Entry>& entries, std::string& error) {
    std::string temporary = path + ".tmp-XXXXXX";
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        error = std::string("cannot create a file beside the target: ") + std::strerror(errno);
        return false;
    }
    // The new file gets the old one's permissions (or the usual ones), not
    // the temporary file's private mode.
    struct stat previous{};
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, ::stat(path.c_str(), &previous) == 0 ? (previous.st_mode & 07777) : (0666 & ~mask));
    ::close(fd);
    auto fail = [&](const std::string& why) {
        ::unlink(temporary.c_str());
        error = why;
        return false;
    };
    int code = 0;
    zip_t* archive = zip_open(temporary.c_str(), ZIP_TRUNCATE, &code);
    if (!archive) return fail("cannot start the container");
    for (const Entry& entry : entries) {
        zip_source_t* source = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
        zip_int64_t index = source ? zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_OVERWRITE) : -1;
        if (index < 0) {
            if (source) zip_source_free(source);
            std::string why = std::string("cannot add ") + entry.name + ": " + zip_strerror(archive);
            zip_discard(archive);
            return fail(why);
        }
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), entry.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    }
    if (QvoUtils::FailurePoint("NativeContainer::Write")) {
        zip_discard(archive);
        return fail("writing the container failed");
    }
    if (zip_close(archive) != 0) {
        std::string why = std::string("writing the container failed: ") + zip_strerror(archive);
        zip_discard(archive);
        return fail(why);
    }
    int written = ::open(temporary.c_str(), O_RDONLY);
    bool synced = written >= 0 && ::fsync(written) == 0;
    if (written >= 0) ::close(written);
    if (!synced) return fail("the container could not be flushed to disk");
    if (QvoUtils::FailurePoint("NativeContainer::Rename") || ::rename(temporary.c_str(), path.c_str()) != 0)
        return fail(std::string("cannot replace the file: ") + std::strerror(errno));
    std::string folder = path.substr(0, path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/'));
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace NativeContainer
