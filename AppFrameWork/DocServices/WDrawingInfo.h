// Drawing-wide services of the document subsystem.
#pragma once

class CDrawlibApp;

class WDrawingInfo {
public:
    // Closes the views (and with them the documents) of all documents,
    // asking each modified one to save first; false when one refused, in
    // which case the documents not reached yet stay open.
    static bool CloseAll(CDrawlibApp& app);
};
