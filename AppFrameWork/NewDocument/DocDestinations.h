// The new-document destinations file "DocDestinations.xml" of the user's
// configuration folder: presets, the recently used presets and the last one
// chosen. The program never creates the file; it reads and rewrites an
// existing one, and never writes over a file it could not read.
#pragma once

#include <map>
#include <vector>

#include "AppFrameWork/NewDocument/DocumentPresetRecord.h"
#include "Xml/WXmlDoc.h"

namespace DocDestinationNames {
inline const QvoString DefaultPresetGuid(L"e2107ebc-f588-46a2-4c90-68db9cbcc70b");
inline const QvoString CustomGuid(L"410454d7-30cf-38a5-49cc-73d1a692b9da");
}  // namespace DocDestinationNames

class DocDestinations {
public:
    static constexpr int kListLimit = 5;
    using PresetMap = std::map<QvoString, DocumentPresetRecord>;

    // "DocDestinations.xml" in the user's configuration folder.
    static QvoString DefaultPath();

    // Reads the file: the map gets the built-in default preset, the file's
    // presets (the first of a GUID wins; id 1 never comes from the file) and
    // the custom entry; the recently used list its GUIDs (the default
    // preset's alone when the file names none). A missing file is no error;
    // a damaged one answers false with the reason and is never saved over.
    bool Load(const QvoString& path, const DocumentPresetRecord& defaultPreset, const QvoString& customName,
              QvoString* error = nullptr);
    bool IsLoaded() const noexcept { return m_loaded; }
    const QvoString& GetPath() const noexcept { return m_path; }
    // Forgets the file (the presets stay).
    void Release();

    PresetMap& Presets() noexcept { return m_presets; }
    const PresetMap& Presets() const noexcept { return m_presets; }
    std::vector<QvoString>& RecentlyUsed() noexcept { return m_recent; }
    const std::vector<QvoString>& RecentlyUsed() const noexcept { return m_recent; }
    DocumentPresetRecord* Find(const QvoString& guid);

    // The GUID of `/content/last`; false when the file has none.
    bool GetLastGuid(QvoString& guid) const;
    void RemoveLast();

    // Rewrites the presets into the loaded file's tree.
    void WritePresets();
    // Writes presets, and unless `presetsOnly` the recently used list and
    // `lastGuid`, then saves the file. False (nothing written) when no file
    // is loaded, or the write failed (with the reason).
    bool Save(bool presetsOnly, const QvoString& lastGuid, QvoString* error = nullptr);
    // Saves the tree as it stands.
    bool SaveDocument(QvoString* error = nullptr);

    // The measurement system whose preferred lists apply ("imperial",
    // "metric", or a name the file's locales give).
    QvoString GetMeasurementSystem() const;

    // Moves `value` to the front of `list`, keeping at most `limit` entries.
    template <typename T>
    static void PushFront(std::vector<T>& list, const T& value, size_t limit = kListLimit) {
        if (limit == 0) return;
        std::erase(list, value);
        list.insert(list.begin(), value);
        while (list.size() > limit) list.pop_back();
    }

    // The texts of the file for preview, colour mode and rendering intent.
    static int ParsePreview(const QvoString& text);
    static QvoString PreviewText(int mode);
    static QvoString RenderingIntentText(int intent);

private:
    DocumentPresetRecord ReadPreset(const WXmlNode& element, const QvoString& system) const;

    WXmlDoc m_document;
    bool m_loaded = false;
    QvoString m_path;
    PresetMap m_presets;
    std::vector<QvoString> m_recent;
};
