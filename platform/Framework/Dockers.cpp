#include "Framework/Dockers.h"

#include <algorithm>
#include <map>

#include "Framework/ConsolePointer.h"
#include "Framework/ConsoleVerbs.h"
#include "Framework/IAppFramework.h"
#include "Win32/Gdi.h"
#include "Win32/Messages.h"
#include "Win32/Paint.h"
#include "Win32/Windows.h"

namespace Framework {

namespace {

const wchar_t* const kDockerClass = L"QZDockerWnd";
constexpr int kDockerWidth = 240;
constexpr int kCaptionHeight = 20;

struct Docker {
    QvoString caption;
    DockerHandler handler;
    DockerPainter painter;
    HWND window = nullptr;
};

struct DockerState {
    std::map<QvoString, Docker> dockers;  // by normalised GUID
    std::vector<QvoString> shown;         // in the order shown, last on top
};

DockerState& State() {
    static DockerState* state = new DockerState();  // used until the process ends
    return *state;
}

QvoString Key(const QvoString& guid) {
    QvoString key = guid.Trimmed().ToLower();
    if (key.StartsWith(L"{") && key.EndsWith(L"}")) key = key.Mid(1, key.length() - 2);
    return key;
}

Docker* DockerOfWindow(HWND hwnd) {
    for (auto& [key, docker] : State().dockers)
        if (docker.window == hwnd) return &docker;
    return nullptr;
}

void Paint(HWND hwnd) {
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(hwnd, &paint);
    if (dc) {
        RECT client{};
        ::GetClientRect(hwnd, &client);
        HBRUSH panel = ::CreateSolidBrush(RGB(240, 240, 240)), bar = ::CreateSolidBrush(RGB(64, 96, 160));
        ::FillRect(dc, &client, panel);
        RECT caption{client.left, client.top, client.right, client.top + kCaptionHeight};
        ::FillRect(dc, &caption, bar);
        ::DeleteObject(panel);
        ::DeleteObject(bar);
        if (const Docker* docker = DockerOfWindow(hwnd)) {
            ::SetBkMode(dc, TRANSPARENT);
            ::SetTextColor(dc, RGB(255, 255, 255));
            ::TextOutW(dc, 6, 3, docker->caption.c_str(), int(docker->caption.length()));
            if (docker->painter) docker->painter(dc, GetDockerPanel(hwnd));
        }
    }
    ::EndPaint(hwnd, &paint);
}

LRESULT DockerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        Paint(hwnd);
        return 0;
    }
    if (message == WM_ERASEBKGND) return 1;
    if (Docker* docker = DockerOfWindow(hwnd); docker && docker->handler && message != WM_DESTROY &&
                                               message != WM_NCDESTROY) {
        docker->handler(message, wParam, lParam);
        return 0;
    }
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

// Shown dockers stand side by side along the main window's right edge, the
// first shown outermost; the other children (the view frames, a bar at the
// foot) keep their rows and take the rest of the width.
void LayOut(HWND frame) {
    RECT client{};
    ::GetClientRect(frame, &client);
    const int width = int(client.right - client.left), height = int(client.bottom - client.top);
    std::vector<HWND> dockers;
    for (const QvoString& key : State().shown)
        if (HWND window = State().dockers[key].window) dockers.push_back(window);
    const int left = std::max(0, width - kDockerWidth * int(dockers.size()));
    for (size_t i = 0; i < dockers.size(); ++i)
        ::MoveWindow(dockers[i], width - kDockerWidth * int(i + 1), 0, kDockerWidth, height, TRUE);
    for (HWND child = ::GetWindow(frame, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (IsDockerWindow(child)) continue;
        RECT box{};
        ::GetWindowRect(child, &box);
        POINT corners[2] = {{box.left, box.top}, {box.right, box.bottom}};
        ::MapWindowPoints(nullptr, frame, corners, 2);
        ::MoveWindow(child, 0, corners[0].y, left, corners[1].y - corners[0].y, TRUE);
    }
}

bool EnsureClass() {
    WNDCLASSW wc;
    if (::GetClassInfoW(nullptr, kDockerClass, &wc)) return true;
    wc = WNDCLASSW{};
    wc.lpfnWndProc = &DockerProc;
    wc.lpszClassName = kDockerClass;
    return ::RegisterClassW(&wc) != 0;
}

// "docker show|hide <item-guid>", "docker mouse down|move|up <x> <y>".
QvoString RunDocker(const std::vector<QvoString>& words) {
    if (words.size() == 2 && (words[0] == L"show" || words[0] == L"hide")) {
        if (!State().dockers.count(Key(words[1]))) {
            QvoString known;
            for (const auto& [guid, caption] : DockerList()) known += (known.empty() ? L"" : L", ") + guid + L" " + caption;
            return L"no docker has the item GUID \"" + words[1] + L"\" (the dockers: " + known + L")";
        }
        const bool done = words[0] == L"show" ? ShowDocker(words[1]) : HideDocker(words[1]);
        return done ? QvoString() : QvoString(L"there is no main window to hold the docker");
    }
    if (words.size() == 3 && words[0] == L"mouse") return L"needs mouse down|move|up <x> <y>";
    if (words.size() == 4 && words[0] == L"mouse") {
        UINT message = 0;
        WPARAM buttons = 0;
        QvoString error;
        if (!LeftPointerMessage(words[1], message, buttons, error)) return error;
        wchar_t* end = nullptr;
        const long x = std::wcstol(words[2].c_str(), &end, 10);
        const bool xOk = end && *end == 0 && !words[2].empty();
        const long y = std::wcstol(words[3].c_str(), &end, 10);
        const bool yOk = end && *end == 0 && !words[3].empty();
        if (!xOk || !yOk || x < -32768 || x > 32767 || y < -32768 || y > 32767)
            return L"\"" + words[2] + L" " + words[3] + L"\" is not a point";
        HWND window = GetActiveDockerWindow();
        if (!window) return L"no docker is shown";
        ::SendMessageW(window, message, buttons, MAKELPARAM(int(x), int(y)));
        return {};
    }
    return L"needs show|hide <item-guid> or mouse down|move|up <x> <y>";
}

const bool kVerbRegistered =
    (RegisterConsoleVerb(L"docker", RunDocker,
                         L"show|hide <item-guid> | mouse down|move|up <x> <y>   a docker, or the mouse on the one shown last"),
     true);

}  // namespace

bool IsDockerWindow(HWND hwnd) { return hwnd && DockerOfWindow(hwnd) != nullptr; }

void RegisterDocker(const QvoString& guid, const QvoString& caption, DockerHandler handler) {
    Docker& docker = State().dockers[Key(guid)];
    docker.caption = caption;
    docker.handler = std::move(handler);
}

void SetDockerPainter(const QvoString& guid, DockerPainter painter) {
    State().dockers[Key(guid)].painter = std::move(painter);
}

RECT GetDockerPanel(HWND window) {
    RECT client{};
    ::GetClientRect(window, &client);
    client.top = std::min(client.bottom, client.top + kCaptionHeight);
    return client;
}

bool ShowDocker(const QvoString& guid) {
    DockerState& state = State();
    const QvoString key = Key(guid);
    auto it = state.dockers.find(key);
    if (it == state.dockers.end()) return false;
    if (it->second.window) return true;
    IAppFramework* framework = IAppFramework::GetInstance();
    HWND frame = framework ? framework->GetMainFrameWindow() : nullptr;
    if (!frame || !EnsureClass()) return false;
    HWND window = ::CreateWindowExW(0, kDockerClass, it->second.caption.c_str(), WS_CHILD | WS_VISIBLE, 0, 0,
                                    kDockerWidth, 0, frame, nullptr, nullptr, nullptr);
    if (!window) return false;
    it->second.window = window;
    state.shown.push_back(key);
    LayOut(frame);
    ::InvalidateRect(window, nullptr, TRUE);
    return true;
}

bool HideDocker(const QvoString& guid) {
    DockerState& state = State();
    const QvoString key = Key(guid);
    auto it = state.dockers.find(key);
    if (it == state.dockers.end()) return false;
    state.shown.erase(std::remove(state.shown.begin(), state.shown.end(), key), state.shown.end());
    if (HWND window = it->second.window) {
        it->second.window = nullptr;
        HWND frame = ::GetParent(window);
        ::DestroyWindow(window);
        if (frame) LayOut(frame);
    }
    return true;
}

bool IsDockerShown(const QvoString& guid) { return GetDockerWindow(guid) != nullptr; }

HWND GetDockerWindow(const QvoString& guid) {
    DockerState& state = State();
    auto it = state.dockers.find(Key(guid));
    if (it == state.dockers.end() || !it->second.window) return nullptr;
    // The window goes with the main frame.
    if (!::IsWindow(it->second.window)) {
        it->second.window = nullptr;
        return nullptr;
    }
    return it->second.window;
}

HWND GetActiveDockerWindow() {
    DockerState& state = State();
    while (!state.shown.empty()) {
        if (HWND window = GetDockerWindow(state.shown.back())) return window;
        state.shown.pop_back();
    }
    return nullptr;
}

std::vector<std::pair<QvoString, QvoString>> DockerList() {
    std::vector<std::pair<QvoString, QvoString>> list;
    for (const auto& [key, docker] : State().dockers) list.emplace_back(key, docker.caption);
    return list;
}

}  // namespace Framework
