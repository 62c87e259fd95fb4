// Preset files ("*.pst"): one preset information object stored in an
// archive. Drawing-profile presets (kind 4111) carry the profile's three
// angles and three values and a thumbnail.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Win32/HResult.h"
#include "Strings/QvoString.h"
#include "Raster/RIPImage.h"
#include "Utilities/Archive.h"

class DrawingProfile;

// The thumbnail record: a packed DIB of the image, compressed by the PNG
// block library when asked.
class CPresetThumbnail : public ArchiveObject {
public:
    // Thumbnails larger than this, stored or unpacked, are refused when read.
    static constexpr int32_t kMaxStoredSize = 16 << 20;

    CPresetThumbnail() = default;
    ~CPresetThumbnail() override;
    CPresetThumbnail(const CPresetThumbnail&) = delete;
    CPresetThumbnail& operator=(const CPresetThumbnail&) = delete;

    // Takes ownership of the image.
    void SetImage(RIPImage* image);
    const RIPImage* GetImage() const noexcept { return m_image; }
    void SetCompressed(uint32_t compressed) noexcept { m_compressed = compressed; }
    uint32_t GetCompressed() const noexcept { return m_compressed; }
    // The byte count last written or read.
    int32_t GetStoredSize() const noexcept { return m_size; }

    void Read(ArchiveStream& stream) override;
    void Write(ArchiveStream& stream) override;
    const char* GetClassName() const override { return "CPresetThumbnail"; }

    // The packed DIB of an image (header, palette, pixels); empty on failure.
    static std::vector<uint8_t> BuildBitmapData(const RIPImage* image);

private:
    RIPImage* m_image = nullptr;
    std::vector<uint8_t> m_buffer;
    int32_t m_size = 0;
    uint32_t m_compressed = 1;
};

class CPresetInfoBase : public ArchiveObject {
public:
    static constexpr uint32_t kNumber = 4111;

    // The head: number 4111, the version and the header text.
    void FormatFileHeader(double version);
    const QvoString& GetHeaderText() const noexcept { return m_headerText; }
    uint32_t GetNumber() const noexcept { return m_number; }
    double GetVersion() const noexcept { return m_version; }
    const char* GetClassName() const override { return "CPresetInfoBase"; }

protected:
    QvoString m_headerText;
    uint32_t m_number = kNumber;
    double m_version = 1.0;
};

class CDrawingProfilePresetInfo : public CPresetInfoBase {
public:
    // An empty object for reading.
    CDrawingProfilePresetInfo();
    // An object holding the profile's angles, values and name.
    explicit CDrawingProfilePresetInfo(const DrawingProfile& profile);

    void Read(ArchiveStream& stream) override;
    void Write(ArchiveStream& stream) override;
    const char* GetClassName() const override { return "CDrawingProfilePresetInfo"; }

    // The description format (loaded once by the drawing-profile code;
    // empty until then): name and three whole degrees.
    static void SetDescriptionFormat(const QvoString& format);
    static const QvoString& GetDescriptionFormat();
    void FormatDescription();

    // Saves the preset under a name the user chooses in the save dialog.
    HRESULT ExportPreset(const QvoString& folder, const QvoString& pattern, const QvoString& filterName);
    // Deletes the preset's file when the user answers Yes to the question.
    HRESULT DeletePresetFile(const QvoString& confirmationText);
    // Reads a preset file; null when it is missing, not a preset, damaged
    // or holds a scale that is not a finite number, with the reason in
    // `error` when asked.
    static std::unique_ptr<CDrawingProfilePresetInfo> ReadPresetFile(const QvoString& path,
                                                                     std::string* error = nullptr);

    CPresetThumbnail& GetThumbnail() noexcept { return m_thumbnail; }
    const std::array<int32_t, 3>& GetAngles() const noexcept { return m_angles; }
    const std::array<double, 3>& GetValues() const noexcept { return m_values; }
    void SetAngles(const std::array<int32_t, 3>& angles) noexcept { m_angles = angles; }
    void SetValues(const std::array<double, 3>& values) noexcept { m_values = values; }
    const QvoString& GetName() const noexcept { return m_name; }
    void SetName(const QvoString& name) { m_name = name; }
    const QvoString& GetDescription() const noexcept { return m_description; }
    const QvoString& GetPath() const noexcept { return m_path; }
    // Sets the path, the name from it and the description.
    void SetPath(const QvoString& path);

private:
    CPresetThumbnail m_thumbnail;
    std::array<int32_t, 3> m_angles{};
    std::array<double, 3> m_values{};
    QvoString m_name, m_description, m_path;
};

// The file name without folder and extension.
QvoString GetFileNameFromPath(const QvoString& path);
