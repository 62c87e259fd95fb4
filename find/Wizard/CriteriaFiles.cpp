/*
 * Loads a criteria file into the search record and saves that record to a file. Loading discards
 * the current record even when the file cannot be read, so callers must not keep pointers to it.
 */
#include "find/Wizard/CriteriaFiles.h"

#include <filesystem>
#include <string>

#include "Utilities/Archive.h"
#include "Utilities/File.h"
#include "find/Criteria/FindInfo.h"

namespace {
CFindInfo* FreshSearchRecord() {
    CFindInfo::DeleteFindInstance();
    return CFindInfo::GetFindInstance(0);
}
}  // namespace

CriteriaFileLoad LoadSearchCriteriaFile(const QvoString& path) {
    // Files larger than any criteria file are not read at all.
    std::error_code error;
    const auto size = std::filesystem::file_size(path.ToUtf8(), error);
    std::string bytes;
    // The size is checked before the read, so an oversized file is not brought into memory.
    const bool read = !error && size <= ArchiveCreator::kMaxFileSize && SystemIO::File::ReadAll(path, bytes);
    CFindInfo* record = FreshSearchRecord();
    if (!read) return CriteriaFileLoad::NotRead;
    if (!record->FromBytes(bytes)) {
        // Drops whatever the failed parse left in the record.
        FreshSearchRecord();
        return CriteriaFileLoad::NotCriteria;
    }
    if (record->GetToolId() != CFindInfo::kSearchToolId) {
        FreshSearchRecord();
        return CriteriaFileLoad::NotSearchCriteria;
    }
    return CriteriaFileLoad::Loaded;
}

bool SaveSearchCriteriaFile(const QvoString& path) {
    CFindInfo* record = CFindInfo::FindInstance();
    if (!record) return false;
    // Stamps the tool id that loading later checks.
    record->InitFileHeader(CFindInfo::kSearchToolId);
    return SystemIO::File::WriteAtomic(path, record->ToBytes());
}
