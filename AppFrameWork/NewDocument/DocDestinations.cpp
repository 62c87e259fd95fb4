/*
 * Reads the new-document presets and the recently used list from an XML file, keeps them in memory
 * and writes them back into the same document tree. Load must come first: it sets m_path, m_loaded
 * and the tree that the saving methods need. ReadPreset turns an element into a record, and
 * WritePresets rebuilds the elements from the records, carrying unknown attributes along. When no
 * file was loaded, the default and custom presets are still there, but saving returns false.
 */
#include "AppFrameWork/NewDocument/DocDestinations.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cwchar>
#include <string>
#include <optional>

#include "AppFrameWork/DocServices/GuidText.h"
#include "Colour/ColorProfiles.h"
#include "Config/UserProfileConfig.h"
#include "ResourceLib/Resources.h"
#include "Utilities/File.h"
#include "Utilities/Path.h"
#include "Utilities/QvoLocale.h"

namespace {

constexpr int kFirstShippedNameId = 32447;  // + the preset's id

// The whole trimmed text must be a decimal number within 32 bits: "12" is read, while "12px", an
// empty text and 3000000000 give nothing.
std::optional<long> ToInteger(const QvoString& text) {
    const QvoString t = text.Trimmed();
    if (t.IsEmpty()) return std::nullopt;
    wchar_t* end = nullptr;
    errno = 0;
    const long value = std::wcstol(t.c_str(), &end, 10);
    if (errno == ERANGE || !end || *end != L'\0' || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return value;
}

// A missing attribute and an unreadable one both give the fallback.
int IntAttribute(const WXmlNode& node, const wchar_t* name, int fallback) {
    if (!node.HasAttribute(name)) return fallback;
    return static_cast<int>(ToInteger(node.GetAttribute(name)).value_or(fallback));
}

double DoubleAttribute(const WXmlNode& node, const wchar_t* name, double fallback) {
    const std::string t = node.GetAttribute(name).Trimmed().ToUtf8();
    double value = 0;
    // from_chars ignores the locale and must consume the whole text. "0.5" is read, but "0,5"
    // stops at the comma and gives the fallback.
    const auto result = std::from_chars(t.data(), t.data() + t.size(), value);
    return !t.empty() && result.ec == std::errc() && result.ptr == t.data() + t.size() ? value : fallback;
}

bool BoolAttribute(const WXmlNode& node, const wchar_t* name) {
    const QvoString t = node.GetAttribute(name).Trimmed();
    return t == L"1" || t.EqualsNoCase(L"true");
}

// A profile name of the file, or empty when the module does not know it.
QvoString CheckedProfile(const QvoString& name) { return ColorSystem::IsValidProfile(name) ? name : QvoString(); }

// The position in the list is the intent's number, in the same order as in RenderingIntentText. A
// missing or unknown name leaves the value as it was, so the caller's earlier setting holds.
void ReadRenderingIntent(const WXmlNode& node, int& intent) {
    const QvoString t = node.GetAttribute(L"renderingIntent");
    static const wchar_t* const kNames[] = {L"Perceptual", L"RelativeColorimetric", L"Saturation",
                                            L"AbsoluteColorimetric"};
    for (int i = 0; i < 4; ++i)
        if (t.EqualsNoCase(kNames[i])) intent = i;
}

// The `preferred` children of a preset that apply to the measurement system.
std::vector<WXmlNode> PreferredOf(const WXmlNode& element, const QvoString& system) {
    std::vector<WXmlNode> all = element.GetChildren(L"preferred"), matching;
    for (const WXmlNode& preferred : all)
        if (preferred.HasAttribute(L"system") && preferred.GetAttribute(L"system") == system)
            matching.push_back(preferred);
    // If no child names the system, all of them apply, including those without a system attribute.
    return matching.empty() ? all : matching;
}

QvoString IntText(int value) { return QvoString::Format(L"%d", value); }

// Numbers in the file are independent of the user's locale.
QvoString DoubleText(double value) {
    // to_chars writes the shortest text that reads back as the same value. For a double that is at
    // most 24 characters, so 32 are enough.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return QvoString::FromUtf8(std::string(buffer, result.ptr));
}

// These are the attributes that ReadPreset and WritePresets handle themselves. A newly handled one
// must be added here: otherwise it is also kept in otherAttributes, which WritePresets writes
// last, and the loaded value would replace the current one.
const wchar_t* const kKnownAttributes[] = {L"id",     L"guid",          L"hidden",  L"name",    L"width",
                                           L"height", L"unit",          L"colorMode", L"dpi",   L"numberOfPages",
                                           L"rgbProf", L"cmykProf",     L"grayProf", L"renderingIntent",
                                           L"preview", L"scale"};

bool IsKnownAttribute(const QvoString& name) {
    for (const wchar_t* known : kKnownAttributes)
        if (name == known) return true;
    return false;
}

// Removes every child of that name and adds nothing; callers append the new element themselves.
// RemoveLast relies on the removal alone.
void ReplaceChild(WXmlNode& root, const wchar_t* name) {
    while (WXmlNode old = root.GetFirstChild(name)) root.RemoveChild(old);
}

}  // namespace

QvoString DocDestinations::DefaultPath() {
    return SystemIO::Path::Combine(GetUserProfileConfigDir(), L"DocDestinations.xml");
}

// Several names share a number, so a preset read as "Draft" is written back as "Normal". Unknown
// text counts as 4, which PreviewText writes as "Enhanced".
int DocDestinations::ParsePreview(const QvoString& text) {
    if (text.EqualsNoCase(L"Pixels")) return 5;
    if (text.EqualsNoCase(L"Wireframe") || text.EqualsNoCase(L"Simple Wireframe")) return 1;
    if (text.EqualsNoCase(L"Normal") || text.EqualsNoCase(L"Draft")) return 3;
    return 4;
}

QvoString DocDestinations::PreviewText(int mode) {
    switch (mode) {
    case 1: return L"Wireframe";
    case 3: return L"Normal";
    case 5: return L"Pixels";
    default: return L"Enhanced";
    }
}

QvoString DocDestinations::RenderingIntentText(int intent) {
    static const wchar_t* const kNames[] = {L"Perceptual", L"RelativeColorimetric", L"Saturation",
                                            L"AbsoluteColorimetric"};
    return intent >= 0 && intent < 4 ? QvoString(kNames[intent]) : QvoString();
}

// The file's locale list has precedence over the user's settings. Only the first entry for the
// country is considered: if its text is empty, the search stops and the user's own measurement
// setting decides.
QvoString DocDestinations::GetMeasurementSystem() const {
    const QvoString country = QvoLocale::GetCurrentCountryISOCode();
    if (m_loaded) {
        for (const WXmlNode& locale : m_document.SelectNodes(L"/content/locales/*")) {
            if (locale.GetAttribute(L"geoid") != country) continue;
            const QvoString system = locale.GetText().Trimmed();
            if (!system.IsEmpty()) return system;
            break;
        }
    }
    return QvoLocale::UserMeasuresImperial() ? L"imperial" : L"metric";
}

// Builds a record in layers: the element's attributes with their fallbacks, then the paper types,
// then the overrides for the measurement system, and finally the attributes it does not know.
DocumentPresetRecord DocDestinations::ReadPreset(const WXmlNode& element, const QvoString& system) const {
    DocumentPresetRecord preset;
    preset.id = IntAttribute(element, L"id", -1);
    // The guid is the key in m_presets, so a preset stored without one gets a fresh one on
    // loading.
    preset.guid = element.HasAttribute(L"guid") ? element.GetAttribute(L"guid") : MakeGuidText();
    // Shipped presets carry localised names; the stored one stands in when
    // the resource library has none.
    if (preset.id != -1) preset.name = Framework::Resources::GetLegacyString(L"QZCore", kFirstShippedNameId + preset.id);
    if (preset.id == -1 || preset.name.IsEmpty()) preset.name = element.GetAttribute(L"name");
    preset.hidden = BoolAttribute(element, L"hidden");
    preset.width = IntAttribute(element, L"width", 0);
    preset.height = IntAttribute(element, L"height", 0);
    preset.unit = IntAttribute(element, L"unit", 0);
    // A missing colour mode counts as CMYK, and a value other than CMYK counts as RGB.
    preset.colorMode = element.GetAttribute(L"colorMode", L"CMYK").EqualsNoCase(L"CMYK") ? kColorModeCmyk : kColorModeRgb;
    preset.dpi = IntAttribute(element, L"dpi", 300);
    // Zero and negative resolutions are replaced just like missing ones; the page count below is
    // held to at least 1 in the same way.
    if (preset.dpi < 1) preset.dpi = 300;
    preset.numberOfPages = IntAttribute(element, L"numberOfPages", 1);
    if (preset.numberOfPages < 1) preset.numberOfPages = 1;
    using ColorSystem::GetDefaultProfileName, ColorSystem::ProfileKind;
    preset.rgbProfile = CheckedProfile(element.GetAttribute(L"rgbProf", GetDefaultProfileName(ProfileKind::Rgb)));
    preset.cmykProfile = CheckedProfile(element.GetAttribute(L"cmykProf", GetDefaultProfileName(ProfileKind::Cmyk)));
    preset.grayProfile = CheckedProfile(element.GetAttribute(L"grayProf", GetDefaultProfileName(ProfileKind::Gray)));
    ReadRenderingIntent(element, preset.renderingIntent);
    preset.previewMode = ParsePreview(element.GetAttribute(L"preview", L"Enhanced"));
    preset.scale = DoubleAttribute(element, L"scale", 1.0);

    // Counts the size elements examined, not the ids accepted, and runs on across the preferred
    // elements. Entries without a usable id therefore use up the limit too.
    int looked = 0;
    for (const WXmlNode& preferred : PreferredOf(element, system)) {
        for (const WXmlNode& size : preferred.GetChildren()) {
            if (looked++ >= kListLimit) break;
            const int id = IntAttribute(size, L"id", -1);
            if (id != -1) preset.preferredPaperTypes.push_back(id);
        }
        if (looked >= kListLimit) break;
    }
    for (const WXmlNode& preferred : element.GetChildren(L"preferred")) {
        // Unlike the paper types, the profile overrides need an exact match of the system, and
        // only the first matching element is used.
        if (!preferred.HasAttribute(L"system") || preferred.GetAttribute(L"system") != system) continue;
        const QvoString rgb = preferred.GetAttribute(L"rgbProf"), cmyk = preferred.GetAttribute(L"cmykProf"),
                        gray = preferred.GetAttribute(L"grayProf");
        // An override that is empty or not a valid profile leaves the preset's own choice in
        // place.
        if (!rgb.IsEmpty() && ColorSystem::IsValidProfile(rgb)) preset.rgbProfile = rgb;
        if (!cmyk.IsEmpty() && ColorSystem::IsValidProfile(cmyk)) preset.cmykProfile = cmyk;
        if (!gray.IsEmpty() && ColorSystem::IsValidProfile(gray)) preset.grayProfile = gray;
        ReadRenderingIntent(preferred, preset.renderingIntent);
        break;
    }
    for (const auto& [name, value] : element.GetAttributes())
        if (!IsKnownAttribute(name)) preset.otherAttributes.emplace_back(name, value);
    return preset;
}

// A missing file is not a failure: the result is true, with m_loaded still false. False means that
// the file exists but could not be read or has another root element. The presets and the recent
// list are rebuilt in each case, so callers have something to show even after an error.
bool DocDestinations::Load(const QvoString& path, const DocumentPresetRecord& defaultPreset,
                           const QvoString& customName, QvoString* error) {
    if (error) error->Empty();
    m_path = path;
    m_loaded = false;
    m_document = WXmlDoc();
    bool ok = true;
    if (SystemIO::File::Exists(path)) {
        QvoString reason;
        if (m_document.LoadFromFile(path, &reason) && m_document.GetRootElement().GetName() == L"content") {
            m_loaded = true;
        } else {
            if (reason.IsEmpty()) reason = L"its root element is not \"content\"";
            // Drops what was parsed. As m_loaded stays false, Save will not write over the file
            // that could not be read.
            m_document = WXmlDoc();
            ok = false;
            if (error) *error = QvoString(L"The new-document destinations file \"") + path + L"\" was not read: " + reason;
        }
    }

    m_presets.clear();
    // The default goes in first because emplace keeps an existing entry: a preset in the file with
    // the same guid does not replace it. Among the file's own presets, the first with a given guid
    // wins.
    m_presets.emplace(DocDestinationNames::DefaultPresetGuid, defaultPreset);
    if (m_loaded) {
        const QvoString system = GetMeasurementSystem();
        for (const WXmlNode& element : m_document.SelectNodes(L"/content/destinations/*")) {
            // Id 1 is skipped when reading, just as WritePresets skips it when writing.
            if (IntAttribute(element, L"id", -1) == 1) continue;
            DocumentPresetRecord preset = ReadPreset(element, system);
            m_presets.emplace(preset.guid, std::move(preset));
        }
    }
    // The custom preset starts as a copy of the default. If the file already supplied an entry
    // with the custom guid, as it does after WritePresets has stored one, that entry stays and
    // this copy is dropped.
    DocumentPresetRecord custom = m_presets.at(DocDestinationNames::DefaultPresetGuid);
    custom.id = 0;
    custom.guid = DocDestinationNames::CustomGuid;
    custom.name = customName;
    m_presets.emplace(custom.guid, std::move(custom));

    m_recent.clear();
    if (m_loaded)
        for (const WXmlNode& entry : m_document.SelectNodes(L"/content/mrulist/*")) {
            if (m_recent.size() >= static_cast<size_t>(kListLimit)) break;
            m_recent.push_back(entry.GetAttribute(L"guid"));
        }
    // The recent list thus has at least one entry after loading.
    if (m_recent.empty()) m_recent.push_back(DocDestinationNames::DefaultPresetGuid);
    return ok;
}

// Drops only the document tree. The presets and the recent list stay usable, but Save,
// SaveDocument and GetLastGuid return false until the next Load.
void DocDestinations::Release() {
    m_document = WXmlDoc();
    m_loaded = false;
}

// The pointer refers to the record inside m_presets, so changes made through it are what
// WritePresets stores. Load clears the map, which ends the life of pointers obtained earlier.
DocumentPresetRecord* DocDestinations::Find(const QvoString& guid) {
    auto found = m_presets.find(guid);
    return found == m_presets.end() ? nullptr : &found->second;
}

// On false the caller's guid is left untouched. On true it may be empty, if the element carries no
// guid.
bool DocDestinations::GetLastGuid(QvoString& guid) const {
    if (!m_loaded) return false;
    WXmlNode last = m_document.SelectSingleNode(L"/content/last");
    if (!last) return false;
    guid = last.GetAttribute(L"guid");
    return true;
}

// Changes only the tree in memory; SaveDocument or Save has to follow for the file to change.
void DocDestinations::RemoveLast() {
    if (!m_loaded) return;
    WXmlNode root = m_document.GetRootElement();
    ReplaceChild(root, L"last");
}

void DocDestinations::WritePresets() {
    if (!m_loaded) return;
    WXmlNode root = m_document.GetRootElement();
    // The old list is removed first, since appending beside it would store the presets twice.
    ReplaceChild(root, L"destinations");
    WXmlNode destinations = root.AppendChild(L"destinations");
    for (const auto& [guid, preset] : m_presets) {
        if (preset.id == 1) continue;
        WXmlNode e = destinations.AppendChild(L"destination");
        e.SetAttribute(L"id", IntText(preset.id));
        e.SetAttribute(L"guid", preset.guid);
        e.SetAttribute(L"hidden", preset.hidden ? L"1" : L"0");
        e.SetAttribute(L"name", preset.name);
        e.SetAttribute(L"width", IntText(preset.width));
        e.SetAttribute(L"height", IntText(preset.height));
        e.SetAttribute(L"unit", IntText(preset.unit));
        e.SetAttribute(L"colorMode", preset.colorMode == kColorModeCmyk ? L"CMYK" : L"RGB");
        e.SetAttribute(L"dpi", IntText(preset.dpi));
        e.SetAttribute(L"numberOfPages", IntText(preset.numberOfPages));
        e.SetAttribute(L"rgbProf", preset.rgbProfile);
        e.SetAttribute(L"cmykProf", preset.cmykProfile);
        e.SetAttribute(L"grayProf", preset.grayProfile);
        e.SetAttribute(L"renderingIntent", RenderingIntentText(preset.renderingIntent));
        e.SetAttribute(L"preview", PreviewText(preset.previewMode));
        e.SetAttribute(L"scale", DoubleText(preset.scale));
        // Attributes that ReadPreset did not recognise go back unchanged, so they survive a load
        // and save.
        for (const auto& [name, value] : preset.otherAttributes) e.SetAttribute(name, value);
        // The element is written without a system attribute. On the next load PreferredOf finds no
        // match for the system and reaches these paper types through its fallback.
        WXmlNode preferred = e.AppendChild(L"preferred");
        for (int type : preset.preferredPaperTypes) preferred.AppendChild(L"size").SetAttribute(L"id", IntText(type));
    }
}

// With presetsOnly the recent list and the last choice stay in the tree as they are, and lastGuid
// is ignored. Otherwise both are replaced from m_recent and lastGuid before the file is written.
bool DocDestinations::Save(bool presetsOnly, const QvoString& lastGuid, QvoString* error) {
    if (error) error->Empty();
    if (!m_loaded || m_path.IsEmpty()) return false;
    WritePresets();
    if (!presetsOnly) {
        WXmlNode root = m_document.GetRootElement();
        ReplaceChild(root, L"mrulist");
        WXmlNode list = root.AppendChild(L"mrulist");
        for (const QvoString& guid : m_recent) list.AppendChild(L"destination").SetAttribute(L"guid", guid);
        ReplaceChild(root, L"last");
        root.AppendChild(L"last").SetAttribute(L"guid", lastGuid);
    }
    return SaveDocument(error);
}

// Writes the tree as it stands, without taking over changes made to the records; Save does that
// first through WritePresets.
bool DocDestinations::SaveDocument(QvoString* error) {
    if (!m_loaded || m_path.IsEmpty()) return false;
    return m_document.SaveToFile(m_path, error);
}
