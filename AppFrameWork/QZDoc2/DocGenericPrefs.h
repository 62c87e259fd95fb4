// A document's own document preferences (alignment-guide margins and the
// like): a store made, on first use, of every registered document
// preference with the value the defaults of new documents hold then.
#pragma once

#include "Preferences/GenericPrefs.h"

class CDrawlibDoc;

// The document's store; without a document (or for a document of another
// kind) the defaults' store of the document preference manager.
QvoPref::GenericPrefs& DocumentPrefStore(CDrawlibDoc* document);
// Registers every document preference in `store` with its default's value.
void FillDocumentPrefStore(QvoPref::GenericPrefs& store);
