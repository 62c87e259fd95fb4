// Which text formatter lays out a document's text: a number kept on the
// document (its root). Documents without one use the current formatter;
// older files carry the number of the formatter they were made with.
#pragma once

#include "DocEngine/DrawModel.h"

inline constexpr int kCurrentTextFormatterId = 1800;
inline constexpr const wchar_t* kTextFormatterProperty = L"textFormatter";

int GetDocumentFormatterId(const CDrawModel& model);
// Inside the model's open change set; false when it already has that number.
bool SetDocumentFormatterId(CDrawModel& model, int id);
