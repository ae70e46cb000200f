#pragma once
// What the stage does when a selected item of the strip is tapped again.

namespace Kelo {

class StageItemListDelegate {
public:
    virtual void showItemDetail(int itemId) = 0;

protected:
    ~StageItemListDelegate() = default;
};

} // namespace Kelo
