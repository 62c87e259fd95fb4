// The page setup of the object data manager's printed sheet: grid lines,
// the two header options and the two margins (internal units, each shown
// in a unit of its own). The settings are application preferences.
#pragma once

#include "Binding/DataSourceImpl.h"
#include "datasources/PropertyValueTypes.h"

class WQZDoc;

class WUserDataPageSetupDS : public DataSource<WUserDataPageSetupDS> {
public:
    static constexpr double kMarginMax = 2032000.0;  // 8 inches

    WUserDataPageSetupDS();
    // Loads the preferences; Save writes them back.
    void Load();
    void Save() const;
    bool IsAccepted() const noexcept { return m_accepted; }

    int GetPrintGridLines() { return m_gridLines; }
    void SetPrintGridLines(const int& on) { m_gridLines = on != 0; }
    int GetPrintColumnHeaders() { return m_columnHeaders; }
    void SetPrintColumnHeaders(const int& on) { m_columnHeaders = on != 0; }
    int GetPrintRowHeaders() { return m_rowHeaders; }
    void SetPrintRowHeaders(const int& on) { m_rowHeaders = on != 0; }
    // A margin outside 0 .. kMarginMax, or not a number, is kept within them.
    double GetLeftMargin() { return m_left; }
    void SetLeftMargin(const double& value);
    double GetTopMargin() { return m_top; }
    void SetTopMargin(const double& value);
    double GetMarginMin() { return 0.0; }
    double GetMarginMax() { return kMarginMax; }
    WCmnUI_ListItem GetLeftUnit() { return ItemOf(m_leftUnit); }
    void SetLeftUnit(const WCmnUI_ListItem& item);
    WCmnUI_ListItem GetTopUnit() { return ItemOf(m_topUnit); }
    void SetTopUnit(const WCmnUI_ListItem& item);
    WCmnUI_List GetUnits() { return m_units; }
    void OnOK() { m_accepted = true; }
    void OnHelp();

private:
    WCmnUI_ListItem ItemOf(int unit) const;
    static double Margin(double value);

    bool m_accepted = false;
    int m_gridLines = 0, m_columnHeaders = 0, m_rowHeaders = 0;
    int m_leftUnit = 0, m_topUnit = 0;
    double m_left = 0, m_top = 0;
    WCmnUI_List m_units;
};

// The page setup dialog for the document's sheet; true when confirmed (the
// preferences then hold what was chosen).
bool RunUserDataPageSetup(WQZDoc* document);
