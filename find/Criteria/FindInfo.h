// The criteria record: everything a search or a replacement looks for, and
// its criteria file (extension "fin", version 22; older versions are read
// and converted). The process keeps one search record and one replace
// record; the find engine makes short-lived ones for its replace steps.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Colour/ColorContext.h"
#include "DocEngine/FillOutlineHandles.h"
#include "DocEngine/WNodeHandle.h"
#include "Utilities/Archive.h"
#include "Win32/Guid.h"
#include "find/Criteria/FindInfoGroups.h"

class CDrawlibDoc;
class IFindCriteriaComponent;
class CriteriaReader;
class CriteriaWriter;

// One entry of the object-kind table: a built-in kind, or a criteria item of
// an add-on component.
struct FindObjectKindEntry {
    IFindCriteriaComponent* criteria = nullptr;  // the component's, not owned
    GUID component{};
    std::uint32_t index = 0;
};

// What an add-on component contributes to the component criteria.
struct FindComponentCriteria {
    std::string data;
    std::uint32_t index = 0;
    IFindCriteriaComponent* criteria = nullptr;  // not owned
    GUID component{};
};

// A fill-pattern slot: the sample fill of one pattern kind and its matrix.
struct FindPatternSlot {
    std::unique_ptr<WFillHandle> handle;
    MATRIX matrix;
    bool changed = false;
};

class CFindInfo : public ArchiveObject {
public:
    static constexpr std::uint32_t kCurrentVersion = 22;
    static constexpr std::uint32_t kMinorVersion = 1;
    static constexpr size_t kHeaderSize = 28;
    static constexpr size_t kToolIdSize = 16;
    static constexpr const char* kSearchToolId = "SRCHTOOL_RLS";
    static constexpr const char* kReplaceToolId = "REPTOOL_RLS";

    CFindInfo(std::uint32_t mode, std::uint32_t noPatterns, const ColorContext* context);
    ~CFindInfo() override;
    CFindInfo(CFindInfo&&) noexcept = default;
    CFindInfo& operator=(CFindInfo&&) noexcept = default;

    // The process-wide records. The search record is made (and reset) on
    // first use with the given no-patterns flag; deleting it through
    // DeleteFindInstance lets the next call make a fresh one.
    static CFindInfo* GetFindInstance(std::uint32_t noPatterns);
    static CFindInfo* GetReplaceInstance();
    static CFindInfo* FindInstance() noexcept;     // null when none was made
    static CFindInfo* ReplaceInstance() noexcept;  // null when none was made
    static void DeleteFindInstance();
    static void DeleteReplaceInstance();

    // The object-kind table, built once: the 14 built-in kinds.
    static const std::vector<FindObjectKindEntry>& ObjectKindTable();

    void Reset(bool withPatterns);
    void InitFileHeader(const char* toolId);
    void InitFileHeaderForMode();
    void CollectComponentCriteria();

    // The criteria file. Save writes the whole file; Load resets the record
    // (without patterns) and reads it: a file it cannot take clears the
    // stream's good state, leaves the record at its reset values and says why
    // in LastLoadError.
    void Write(ArchiveStream& stream) override;
    void Read(ArchiveStream& stream) override;
    const char* GetClassName() const override { return "CFindInfo"; }
    void Save(ArchiveStream& stream) { Write(stream); }
    void Load(ArchiveStream& stream) { Read(stream); }
    const std::string& LastLoadError() const noexcept { return m_loadError; }

    // The record's file bytes, and a record read from bytes (the error says
    // why they were refused; the record is then at its reset values).
    std::string ToBytes();
    bool FromBytes(std::string_view bytes, std::string* error = nullptr);

    // The tool id as text.
    std::string GetToolId() const;

    // Criteria that find objects like the selected ones: their kind and
    // shape, text, effects, fill and outline, with the page states set as
    // the wizard's pages would set them. False when nothing that can be
    // captured is selected (fields written before the failing step stay).
    static bool CaptureOutlineFromSelection(CFindInfo* record, CDrawlibDoc* document);
    // The capture of one object (for a lens group: give its first member);
    // the flags say whether its fill and its outline are to be captured.
    static bool CaptureFromObject(CFindInfo& record, const WNodeHandle& object, bool& fill, bool& outline);

    // Conversions of old groups (the historic readers).
    static void UpgradeOldCriteria(const std::uint8_t* old, std::uint32_t& polygonFlag,
                                   FindCriteria::PolygonCriteria& polygon, std::uint32_t& starFlag,
                                   FindCriteria::PolygonCriteria& star, std::uint32_t& complexFlag,
                                   FindCriteria::PolygonCriteria& complexStar, std::vector<std::uint32_t>& kinds);
    static void UpgradeOldRecord(const std::uint8_t* old, FindCriteria::FillKinds& fillKinds);
    static void UpgradeOldTextCriteriaA(const std::uint8_t* old, FindCriteria::TextCriteria& textGroup);
    static void UpgradeOldTextCriteriaB(const std::uint8_t* old, FindCriteria::TextCriteria& textGroup);

    // Fields (read and written directly by the find pages).
    std::uint32_t mode = 0;
    std::uint32_t noPatterns = 0;
    ColorContext colorContext;
    std::array<char, kToolIdSize> toolId{};
    std::array<std::uint8_t, kHeaderSize> fileHeader{};
    std::uint32_t anyKind = 0;
    std::vector<std::uint32_t> kindValues;
    FindCriteria::FillKinds fillKinds;
    FindCriteria::UniformFill uniformFill;
    FindCriteria::OutlineKinds outlineKinds;
    FindCriteria::OutlineProperties outlineProperties;
    FindCriteria::SpecialEffects effects;
    std::uint32_t namesOrStyles = 0;
    FindCriteria::NamesAndStyles namesAndStyles;
    FindCriteria::EllipseCriteria ellipse;
    FindCriteria::CurveCriteria curve;
    FindCriteria::RectangleCriteria rectangle;
    FindCriteria::PolygonCriteria polygon, star, complexStar;
    FindCriteria::BitmapCriteria bitmap;
    FindCriteria::OleCriteria ole;
    FindCriteria::TextCriteria artisticText, paragraphText, pathText;
    FindCriteria::EnvelopeCriteria envelope;
    FindCriteria::ContourCriteria contour;
    FindCriteria::BlendCriteria blend;
    FindCriteria::ExtrudeCriteria extrude;
    FindCriteria::LensCriteria lens;
    FindCriteria::TransparencyCriteria transparency;
    FindCriteria::DistortionCriteria distortion;
    std::map<std::int32_t, FindComponentCriteria> componentCriteria;
    std::array<FindPatternSlot, FindCriteria::SlotCount> patterns;
    std::array<std::uint32_t, FindCriteria::GroupCount> present{};

private:
    friend class CriteriaFileFormat;
    void ResetGroups();
    void ResetPatterns();

    std::string m_loadError;
};

// A fixed UTF-16 text field as text, up to its first zero unit; and a text
// written into one, cut to leave room for the terminator.
QvoString FindFieldText(const char16_t* field, size_t units = FindCriteria::kTextUnits);
void SetFindFieldText(char16_t* field, const QvoString& text, size_t units = FindCriteria::kTextUnits);
