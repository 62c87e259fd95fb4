// The units combo box and the nudge and duplicate-offset boxes of the
// property bars, for the document of the data context: the units choice
// sets that document's rulers, the offsets are its nudge settings, changed
// as one step each. Without a document the duplicate offsets are those of
// the defaults of new documents and every put does nothing.
#pragma once

#include "Binding/DataSourceImpl.h"
#include "Framework/Events/AppEventListener.h"
#include "Xml/WXmlDoc.h"
#include "Xml/WXmlNode.h"

class WQZDoc;
struct NudgeSettings;

class AppOrDocDataSource : public DataSource<AppOrDocDataSource>, public AppEventListener {
public:
    AppOrDocDataSource();
    void InitEventMap() override;

    // Items: guid the unit id in decimal, text its short name.
    WXmlNode GetUnitsComboBoxItems();
    WXmlNode GetUnitsComboCurrentItem();
    void SetUnitsComboCurrentItem(const WXmlNode& item);
    // Internal units; a put is rounded half away from zero after it is
    // clamped to the published bounds (OffsetLimits.h); not a number does nothing.
    double GetNudgeOffset();
    void SetNudgeOffset(const double& value);
    double GetDuplicateOffsetX();
    void SetDuplicateOffsetX(const double& value);
    double GetDuplicateOffsetY();
    void SetDuplicateOffsetY(const double& value);

private:
    WQZDoc* Document() const;
    void BuildUnitsList();
    void OnSelectionChange() {}
    void OnViewOrUnitsChanged();
    void OnUnitsChanged(unsigned, unsigned, double) { OnViewOrUnitsChanged(); }
    void OnDocumentOpenedOrClosed();
    // Writes one field of the document's nudge settings; false when the
    // value was refused or the same.
    bool ChangeSetting(int NudgeSettings::*field, double value, double low, double high);

    WXmlDoc m_items;
    WXmlNode m_units;
    WXmlNode m_current;
};
