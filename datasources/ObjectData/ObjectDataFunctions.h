// Functions other parts of the program call for object data and effects: a
// document's object-data fields made and their names checked, the focus put
// into the object-data docker, and the object that controls the selected
// effect.
#pragma once

#include <cstdint>

#include "DocEngine/WNodeHandle.h"
#include "Strings/QvoString.h"
#include "Win32/Types.h"

class IDrawDocComponent;

// Adds a field to the document as one undo step and answers its name key;
// 0 (nothing logged) when the document already has a field of that name or
// the step cannot be made. The three options become flags 1, 2 and 4.
std::uint16_t CreateObjectDataField(IDrawDocComponent* document, const QvoString& name, const QvoString& elementName,
                                    const QvoString& parentName, const QvoString& format, bool firstOption,
                                    bool secondOption, bool thirdOption, std::uint32_t value);
// True when no field of the document has that name key; otherwise warns that
// the name is taken and answers false.
bool ValidateObjectDataFieldName(IDrawDocComponent* document, std::uint16_t nameKey);

// The object-data docker tells its window when its dialog starts (null when
// it goes); the focus call puts the focus on its field list, control 36404.
void RecordObjectDataDockerWindow(HWND window);
// The recorded window; null when the docker has none.
HWND GetObjectDataDockerWindow();
void SetFocusToDialogItem36404();

// The object whose effect the selection edits: one selected object outside
// every effect group; of two, the one that controls the other's contour,
// extrude, shadow, bevel or plug-in effect; of three, the control of an
// extrude among them. Null otherwise.
WNodeHandle GetControllingEffectObject(IDrawDocComponent* document);
