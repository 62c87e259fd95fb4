// The engine's application interface as the program reads it: the settings
// object (constraint mode) and the application preferences' constraint
// query. There is one while the engine's application object exists.
#pragma once

#include <cstdint>

class IDrawAppSettings {
public:
    virtual ~IDrawAppSettings() = default;
    // Which set of constraint keys drawing uses.
    virtual uint32_t GetConstraintMode() const = 0;
    virtual void SetConstraintMode(uint32_t mode) = 0;
};

class IDrawAppInterface {
public:
    virtual ~IDrawAppInterface() = default;
    virtual IDrawAppSettings* GetSettings() = 0;
    // Whether the application preferences constrain with the first key.
    virtual bool GetConstrainPreference() const = 0;
    virtual void SetConstrainPreference(bool on) = 0;
    // The full-screen preview is showing.
    virtual void SetPreviewActive(bool on) = 0;
    virtual bool IsPreviewActive() const = 0;
};

// Null while no engine application object exists.
IDrawAppInterface* DRAWGetAppInterface();
