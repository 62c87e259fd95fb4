// The object-data commands the docker window and the docker's data source
// share: open the spreadsheet, copy data from a picked object, clear one
// field or all data of the selection (each after the user confirms).
#pragma once

#include <cstdint>

namespace ObjectDataCommands {

void OpenSpreadsheet();
void CopyDataFrom();
// True when the user confirmed and the step was logged.
bool ClearField(std::uint16_t key);
bool ClearAll();

}  // namespace ObjectDataCommands
