// What an add-on component offers the find wizard and the object matcher:
// criteria of its own object kinds, each named, each with a data block the
// component edits and reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Strings/QvoString.h"
#include "Win32/Guid.h"

class IFindCriteriaComponent {
public:
    virtual ~IFindCriteriaComponent() = default;
    virtual GUID GetComponentId() const = 0;
    // Edits one criterion's data block; false when the user cancelled.
    virtual bool EditCriterion(std::string& result, void* owner, std::uint32_t criterion,
                               const std::string& current) = 0;
    // One name per criterion, in criterion order.
    virtual std::vector<QvoString> GetCriteriaNames() const = 0;
};
