// The pick tool's data source, as far as the interactive states feed it:
// the selection's centre of rotation that the move-centre state hands it.
#pragma once

#include "Binding/DataSourceImpl.h"

class WPickDataSource : public DataSource<WPickDataSource> {
public:
    WPickDataSource();
    // `valid` false: no centre is known.
    void SetCenterOfRotationData(bool valid, int x, int y);
    int GetCenterX() { return m_x; }
    int GetCenterY() { return m_y; }
    bool HasCenter() const { return m_valid; }

private:
    bool m_valid = false;
    int m_x = 0, m_y = 0;  // document units
};

// The view's pick data source (made on first request); null without the framework.
WPickDataSource* GetPickDataSource();
