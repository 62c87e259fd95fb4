// What a frame needs to make its view: the view's maker and its document.
#pragma once

#include <functional>

class CWnd;
class CDocument;

struct CCreateContext {
    // Makes the view object (the frame creates its window); null when it cannot.
    std::function<CWnd*()> m_newView;
    CDocument* m_pCurrentDoc = nullptr;
};
