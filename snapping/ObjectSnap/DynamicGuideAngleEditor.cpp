/*
 * Edits a list of guide angles in memory and mirrors it as XML items for the settings page. A
 * command changes m_entries, Synchronise writes the whole list to the store, and Refresh reads it
 * back, sorts it and builds the items anew, so the two calls belong in that order. The selection
 * is a detached copy of an item. It leads back to an entry only through its index, which goes
 * stale once entries move, so a rebuild finds the selected entry again by angle and check state.
 */
#include "snapping/ObjectSnap/DynamicGuideAngleEditor.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "ResourceLib/Resources.h"
#include "snapping/Guidelines/GuidelineSource.h"

namespace {

// The degree sign that follows an angle.
constexpr const wchar_t* kDegreeText = L"945807d6-342a-4b26-9111-53bcbddab57f";

const QvoString& DegreeText() {
    static const QvoString text = Framework::Resources::GetString(kDegreeText);
    return text;
}

}  // namespace

// The tolerance is absolute, about 2.2e-16. From 2 degrees upwards neighbouring doubles lie
// further apart than that, so there only identical values match.
bool DynamicGuideAngleEditor::SameAngle(double a, double b) { return std::fabs(a - b) <= DBL_EPSILON; }

DynamicGuideAngleEditor::DynamicGuideAngleEditor(Store store) : m_store(std::move(store)) {
    m_xml.LoadFromText(L"<ObjectSnapDS/>");
    // Both containers must exist before the first Refresh, which appends the items to them.
    m_all = m_xml.GetRootElement().AppendChild(L"container");
    m_checked = m_xml.GetRootElement().AppendChild(L"container");
    Refresh();
}

std::optional<size_t> DynamicGuideAngleEditor::SelectedIndex() const {
    if (!m_selected) return std::nullopt;
    const int index = GuidelineItemIndex(m_selected);
    if (index < 0 || size_t(index) >= m_entries.size()) return std::nullopt;
    return size_t(index);
}

std::optional<DynamicGuideAngle> DynamicGuideAngleEditor::GetSelectedEntry() const {
    const std::optional<size_t> index = SelectedIndex();
    if (!index) return std::nullopt;
    return m_entries[*index];
}

// Reloads the entries and selects the item whose angle and check state both equal the given ones;
// of several, the last wins. When nothing matches, the former selection stays; only an empty
// argument clears it.
void DynamicGuideAngleEditor::Rebuild(const std::optional<DynamicGuideAngle>& selected) {
    for (WXmlNode container : {m_all, m_checked})
        for (const WXmlNode& child : container.GetChildren()) container.RemoveChild(child);
    m_entries.clear();
    if (const DynamicGuideAngleList* list = m_store.read ? m_store.read() : nullptr) {
        m_entries = *list;
        // Sorting comes before the items are made, because each item's index is its position in
        // the sorted list.
        std::stable_sort(m_entries.begin(), m_entries.end());
    }
    for (size_t i = 0; i < m_entries.size(); ++i) {
        WXmlNode item = m_all.AppendChild(L"itemData");
        item.SetAttribute(L"type", L"statusText");
        item.SetAttribute(L"text", QvoString::Format(L"%G %s", m_entries[i].first, DegreeText().c_str()));
        item.SetAttribute(L"index", QvoString::Format(L"%zu", i));
        // The copy keeps its index in the full list: with 10 unchecked and 45 checked, the only
        // checked item has index 1.
        if (m_entries[i].second) m_checked.AppendCopy(item);
        if (selected && SameAngle(m_entries[i].first, selected->first) && m_entries[i].second == selected->second)
            m_selected = item.Clone(true);
    }
    if (!selected) m_selected = WXmlNode();
}

void DynamicGuideAngleEditor::Refresh() {
    if (!m_selected) return Rebuild(std::nullopt);
    const std::optional<size_t> index = SelectedIndex();
    // The entry is looked up before Rebuild replaces the list, and passed as a copy because
    // Rebuild clears m_entries. A selection that names no entry falls back to an unchecked 0.
    Rebuild(index ? m_entries[*index] : DynamicGuideAngle{0, false});
}

// Without a list in the store nothing is written, and the next Refresh empties the working copy
// again.
void DynamicGuideAngleEditor::Synchronise() {
    if (m_store.read && m_store.read() && m_store.write) m_store.write(m_entries);
}

bool DynamicGuideAngleEditor::SelectByAngle(double angle) {
    std::optional<size_t> chosen;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (!SameAngle(m_entries[i].first, angle)) continue;
        if (m_entries[i].second) {
            chosen = i;
            break;
        }
        chosen = i;  // the last unchecked one, unless a checked one follows
    }
    if (!chosen) return false;
    // Only checked items are searched, so an angle present just as unchecked returns false and
    // leaves the selection alone. The items must already match m_entries, hence a Refresh first.
    for (const WXmlNode& item : m_checked.GetChildren()) {
        if (GuidelineItemIndex(item) != int(*chosen)) continue;
        m_selected = item.Clone(true);
        return true;
    }
    return false;
}

QvoString DynamicGuideAngleEditor::ChangeAngle(int index, double angle) {
    if (index < 0 || size_t(index) >= m_entries.size() || SameAngle(m_entries[index].first, angle)) return {};
    m_entries[index].first = angle;
    Synchronise();
    // The selection follows the edited entry through the sort. With 10, 45, 90 and the first
    // selected, changing it to 60 gives 45, 60, 90 with index 1 selected.
    Refresh();
    return kListChanged;
}

WXmlNode DynamicGuideAngleEditor::GetSelected() const { return m_selected ? m_selected.Clone(true) : WXmlNode(); }

QvoString DynamicGuideAngleEditor::SetSelected(const WXmlNode& node) {
    const bool differs = !m_selected || m_selected.ToString() != node.ToString();
    if (node && differs) {
        m_selected = node.Clone(true);
        // An item that names no entry is selected, but leaves the angle to add alone.
        if (const std::optional<size_t> index = SelectedIndex()) {
            m_angleToAdd = m_entries[*index].first;
            return L"GuideToAddAngle,GuidesAnglePreviewItem,AngleListCurSel";
        }
        return L"GuidesAnglePreviewItem,AngleListCurSel";
    }
    m_selected = node;
    return L"GuidesAnglePreviewItem,AngleListCurSel";
}

WXmlNode DynamicGuideAngleEditor::GetChecked() const { return m_checked ? m_checked.Clone(true) : WXmlNode(); }

QvoString DynamicGuideAngleEditor::SetChecked(const WXmlNode& node) {
    m_checked = node ? node.Clone(true) : node;
    // Checks are cleared first, then set from the indices in the given items; a null node
    // therefore unchecks everything. No rebuild follows, so the order those indices refer to stays
    // put.
    for (DynamicGuideAngle& entry : m_entries) entry.second = false;
    if (node)
        for (const WXmlNode& item : node.SelectNodes(L"descendant-or-self::itemData")) {
            const int index = GuidelineItemIndex(item);
            if (index >= 0 && size_t(index) < m_entries.size()) m_entries[index].second = true;
        }
    Synchronise();
    return L"GuidesAnglePreviewItem";
}

QvoString DynamicGuideAngleEditor::SetAngleToAdd(double angle) {
    QvoString notices;
    if (m_selected) {
        // Saved before the edit overwrites it: AddAngle needs this value to bring the earlier
        // angle back.
        m_previousAngleToAdd = m_angleToAdd;
        notices = ChangeAngle(GuidelineItemIndex(m_selected), angle);
        m_angleToAdd = angle;
    } else {
        m_angleToAdd = m_previousAngleToAdd = angle;
    }
    return notices;
}

QvoString DynamicGuideAngleEditor::TrackAngleToAdd(double angle) {
    QvoString notices;
    if (m_selected) notices = ChangeAngle(GuidelineItemIndex(m_selected), angle);
    // Both values move together, so tracking leaves no earlier angle for AddAngle to restore.
    m_angleToAdd = m_previousAngleToAdd = angle;
    return notices;
}

bool DynamicGuideAngleEditor::AddAngle(double angle, bool checked, QvoString& notices) {
    const auto exact = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](const DynamicGuideAngle& e) { return e.first == angle; });
    if (exact == m_entries.end()) {
        m_entries.emplace_back(angle, checked);
        Synchronise();
        Refresh();
        notices = kListChanged;
        return true;
    }
    // The angle is there already: it was most likely edited in place, so the
    // angle it had before comes back and the edited one is checked.
    if (SameAngle(m_previousAngleToAdd, angle)) return false;
    // With 45 selected and edited to 60, adding 60 finds it present and adds 45 again, giving
    // both. The nested call goes no deeper, since its angle equals the previous one.
    const bool added = AddAngle(m_previousAngleToAdd, exact->second, notices);
    if (!added) return false;
    // The nested call has changed and reloaded the list, so the earlier iterator no longer holds
    // and the entry is searched again.
    const auto same = std::find_if(m_entries.begin(), m_entries.end(),
                                   [&](const DynamicGuideAngle& e) { return SameAngle(e.first, angle); });
    if (same != m_entries.end()) same->second = true;
    Synchronise();
    Refresh();
    SelectByAngle(angle);
    notices = kListChanged;
    return added;
}

QvoString DynamicGuideAngleEditor::OnAddAngle() {
    QvoString notices;
    AddAngle(m_angleToAdd, true, notices);
    return notices;
}

QvoString DynamicGuideAngleEditor::OnRemoveAngle() {
    const std::optional<size_t> index = SelectedIndex();
    if (!index) return {};
    const double angle = m_entries[*index].first;
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](const DynamicGuideAngle& e) { return e.first == angle; });
    m_entries.erase(found);
    Synchronise();
    // Cleared before Refresh, as the old index would now name the entry that moved into the gap.
    m_selected = WXmlNode();
    Refresh();
    return kListChanged;
}

QvoString DynamicGuideAngleEditor::CheckAll(bool checked) {
    for (DynamicGuideAngle& entry : m_entries) entry.second = checked;
    Synchronise();
    Refresh();
    return kListChanged;
}

// Merges runs of equal angles in place, which relies on the sorted order; a merged entry is
// checked if one of its parts was. For example, 30 unchecked, 30 checked, 45 unchecked becomes 30
// checked, 45 unchecked.
QvoString DynamicGuideAngleEditor::OnRectifyList() {
    if (m_entries.empty()) return {};
    // Taken as a copy, since the merge overwrites entries and shifts indices.
    const std::optional<DynamicGuideAngle> remembered = GetSelectedEntry();
    bool survived = false;
    bool survivorChecked = false;
    size_t write = 0;
    const auto noteSurvivor = [&] {
        if (!remembered || !SameAngle(m_entries[write].first, remembered->first)) return;
        survived = true;
        // The merged entry may be checked where the selected one was not, so the later lookup uses
        // the merged state.
        survivorChecked = remembered->second || m_entries[write].second;
    };
    // Only a step of the walk notes the selection: a list of one keeps none.
    for (size_t read = 1; read < m_entries.size(); ++read) {
        if (!SameAngle(m_entries[read].first, m_entries[write].first)) m_entries[++write] = m_entries[read];
        else m_entries[write].second = m_entries[write].second || m_entries[read].second;
        noteSurvivor();
    }
    m_entries.resize(write + 1);
    Synchronise();
    m_selected = WXmlNode();
    std::optional<DynamicGuideAngle> keep;
    if (survived)
        for (const DynamicGuideAngle& entry : m_entries)
            if (SameAngle(entry.first, remembered->first) && entry.second == survivorChecked) {
                keep = entry;
                break;
            }
    Rebuild(keep);
    return kListChanged;
}
