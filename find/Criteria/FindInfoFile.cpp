// Saving and loading the criteria record: the header, the choice of
// reader by the file's version, and what a refused file leaves behind.
#include <cstring>

#include "find/Criteria/CriteriaFileFormat.h"
#include "find/Criteria/CriteriaStream.h"
#include "find/Criteria/FindInfo.h"

namespace {

constexpr char kSignature[20] = "FRW MAVIK DRAW";  // and zero bytes up to 20

bool StartsWithToolId(std::string_view bytes, const char* id) {
    char padded[CFindInfo::kToolIdSize] = {};
    std::memcpy(padded, id, std::strlen(id));
    return bytes.size() >= sizeof padded && std::memcmp(bytes.data(), padded, sizeof padded) == 0;
}

}  // namespace

std::string CFindInfo::ToBytes() {
    // The groups are written in the current layout, so the header says so,
    // whatever version the record was read from.
    InitFileHeader(GetToolId().c_str());
    CriteriaWriter out;
    CriteriaFileFormat::Write(*this, out);
    return std::move(out.Result());
}

bool CFindInfo::FromBytes(std::string_view bytes, std::string* error) {
    Reset(false);
    CriteriaReader in(bytes);
    if (bytes.size() >= sizeof kSignature && std::memcmp(bytes.data(), kSignature, sizeof kSignature) == 0) {
        in.Bytes(fileHeader.data(), fileHeader.size(), "the header");
        std::uint32_t version, minor;
        std::memcpy(&version, fileHeader.data() + 20, 4);
        std::memcpy(&minor, fileHeader.data() + 24, 4);
        in.Bytes(toolId.data(), toolId.size(), "the tool id");
        CriteriaFileFormat::Read(*this, in, CriteriaFileFormat::ForVersion(version, minor));
    } else if (StartsWithToolId(bytes, kSearchToolId) || StartsWithToolId(bytes, kReplaceToolId)) {
        // The oldest files have no header and start with the tool id.
        in.Bytes(toolId.data(), toolId.size(), "the tool id");
        const std::array<char, kToolIdSize> read = toolId;
        InitFileHeaderForMode();
        toolId = read;
        CriteriaFileFormat::Read(*this, in, CriteriaFileFormat::kLegacy);
    } else {
        in.Fail("not a criteria file (no signature)");
    }
    if (in.Ok()) {
        m_loadError.clear();
        return true;
    }
    // Nothing of a refused file is kept: the record is fresh.
    m_loadError = in.Error();
    componentCriteria.clear();
    Reset(true);
    if (error) *error = m_loadError;
    return false;
}

void CFindInfo::Write(ArchiveStream& stream) {
    const std::string bytes = ToBytes();
    stream.Write(bytes.data(), bytes.size());
}

void CFindInfo::Read(ArchiveStream& stream) {
    std::string bytes(stream.Remaining(), '\0');
    stream.Read(bytes.data(), bytes.size());
    if (!FromBytes(bytes)) stream.ClearGood();
}
