// The data source of object snapping.
// Its table is filled as its subsystem is built.
#pragma once

#include "Binding/DataSourceImpl.h"

class ObjectSnapDS : public DataSource<ObjectSnapDS> {
public:
    ObjectSnapDS();
    // Brings the docker's section (its GUID text) into view: the docker's
    // "ScrollTo" property names it and is announced.
    void ScrollTo(const QvoString& section);
    // The section brought into view last; empty before any.
    const QvoString& GetScrolledSection() const noexcept { return m_section; }
    QvoString GetScrollTo() { return m_section; }

private:
    QvoString m_section;
};
