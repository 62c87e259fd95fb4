// The list of drawing profiles the user picks from: the preset files of the
// "DrawingProfile" category and, when the active document's profile matches
// none of them, that profile itself (key 0). Choosing an entry installs it
// on the active document.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Binding/DataSourceImpl.h"
#include "Framework/Events/AppEventListener.h"
#include "services/Presets/PresetFile.h"
#include "Xml/WXmlDoc.h"

class WQZDoc;

class WDrawingProfileDS : public AppEventListener, public DataSource<WDrawingProfileDS> {
public:
    WDrawingProfileDS();
    ~WDrawingProfileDS() override;

    // The smallest key whose entry equals the active document's profile
    // (angles, scales and name); -1 without document or profile, or when
    // none equals it.
    int GetCurrentPresetIndex() const;
    // The entry of the key, or null; owned by this data source.
    CDrawingProfilePresetInfo* GetEntry(int key) const;

    // "DrawingProfileComboBoxItems": the items, built first when missing.
    WXmlNode GetComboBoxItems();
    // "DrawingProfileComboCurrentItem".
    WXmlNode GetCurrentItem();
    void SetCurrentItem(const WXmlNode& item);

    // The preset files the last build could not list, with the reason.
    struct SkippedFile {
        QvoString path;
        std::string reason;
    };
    const std::vector<SkippedFile>& GetSkippedFiles() const noexcept { return m_skipped; }

    void InitEventMap() override;

private:
    void BuildTable();
    void ResetItems();
    bool BuildList();
    void ReadPresetFile(const QvoString& path);
    WXmlNode Items() const { return m_doc.GetRootElement(); }
    WXmlNode FindItem(int key) const;
    void OnProfileChange();

    WXmlDoc m_doc;
    bool m_built = false;
    WXmlNode m_currentItem;
    std::map<int, std::unique_ptr<CDrawingProfilePresetInfo>> m_profiles;
    int m_nextKey = 1;
    std::vector<SkippedFile> m_skipped;
};

// The active document's profile as a preset entry (name, angles, scales and
// display text); null without a document or profile.
std::unique_ptr<CDrawingProfilePresetInfo> MakeDocumentProfileEntry(const WQZDoc* document);
