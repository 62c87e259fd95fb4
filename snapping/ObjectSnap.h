// Snapping to objects.
#pragma once

#include "Framework/Events/AppShutdownNotifier.h"

class CDrawlibDoc;

class CObjectSnap {
public:
    // The alignment-guide margins of the document (its own preferences; the
    // defaults of new documents without one) in internal units, of the
    // metric pair on a metric measurement system, else of the inch pair.
    static long GetAlignmentGuideMarginX(CDrawlibDoc* document);
    static long GetAlignmentGuideMarginY(CDrawlibDoc* document);

    // Listens for the application's shutdown; created once, from load time, by Instance().
    class NotifyShutdown : public AppShutdownNotifier<NotifyShutdown> {
    public:
        void OnAppShuttingDown();

    private:
        friend AppShutdownNotifier;
        NotifyShutdown() = default;
    };
};
