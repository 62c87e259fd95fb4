// Cloud file names and local file names: the characters that file names on
// Windows may not hold travel as percent codes.
#pragma once

#include <map>

#include "Strings/QvoString.h"

namespace CloudFileNames {

// One-character string -> its percent code, iterated in key order.
const std::map<QvoString, QvoString>& EscapeTable();

// "%" becomes "%25" first, then each table character its code.
QvoString Escape(const QvoString& name);
// Each code becomes its character, then "%25" becomes "%".
QvoString Unescape(const QvoString& name);

}  // namespace CloudFileNames
