// The print-merge data sources.
#pragma once

#include <cstdint>

#include "Binding/DataSourceImpl.h"

class WDataMergeDS : public DataSource<WDataMergeDS> {
public:
    // No document holds print-merge fields until print merge is built.
    virtual bool HasMergeFields() const { return false; }
    // Prepares and starts the print with merge fields.
    virtual void PreparePrint() {}
};

// The print-merge question before a print: 0 print without merge, 1 with
// merge, any other value prints nothing.
class WDataMergeQueryOnPrintDlgDS : public DataSource<WDataMergeQueryOnPrintDlgDS> {
public:
    uint32_t GetAnswer() const noexcept { return m_answer; }
    void SetAnswer(uint32_t answer) noexcept { m_answer = answer; }

private:
    uint32_t m_answer = 0;
};
