// Merging a document's pages with its merge data: the pages are repeated
// once per checked record and each copy's merge fields take that record's
// values.
#pragma once

#include "AppFunctionalCore/PrintMerge/PrintMergeData.h"

class CDrawModel;

enum class PromoteResult { Promoted, NothingToMerge, TooManyPages, Failed };

// Works inside the target's open change set. The page copies stay within
// the most pages a document holds: more records than fit are refused
// before anything changes.
PromoteResult PromoteFields(const DocumentPrintMerge& merge, CDrawModel& target);
