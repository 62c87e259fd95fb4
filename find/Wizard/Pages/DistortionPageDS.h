// The distortion criteria page: any distorted object, or only those whose
// distortion is of a checked kind (push and pull, zipper with its random,
// smooth and local variations, twister).
#pragma once

#include "find/Wizard/CriteriaPage.h"

class DistortionPageDS : public DirectPageDS<DistortionPageDS> {
public:
    DistortionPageDS();
    std::uint32_t* State();
    void UpdateState() override;

    int GetPushAndPull();
    void SetPushAndPull(const int& value);
    int GetZipper();
    // A zipper switched on takes its three variations with it.
    void SetZipper(const int& value);
    int GetRandom();
    void SetRandom(const int& value);
    int GetSmooth();
    void SetSmooth(const int& value);
    int GetLocal();
    void SetLocal(const int& value);
    int GetTwister();
    void SetTwister(const int& value);
    // Clears the three kinds; the variations and the state stay.
    void OnReset();

private:
    void BuildTable();
};
