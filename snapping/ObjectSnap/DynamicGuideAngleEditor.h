// How the dynamic-guide settings edit the application's angle list: a
// working copy sorted by angle (an unchecked entry before a checked one of
// the same angle), shown as "itemData" items with their "@index" in that
// order, the checked items, the selected item, the angle to add, and the
// add, remove, check-all, clear-all and merge commands. Every change is
// written back whole to the store. Each operation answers the comma-joined
// names of the properties it changed (empty: none).
#pragma once

#include <functional>
#include <optional>

#include "Strings/QvoString.h"
#include "Xml/WXmlDoc.h"
#include "Xml/WXmlNode.h"
#include "snapping/DynamicGuides/DynamicGuideAngles.h"

class DynamicGuideAngleEditor {
public:
    // Where the list lives; a store that answers null (no application)
    // leaves the list empty and takes no changes.
    struct Store {
        std::function<const DynamicGuideAngleList*()> read;
        std::function<void(const DynamicGuideAngleList&)> write;
    };

    // The notification of every change of the list.
    static constexpr const wchar_t* kListChanged = L"CheckedAngleList,AngleList,GuidesAnglePreviewItem,AngleListCurSel";

    explicit DynamicGuideAngleEditor(Store store);

    // "AngleListCurSel": the selected item (a null node when none).
    WXmlNode GetSelected() const;
    QvoString SetSelected(const WXmlNode& node);
    // "CheckedAngleList": the items of the checked entries.
    WXmlNode GetChecked() const;
    QvoString SetChecked(const WXmlNode& node);
    // "AngleList": every item.
    WXmlNode GetAll() const { return m_all.Clone(true); }
    // "GuideToAddAngle" and "GuideToAddAngleTracking".
    double GetAngleToAdd() const noexcept { return m_angleToAdd; }
    QvoString SetAngleToAdd(double angle);
    QvoString TrackAngleToAdd(double angle);

    QvoString OnAddAngle();
    QvoString OnRemoveAngle();
    QvoString OnSelectAllAngle() { return CheckAll(true); }
    QvoString OnUnSelectAllAngle() { return CheckAll(false); }
    QvoString OnRectifyList();

    const DynamicGuideAngleList& GetWorkingCopy() const noexcept { return m_entries; }
    // The selected entry, when an item is selected and its index is one of the list's.
    std::optional<DynamicGuideAngle> GetSelectedEntry() const;

    // Two angles closer than this are the same angle.
    static bool SameAngle(double a, double b);

private:
    void Rebuild(const std::optional<DynamicGuideAngle>& selected);
    void Refresh();
    void Synchronise();
    bool SelectByAngle(double angle);
    QvoString ChangeAngle(int index, double angle);
    bool AddAngle(double angle, bool checked, QvoString& notices);
    QvoString CheckAll(bool checked);
    // The selected item's "@index" when it names an entry.
    std::optional<size_t> SelectedIndex() const;

    Store m_store;
    WXmlDoc m_xml;
    WXmlNode m_all;
    WXmlNode m_checked;
    WXmlNode m_selected;
    DynamicGuideAngleList m_entries;
    double m_angleToAdd = 10.0;
    double m_previousAngleToAdd = 10.0;
};
