// What the replace page asks of the data source of each replace mode.
#pragma once

class IReplaceObjectsDS {
public:
    virtual ~IReplaceObjectsDS() = default;
    // The next ApplyCriteria reports a change (the mode became current).
    virtual void MarkModified() = 0;
    // Takes the mode's criteria out of the search and replace records.
    virtual void ClearCriteria() = 0;
    // Writes the mode's settings into the records (their off form when not
    // `active`); true when the search is to start afresh.
    virtual bool ApplyCriteria(bool active) = 0;
};
