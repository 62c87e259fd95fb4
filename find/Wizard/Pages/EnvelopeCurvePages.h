// The envelope and curve criteria pages: an envelope of one mode; a curve
// with more, fewer or exactly a number of nodes.
#pragma once

#include "Xml/WXmlDoc.h"
#include "find/Wizard/CriteriaPage.h"

class EnvelopePageDS : public DirectPageDS<EnvelopePageDS> {
public:
    EnvelopePageDS();
    std::uint32_t* State();
    void UpdateState() override;

    int GetEnvelopeType();
    void SetEnvelopeType(const int& value);
    WXmlNode GetSelectedEnvelopeType();
    void SetSelectedEnvelopeType(const WXmlNode& item);
    WXmlNode GetEnvelopeTypeItems() { return m_modes.Clone(true); }
    void OnReset();

private:
    void BuildTable();
    WXmlDoc m_document;
    WXmlNode m_modes;
};

class WCurvePageDS : public DirectPageDS<WCurvePageDS> {
public:
    WCurvePageDS();
    std::uint32_t* State();
    void UpdateState() override;

    int GetNumberOfNodesChecked();
    void SetNumberOfNodesChecked(const int& value);
    double GetNumberOfNodes();
    // Truncated toward zero; a negative count wraps, as the record keeps it.
    void SetNumberOfNodes(const double& value);
    WXmlNode GetMatchComboItems() { return m_comparisons; }
    WXmlNode GetMatchComboCurrentItem();
    void SetMatchComboCurrentItem(const WXmlNode& item);
    void OnReset();

private:
    void BuildTable();
    WXmlDoc m_document;
    WXmlNode m_comparisons;
};
