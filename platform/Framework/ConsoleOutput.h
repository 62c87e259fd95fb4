// Where the headless framework prints what a user would see: message boxes,
// property values and console errors. Standard output and standard error by
// default; tests capture both.
#pragma once

#include <functional>

#include "Strings/QvoString.h"

namespace Framework {

enum class OutputStream { Out, Error };

void PrintLine(const QvoString& line, OutputStream stream = OutputStream::Out);
// Null restores the standard streams.
void SetOutputSink(std::function<void(const QvoString&, OutputStream)> sink);

}  // namespace Framework
