#include "datasources/UndoHistory/UndoHistorySource.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"

namespace {

DataSourceFactory<WUndoRedoDS> s_wUndoRedoDSFactory(DataContextNames::SdiDoc);

}  // namespace
