#pragma once
// What the stage does for the header's buttons.

namespace Kelo {

class StageHeaderDelegate {
public:
    virtual void requestTxToTitle() = 0; // home button
    virtual void showHint() = 0;         // hint button
    virtual void showInstruction() = 0;  // how-to-play button

protected:
    ~StageHeaderDelegate() = default;
};

} // namespace Kelo
