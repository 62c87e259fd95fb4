// The data source of the step-and-repeat docker: the number of copies and,
// per axis, a mode, a distance and a direction, kept in the "StepRepeat"
// preferences when applied; "Apply" makes the copies of the active
// document's selection as one step.
#pragma once

#include "Binding/DataSourceImpl.h"
#include "Math/Units.h"
#include "DocEngine/StepRepeat.h"
#include "DocEngine/TransactionRecords.h"
#include "Framework/Events/AppEventListener.h"
#include "datasources/ListItems.h"

class WStepRepeatDataSource : public DataSource<WStepRepeatDataSource>, public AppEventListener {
public:
    WStepRepeatDataSource();

    // The distance of a first run: 5 mm on a metric system, else 0.25 inch.
    static int DefaultDistance();
    // What "Apply" hands the engine: an axis without offset sends 0.
    StepRepeatValues ValuesToSend() const;

    void InitEventMap() override;
    void Apply();
    bool IsApplyEnabled() const;
    void OnDocUnitChange(unsigned previous, unsigned unit, double scale);
    void NotifyApplyEnabled();

private:
    void BuildTable();
    double GetNumCopies() { return m_copies; }
    void SetNumCopies(const double& value);
    double GetDistanceX() { return m_distanceX; }
    void SetDistanceX(const double& value);
    double GetDistanceY() { return m_distanceY; }
    void SetDistanceY(const double& value);
    WCmnUI_ListItem GetModeX() { return ItemWithData(m_modeItems, m_modeX); }
    void SetModeX(const WCmnUI_ListItem& item);
    WCmnUI_ListItem GetModeY() { return ItemWithData(m_modeItems, m_modeY); }
    void SetModeY(const WCmnUI_ListItem& item);
    WCmnUI_ListItem GetDirectionX() { return ItemWithData(m_directionXItems, m_directionX); }
    void SetDirectionX(const WCmnUI_ListItem& item);
    WCmnUI_ListItem GetDirectionY() { return ItemWithData(m_directionYItems, m_directionY); }
    void SetDirectionY(const WCmnUI_ListItem& item);
    int GetApplyEnabled() { return IsApplyEnabled() ? 1 : 0; }
    int GetDistanceXEnabled() { return m_modeX != TransactionStepRepeat::kNoOffset ? 1 : 0; }
    int GetDistanceYEnabled() { return m_modeY != TransactionStepRepeat::kNoOffset ? 1 : 0; }
    int GetDirectionXEnabled() { return m_modeX == TransactionStepRepeat::kSpacing ? 1 : 0; }
    int GetDirectionYEnabled() { return m_modeY == TransactionStepRepeat::kSpacing ? 1 : 0; }
    // The bounds the bound controls show, which the setters also keep.
    double GetDistanceMin() { return -TransactionStepRepeat::kMaxDistance; }
    double GetDistanceMax() { return TransactionStepRepeat::kMaxDistance; }
    double GetDistanceIncrement() { return kInternalUnitsPerInch / 100; }
    WCmnUI_List GetModeItems() { return m_modeItems; }
    WCmnUI_List GetDirectionXItems() { return m_directionXItems; }
    WCmnUI_List GetDirectionYItems() { return m_directionYItems; }

    int m_copies = 2;
    int m_modeX = TransactionStepRepeat::kOffset;
    int m_distanceX = 0;
    int m_directionX = TransactionStepRepeat::kRight;
    int m_modeY = TransactionStepRepeat::kOffset;
    int m_distanceY = 0;
    int m_directionY = TransactionStepRepeat::kBelow;
    WCmnUI_List m_modeItems, m_directionXItems, m_directionYItems;
};
