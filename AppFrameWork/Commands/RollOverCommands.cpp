#include "AppFrameWork/Commands/RollOverCommands.h"

#include "AppFrameWork/DocCommands/DocumentRollOvers.h"

void CDrawRolloverCommands::StartEdit(CDrawlibDoc* document) {
    if (document) DocumentRollOvers::StartEdit(*document);
}

void CDrawRolloverCommands::FinishEdit(CDrawlibDoc* document) {
    if (document) DocumentRollOvers::FinishEdit(*document);
}
