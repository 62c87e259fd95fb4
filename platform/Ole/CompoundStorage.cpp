/*
 * Converts between compound file bytes and an in-memory tree of named streams and storages, using
 * libgsf. Reading checks the signature, opens the container and walks it recursively under limits
 * on depth, element count and size; a failure anywhere discards the partial tree. Writing walks
 * the tree the same way into a memory sink, whose bytes are taken only after the container is
 * closed. The file functions wrap these buffer functions, and failures are reported through the
 * error string.
 */
#include "Ole/CompoundStorage.h"

#include <gsf/gsf.h>

#include <cstring>
#include <fstream>
#include <memory>

#include "Utilities/File.h"

namespace CompoundStorage {
namespace {

// Drops the one reference a GPtr owns, so early returns below release their libgsf objects.
struct GObjectUnref {
    void operator()(void* object) const { if (object) g_object_unref(object); }
};
template <class T>
using GPtr = std::unique_ptr<T, GObjectUnref>;

// Takes ownership of gerror and frees it; the caller must not use it afterwards.
std::string TakeError(GError* gerror, const char* fallback) {
    std::string text = gerror && gerror->message ? gerror->message : fallback;
    if (gerror) g_error_free(gerror);
    return text;
}

// Running totals for a whole file: one instance is passed by reference through the recursion, so
// the limits hold across all storages and not for each one.
struct ReadBudget {
    std::size_t total = 0;
    std::size_t elements = 0;
};

bool ReadStorage(GsfInfile* dir, Storage& into, int depth, ReadBudget& budget, std::string& error) {
    if (depth > kMaxDepth) { error = "compound file nested too deep"; return false; }
    const int count = gsf_infile_num_children(dir);
    for (int i = 0; i < count; ++i) {
        // Counts storages as well as streams, so a file made of many empty storages also reaches
        // the limit.
        if (++budget.elements > kMaxElements) { error = "compound file has too many elements"; return false; }
        const char* rawName = gsf_infile_name_by_index(dir, i);
        GPtr<GsfInput> child(gsf_infile_child_by_index(dir, i));
        if (!rawName || !child) { error = "compound file element cannot be opened"; return false; }
        const std::string name = rawName;
        // A stream may also be a GsfInfile here; a negative child count tells it apart. An empty
        // storage reports 0 and is still read as a storage.
        if (GSF_IS_INFILE(child.get()) && gsf_infile_num_children(GSF_INFILE(child.get())) >= 0) {
            if (!ReadStorage(GSF_INFILE(child.get()), into.storages[name], depth + 1, budget, error)) return false;
            continue;
        }
        const gsf_off_t size = gsf_input_size(child.get());
        // Tested before the buffer is allocated, so a damaged size cannot ask for more memory than
        // the limits allow. The sign comes first because the cast would turn a negative size into
        // a huge one.
        if (size < 0 || std::size_t(size) > kMaxStreamSize || budget.total + std::size_t(size) > kMaxTotalSize) {
            error = "compound file stream \"" + name + "\" is too large";
            return false;
        }
        budget.total += std::size_t(size);
        std::string bytes(std::size_t(size), '\0');
        // An empty stream skips the read, whose null result would otherwise look like an error.
        if (size > 0 && !gsf_input_read(child.get(), size_t(size), reinterpret_cast<guint8*>(bytes.data()))) {
            error = "compound file stream \"" + name + "\" is cut short";
            return false;
        }
        into.streams[name] = std::move(bytes);
    }
    return true;
}

bool WriteStorage(GsfOutfile* dir, const Storage& from, std::string& error) {
    for (const auto& [name, bytes] : from.streams) {
        GPtr<GsfOutput> out(gsf_outfile_new_child(dir, name.c_str(), FALSE));
        // Empty streams are created and closed without a write, so they still appear in the file.
        if (!out || (!bytes.empty() && !gsf_output_write(out.get(), bytes.size(), reinterpret_cast<const guint8*>(bytes.data()))) ||
            !gsf_output_close(out.get())) {
            error = "stream \"" + name + "\" cannot be written";
            return false;
        }
    }
    for (const auto& [name, child] : from.storages) {
        GPtr<GsfOutput> out(gsf_outfile_new_child(dir, name.c_str(), TRUE));
        if (!out || !WriteStorage(GSF_OUTFILE(out.get()), child, error)) {
            // A message set deeper down names the element that failed, so it is kept. This relies
            // on error being empty at the start, which WriteToBuffer ensures.
            if (error.empty()) error = "storage \"" + name + "\" cannot be written";
            return false;
        }
        // A storage is closed only after the recursion has written and closed its children.
        if (!gsf_output_close(out.get())) { error = "storage \"" + name + "\" cannot be written"; return false; }
    }
    return true;
}

}  // namespace

// Searches this storage only, not nested ones. The pointer leads into the map and is invalid once
// that stream is erased or renamed.
const std::string* Storage::Stream(const std::string& name) const {
    const auto found = streams.find(name);
    return found == streams.end() ? nullptr : &found->second;
}

bool Storage::RenameStream(const std::string& from, const std::string& to) {
    auto found = streams.find(from);
    if (found == streams.end()) return false;
    // The bytes are moved out before the erase, so renaming a stream to its own name keeps it. A
    // stream already named `to` is overwritten.
    std::string bytes = std::move(found->second);
    streams.erase(found);
    streams[to] = std::move(bytes);
    return true;
}

bool IsCompoundFile(const void* bytes, std::size_t size) {
    return bytes && size >= sizeof kSignature && std::memcmp(bytes, kSignature, sizeof kSignature) == 0;
}

bool IsCompoundFilePath(const QvoString& path) {
    std::ifstream file(path.ToUtf8(), std::ios::binary);
    char start[sizeof kSignature] = {};
    // A file shorter than the signature fails the read and counts as no compound file.
    return file.read(start, sizeof start) && IsCompoundFile(start, sizeof start);
}

std::optional<Storage> ReadFromBuffer(const std::string& bytes, std::string& error) {
    error.clear();
    if (!IsCompoundFile(bytes.data(), bytes.size())) {
        error = "not a compound file";
        return std::nullopt;
    }
    // FALSE leaves the memory with the caller: bytes must stay unchanged while input and root
    // exist, which ends with this call.
    GPtr<GsfInput> input(gsf_input_memory_new(reinterpret_cast<const guint8*>(bytes.data()), gsf_off_t(bytes.size()), FALSE));
    GError* gerror = nullptr;
    GPtr<GsfInfile> root(input ? gsf_infile_msole_new(input.get(), &gerror) : nullptr);
    if (!root) {
        error = "damaged compound file: " + TakeError(gerror, "unreadable");
        return std::nullopt;
    }
    if (gerror) g_error_free(gerror);
    Storage tree;
    ReadBudget budget;
    if (!ReadStorage(root.get(), tree, 0, budget, error)) return std::nullopt;
    return tree;
}

std::optional<Storage> ReadFile(const QvoString& path, std::string& error) {
    std::string bytes;
    if (!SystemIO::File::ReadAll(path, bytes, &error)) {
        if (error.empty()) error = "the file cannot be read";
        return std::nullopt;
    }
    return ReadFromBuffer(bytes, error);
}

bool WriteToBuffer(const Storage& root, std::string& bytes, std::string& error) {
    error.clear();
    GPtr<GsfOutput> sink(gsf_output_memory_new());
    GPtr<GsfOutfile> outfile(sink ? gsf_outfile_msole_new(sink.get()) : nullptr);
    if (!outfile) { error = "compound file cannot be made"; return false; }
    const bool wrote = WriteStorage(outfile.get(), root, error);
    // Closing completes the container in the sink, so it must come before the bytes are fetched.
    // It also runs after a failed write, whose error is the one reported.
    const bool closed = gsf_output_close(GSF_OUTPUT(outfile.get()));
    if (!wrote) return false;
    if (!closed) { error = "compound file cannot be finished"; return false; }
    const guint8* data = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink.get()));
    const gsf_off_t size = gsf_output_size(sink.get());
    // Copies the data out, because the sink frees its memory when this function returns.
    bytes.assign(reinterpret_cast<const char*>(data), std::size_t(size));
    return true;
}

bool WriteFileAtomically(const QvoString& path, const Storage& root, std::string& error) {
    std::string bytes;
    // The whole container is built in memory first, so a tree that cannot be written leaves the
    // file at path untouched.
    if (!WriteToBuffer(root, bytes, error)) return false;
    return SystemIO::File::WriteAtomic(path, bytes, &error);
}

}  // namespace CompoundStorage
