// The name-and-style criteria of the find-objects page: search by object
// name (with or without regard to case) or by style name, over the search
// record's names and styles.
#pragma once

#include "Binding/DataSourceImpl.h"

class NamesOrStylesDS : public DataSource<NamesOrStylesDS> {
public:
    NamesOrStylesDS();

    // Points the source at the search record (made when needed) and
    // announces every property.
    void BindCriteria();

    int GetFindByName();
    void SetFindByName(const int& on);
    int GetMatchCase();
    void SetMatchCase(const int& on);
    QvoString GetObjectName();
    void SetObjectName(const QvoString& name);
    int GetFindByStyle();
    void SetFindByStyle(const int& on);
    QvoString GetStyleName();
    void SetStyleName(const QvoString& name);

private:
    void BuildTable();
    // After the name or style switch changed: the find-objects page's
    // query-ready flag follows them.
    void SwitchesChanged();
};
