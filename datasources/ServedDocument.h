// The document a data source serves: the one of its data context, or the
// active document when it has no context of its own.
#pragma once

class DataSourceImpl;
class WQZDoc;

WQZDoc* ServedDocument(const DataSourceImpl& source);
