// One object-data field's definition as callers read and edit it: a copy of
// the document's record with its accessors, the type as text, and the
// indent an element tree gives the field on screen (never stored).
#pragma once

#include <cstdint>

#include "DocEngine/DrawTypes.h"
#include "Strings/QvoString.h"

// The bits of ObjectDataField::flags.
namespace ObjectDataFieldFlags {
inline constexpr std::uint32_t kApplicationDefaults = 1;
inline constexpr std::uint32_t kDocumentDefaults = 2;  // listed for every object, also without a value
inline constexpr std::uint32_t kSummarizeGroups = 4;
inline constexpr std::uint32_t kShowTotal = 8;      // set for a format that shows more than the typed text
inline constexpr std::uint32_t kIndentMembers = 16;
inline constexpr std::uint32_t kReservedName = 32;  // a name the program itself gives meaning to
// Bits 8 to 15: the width of the field's column in the data grid.
inline constexpr std::uint32_t kColumnWidthShift = 8;
inline constexpr std::uint32_t kColumnWidthMask = 0xFF00;
}  // namespace ObjectDataFieldFlags

class USERDATA {
public:
    enum TypeEnum : int { String = 0, Number = 1, Event = 2, Action = 3 };
    // The untranslated name of the target that stands for every kind of object.
    static const wchar_t* const m_kszNonTransGeneral;

    USERDATA() = default;
    explicit USERDATA(ObjectDataField field) : m_field(std::move(field)) {}

    const ObjectDataField& GetField() const noexcept { return m_field; }

    const QvoString& GetName() const noexcept { return m_field.name; }
    void SetName(const QvoString& name) { m_field.name = name; }
    const QvoString& GetElementName() const noexcept { return m_field.elementName; }
    void SetElementName(const QvoString& name) { m_field.elementName = name; }
    const QvoString& GetParentName() const noexcept { return m_field.parentName; }
    void SetParentName(const QvoString& name) { m_field.parentName = name; }
    const QvoString& GetDefaultValue() const noexcept { return m_field.defaultValue; }
    void SetDefaultValue(const QvoString& value) { m_field.defaultValue = value; }
    const QvoString& GetConstraint() const noexcept { return m_field.constraint; }
    void SetConstraint(const QvoString& constraint) { m_field.constraint = constraint; }
    const QvoString& GetTarget() const noexcept { return m_field.target; }
    void SetTarget(const QvoString& target) { m_field.target = target; }
    const QvoString& GetFormat() const noexcept { return m_field.format; }
    void SetFormat(const QvoString& format) { m_field.format = format; }
    // The format's id in the process's format table (0: the text is too long).
    int GetFormatId() const;

    int GetType() const noexcept { return m_field.type; }
    void SetType(int type) noexcept { m_field.type = type; }
    // "String", "Number", "Event" or "Action"; empty for another number.
    static QvoString GetXMLAttributeForType(int type);
    QvoString GetTypeAsXMLAttribute() const { return GetXMLAttributeForType(m_field.type); }
    // Takes a type by its text (any case); false, unchanged, for a text of no type.
    bool SetTypeAsXmlAttribute(const QvoString& text);

    std::uint32_t GetSortOrder() const noexcept { return m_field.sortOrder; }
    void SetSortOrder(std::uint32_t order) noexcept { m_field.sortOrder = order; }
    std::uint32_t GetFlags() const noexcept { return m_field.flags; }
    void SetFlags(std::uint32_t flags) noexcept { m_field.flags = flags; }
    bool HasFlag(std::uint32_t bit) const noexcept { return (m_field.flags & bit) != 0; }
    void SetFlag(std::uint32_t bit, bool on) noexcept { m_field.flags = on ? m_field.flags | bit : m_field.flags & ~bit; }
    // The data grid's column width, 0 to 255 (bits 8 to 15 of the flags).
    int GetColumnWidth() const noexcept;
    void SetColumnWidth(int width) noexcept;

    int GetIndentValue() const noexcept { return m_indent; }
    void SetIndentValue(int indent) noexcept { m_indent = indent; }

    friend bool operator==(const USERDATA& a, const USERDATA& b) { return a.m_field == b.m_field; }

private:
    ObjectDataField m_field;
    int m_indent = 0;
};

// Whether a field's target and a chosen target name the same kind of object
// (names compared ignoring case).
bool TargetsAreEqual(const QvoString& a, const QvoString& b);
