// Which clipboard formats a paste can take, and in which order.
#pragma once

#include <memory>
#include <vector>

#include "Clipboard/QvoClip.h"

// The formats a paste by format understands, first preferred.
const std::vector<UINT>& PasteFormatPriority();

// The data of the holder, or the clipboard's when the holder has none.
std::shared_ptr<const QvoClip::DataObject> PasteDataOf(const QvoClip::DataPtr& holder);
// The holder itself, or one over the clipboard's data when it has none.
QvoClip::DataPtr PasteHolderOf(const QvoClip::DataPtr& holder);

// The first format of the priority list that the data offers; 0 for none.
UINT BuildPasteFormatList(const QvoClip::DataPtr& holder);
// True when the data carries this program's own drawing data.
bool CanPasteFromDataObject(const QvoClip::DataPtr& holder);
bool IsBrimselClipboardFormatAvailable(const QvoClip::DataPtr& holder);
bool IsVintrelClipboardFormatAvailable(const QvoClip::DataPtr& holder);
// True when the data's application descriptor holds this process's id.
bool IsDataFromThisProcess(const QvoClip::DataPtr& holder);
// The application descriptor of data put by this process.
QvoClip::Bytes MakeAppDescriptorOfThisProcess();
