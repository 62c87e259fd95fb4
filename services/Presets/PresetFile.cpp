/*
 * Stores one drawing-profile preset in an archive and reads it back. The fields follow each other
 * without tags or counts, so Read and Write must keep the same order and widths. Name, path and
 * description are not in the record: SetPath derives them from the file's location after a read or
 * an export. A short stream move is noted in the stream's good state rather than returned, and
 * ReadPresetFile learns of failure from the archive giving back no object.
 */
#include "services/Presets/PresetFile.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <exception>

#include "Framework/MessageBox.h"
#include "AppFrameWork/QZDoc2/DrawingProfile.h"
#include "Component/MessageMgr.h"
#include "Raster/RIPDib.h"
#include "services/Presets/CompDecompUtility.h"
#include "Utilities/File.h"
#include "Utilities/Path.h"

namespace {

// Fields move little-endian; a short move clears the stream's good state and
// the next field is tried all the same.
template <typename T>
void Put(ArchiveStream& stream, T value) {
    uint8_t bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    if constexpr (std::endian::native == std::endian::big) std::reverse(bytes, bytes + sizeof(T));
    if (stream.Write(bytes, sizeof(T)) != sizeof(T)) stream.ClearGood();
}

// The buffer starts as zeros, so a field with nothing left to read comes out as 0 and not as an
// indeterminate value.
template <typename T>
T Get(ArchiveStream& stream) {
    uint8_t bytes[sizeof(T)] = {};
    if (stream.Read(bytes, sizeof(T)) != sizeof(T)) stream.ClearGood();
    if constexpr (std::endian::native == std::endian::big) std::reverse(bytes, bytes + sizeof(T));
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    return value;
}

// Shifting works on the value and not on its memory, so every host gives the same bytes:
// 0x12345678 becomes 78 56 34 12.
void PutLE32(uint8_t* at, uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = uint8_t(value >> (8 * i));
}
void PutLE16(uint8_t* at, uint16_t value) {
    at[0] = uint8_t(value);
    at[1] = uint8_t(value >> 8);
}

// Whole degrees from millionths, halves away from zero.
long WholeDegrees(int32_t millionths) { return std::lround(double(millionths) / 1e6); }

// A function-local static is built on first use, so it exists even for a caller running during
// static initialisation. All presets share this one string.
QvoString& DescriptionFormat() {
    static QvoString format;
    return format;
}

}  // namespace

// ---- CPresetThumbnail ----

CPresetThumbnail::~CPresetThumbnail() { RIPDestroyImage(m_image); }

// Without the test for the same pointer, the image would be destroyed and then kept as a dangling
// m_image. A pointer taken from GetImage ends its life here as well.
void CPresetThumbnail::SetImage(RIPImage* image) {
    if (image == m_image) return;
    RIPDestroyImage(m_image);
    m_image = image;
}

std::vector<uint8_t> CPresetThumbnail::BuildBitmapData(const RIPImage* image) {
    if (!image) return {};
    const size_t dataSize = RIPGetDataSize(image);
    const int palette = RIPGetPaletteSize(image);
    // The pixels start after the header and 4 bytes per palette entry, so 256 entries put them
    // 1024 bytes past the header. The copy further down must use the same offset.
    std::vector<uint8_t> dib(size_t(kRIPDibHeaderSize) + 4 * size_t(palette) + dataSize, 0);
    uint8_t* h = dib.data();
    // The header fields go in byte by byte at their fixed DIB offsets, so neither struct padding
    // nor host byte order can alter the layout.
    PutLE32(h, kRIPDibHeaderSize);
    PutLE32(h + 4, uint32_t(RIPGetWidth(image)));
    PutLE32(h + 8, uint32_t(RIPGetHeight(image)));
    PutLE16(h + 12, 1);
    PutLE16(h + 14, uint16_t(RIPGetBitsPerPixel(image)));
    PutLE32(h + 16, 0);  // BI_RGB
    PutLE32(h + 20, uint32_t(dataSize));
    PutLE32(h + 24, 100);
    PutLE32(h + 28, 100);
    PutLE32(h + 32, uint32_t(palette));
    PutLE32(h + 36, 0);
    if (!RIPCopyImagetoDIB(image, dib.data() + kRIPDibHeaderSize + 4 * palette, dataSize)) return {};
    return dib;
}

void CPresetThumbnail::Write(ArchiveStream& stream) {
    m_buffer.clear();
    if (m_image) {
        // The flag is written only after the bytes are final, so it describes what is really
        // stored. A failed or empty compression sets it to 0, and it stays 0 for later writes of
        // this object.
        m_buffer = BuildBitmapData(m_image);
        if (!m_buffer.empty() && m_compressed) {
            try {
                CCompDecompUtility bridge;
                std::vector<uint8_t> packed = bridge.Compress(m_buffer.data(), m_buffer.size());
                if (!packed.empty()) m_buffer = std::move(packed);
                else m_compressed = 0;
            } catch (const std::exception&) {
                // Without the library the thumbnail is stored as it is.
                m_compressed = 0;
            }
        }
    }
    m_size = int32_t(m_buffer.size());
    // A size of 0 ends the record, and Read stops at the same point. Writing the flag for an empty
    // thumbnail would shift the following angles by four bytes.
    Put<int32_t>(stream, m_size);
    if (m_size > 0) {
        Put<uint32_t>(stream, m_compressed);
        if (stream.Write(m_buffer.data(), m_buffer.size()) != m_buffer.size()) stream.ClearGood();
    }
    m_buffer.clear();
}

void CPresetThumbnail::Read(ArchiveStream& stream) {
    // Releasing the old image first means that an early return below leaves no image from an
    // earlier read.
    SetImage(nullptr);
    m_size = Get<int32_t>(stream);
    // Negative sizes leave here too, so the conversions to size_t below only see positive numbers.
    if (m_size <= 0) return;
    m_compressed = Get<uint32_t>(stream);
    // The size comes from the file: never allocate more than the file holds.
    if (m_size > kMaxStoredSize || size_t(m_size) > stream.Remaining()) {
        stream.ClearGood();
        return;
    }
    m_buffer.resize(size_t(m_size));
    if (stream.Read(m_buffer.data(), m_buffer.size()) != m_buffer.size()) stream.ClearGood();
    if (m_compressed) {
        try {
            CCompDecompUtility bridge;
            // The stored size says nothing about the unpacked one, so the 16 MiB limit is passed
            // again for the output.
            std::vector<uint8_t> plain = bridge.Decompress(m_buffer.data(), m_buffer.size(), size_t(kMaxStoredSize));
            if (!plain.empty()) m_buffer = std::move(plain);
        } catch (const std::exception&) {
            // Kept as read; it makes no image unless it was stored plain.
        }
    }
    // Plain assignment leaks nothing, because the previous image was released at the start.
    m_image = RIPCreateImageFromDIB_New(m_buffer.data(), m_buffer.size());
    m_buffer.clear();
    m_buffer.shrink_to_fit();
}

// ---- CPresetInfoBase ----

void CPresetInfoBase::FormatFileHeader(double version) {
    m_number = kNumber;
    m_version = version;
    // The version prints with six decimals: 1.0 ends the text with "4111 Preset File 1.000000".
    // Read replaces number and version but does not rebuild this text.
    m_headerText = QvoString::Format(L"Mavik Graphics10 %d Preset File %f", int(m_number), m_version);
}

// ---- CDrawingProfilePresetInfo ----

CDrawingProfilePresetInfo::CDrawingProfilePresetInfo() { FormatFileHeader(1.0); }

CDrawingProfilePresetInfo::CDrawingProfilePresetInfo(const DrawingProfile& profile) {
    FormatFileHeader(1.0);
    for (int i = 0; i < 3; ++i) {
        m_angles[i] = int32_t(profile.GetAxisAngles()[i]);
        m_values[i] = profile.GetAxisScales()[i];
    }
    // The name must be set before the description, which contains it.
    m_name = profile.GetName();
    FormatDescription();
}

void CDrawingProfilePresetInfo::Write(ArchiveStream& stream) {
    Put<uint32_t>(stream, m_number);
    Put<double>(stream, m_version);
    m_thumbnail.Write(stream);
    // The three angles take 12 bytes and the three values 24. The array lengths are thus part of
    // the file format.
    for (int32_t angle : m_angles) Put<int32_t>(stream, angle);
    for (double value : m_values) Put<double>(stream, value);
}

void CDrawingProfilePresetInfo::Read(ArchiveStream& stream) {
    m_number = Get<uint32_t>(stream);
    m_version = Get<double>(stream);
    m_thumbnail.Read(stream);
    for (int32_t& angle : m_angles) angle = Get<int32_t>(stream);
    for (double& value : m_values) value = Get<double>(stream);
}

// Descriptions already built keep their text until FormatDescription or SetPath runs on their
// object.
void CDrawingProfilePresetInfo::SetDescriptionFormat(const QvoString& format) { DescriptionFormat() = format; }
const QvoString& CDrawingProfilePresetInfo::GetDescriptionFormat() { return DescriptionFormat(); }

// Each angle is rounded before the subtractions, and the results are not wrapped into a range.
// Stored angles of 210, 90 and 330 degrees give b = 90, first = 0 - 210 + 360 = 150 and third =
// 330 - 0 - 180 = 150.
void CDrawingProfilePresetInfo::FormatDescription() {
    const long b = WholeDegrees(m_angles[1]);
    const long first = (b - 90) - WholeDegrees(m_angles[0]) + 360;
    const long third = WholeDegrees(m_angles[2]) - (b - 90) - 180;
    // The arguments go by position, so the format has to take a wide string and then three ints.
    // An empty format gives an empty description.
    const QvoString& format = DescriptionFormat();
    m_description = format.IsEmpty() ? QvoString()
                                     : QvoString::Format(format.c_str(), m_name.c_str(), int(first), int(b), int(third));
}

void CDrawingProfilePresetInfo::SetPath(const QvoString& path) {
    m_path = path;
    m_name = GetFileNameFromPath(path);
    FormatDescription();
}

// Path, name and description change only after the archive is written, so a cancelled or failed
// export keeps the old ones. The folder is created before the dialog opens and stays after a
// cancel.
HRESULT CDrawingProfilePresetInfo::ExportPreset(const QvoString& folder, const QvoString& pattern,
                                                const QvoString& filterName) {
    try {
        if (!SystemIO::Folder::Exists(folder) && !SystemIO::Folder::Create(folder)) return E_FAIL;
        QvoString path = SystemIO::Path::Combine(folder, pattern);
        // Label and pattern form one pair closed by a double bar: "Presets" and "*.pst" give
        // "Presets|*.pst||".
        const QvoString filter = filterName + L"|" + pattern + L"||";
        if (!Framework::FileDialog::AskSaveFile(filter, path)) return E_FAIL;
        ArchiveCreator archive(path, kPresetOperationWrite);
        if (!archive.IsValid() || !archive.WriteObject(*this)) return E_FAIL;
        SetPath(path);
        return S_OK;
    } catch (...) {
        return E_FAIL;
    }
}

HRESULT CDrawingProfilePresetInfo::DeletePresetFile(const QvoString& confirmationText) {
    try {
        if (QvoComponent::MessageMgr::FormatAndShowConfirmation(confirmationText, m_path.c_str()) != IDYES)
            return E_FAIL;
        // The result is kept in a local because SetPath then clears m_path, which the deletion
        // needs.
        const bool deleted = SystemIO::File::Delete(m_path);
        SetPath(QvoString());
        return deleted ? S_OK : E_FAIL;
    } catch (...) {
        return E_FAIL;
    }
}

std::unique_ptr<CDrawingProfilePresetInfo> CDrawingProfilePresetInfo::ReadPresetFile(const QvoString& path,
                                                                                   std::string* error) {
    ArchiveCreator archive(path, kPresetOperationRead);
    std::unique_ptr<ArchiveObject> object;
    if (archive.IsValid()) object = archive.ReadObject([] { return std::make_unique<CDrawingProfilePresetInfo>(); });
    // The cast relies on ReadObject returning what the factory above made. An archive that did not
    // open leaves a null object, which passes through to the same test.
    std::unique_ptr<CDrawingProfilePresetInfo> info(static_cast<CDrawingProfilePresetInfo*>(object.release()));
    if (!info) {
        if (error) *error = archive.GetError();
        return nullptr;
    }
    // Such a scale would make planes that map nowhere.
    if (!std::all_of(info->m_values.begin(), info->m_values.end(), [](double v) { return std::isfinite(v); })) {
        if (error) *error = "a scale is not a finite number";
        return nullptr;
    }
    // The name comes from the file name, so renaming a preset file renames the preset.
    info->SetPath(path);
    return info;
}

QvoString GetFileNameFromPath(const QvoString& path) {
    const QvoString name = SystemIO::Path::GetFileName(path);
    const QvoString extension = SystemIO::Path::GetExtension(name);
    // The extension is cut off by its length: a name of 7 characters with an extension of 4 keeps
    // the first 3.
    return extension.IsEmpty() ? name : QvoString(name.view().substr(0, name.length() - extension.length()));
}
