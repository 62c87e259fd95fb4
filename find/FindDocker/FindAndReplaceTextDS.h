// The find-and-replace text page's switch between finding ("FindText") and
// replacing ("ReplaceText"). The text search itself belongs to the text
// dialog's source, which is told whether replacing is enabled at each change.
#pragma once

#include "Binding/DataSourceImpl.h"

class FindAndReplaceTextDS : public DataSource<FindAndReplaceTextDS> {
public:
    FindAndReplaceTextDS();

    QvoString GetSelectedType() { return m_selectedType; }
    void SetSelectedType(const QvoString& type);

private:
    void BuildTable();

    QvoString m_selectedType = L"FindText";
};
