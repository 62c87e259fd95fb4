// The preset manager of the drawing application. Preset files and their
// kinds come with a later build; the manager exists empty.
#pragma once

// The interface the tool libraries reach the presets through.
class IDrawPresetManager {
public:
    virtual ~IDrawPresetManager() = default;
    virtual int GetPresetCount() const = 0;
};

class CDrawPresetManager : public IDrawPresetManager {
public:
    // A new, empty manager; null when it cannot be created.
    static CDrawPresetManager* Initialise();

    // Releases every entry of its image and information managers.
    void Shutdown();
    IDrawPresetManager* GetPresetInterface() { return this; }
    int GetPresetCount() const override { return 0; }
    bool IsShutDown() const noexcept { return m_shutDown; }

private:
    CDrawPresetManager() = default;
    bool m_shutDown = false;
};
