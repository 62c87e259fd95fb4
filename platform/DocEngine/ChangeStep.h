// A change made as one undo step of `kind`: logged when `change` answers
// true, cancelled (everything it did given back) when it answers false.
#pragma once

#include <functional>

#include "Strings/QvoString.h"

class CDrawlibDoc;
class CDrawModel;

bool LogChangeInOneStep(CDrawlibDoc& document, int kind, const std::function<bool(CDrawModel&)>& change,
                        const QvoString& name = QvoString());
