#pragma once
// What an overlay module may ask of the current floor script: move the queue on,
// start a branch, go to the title, and read what the stage holds.

#include <vector>

namespace Kelo {

class GameEventModuleDelegate {
public:
    virtual void launch(int eventId) = 0;             // a tapped object's event (the stage calls it, no module)
    virtual void launchBranchEvent(int branchId) = 0; // a choice made in an overlay starts a branch
    virtual void launchTitleTransition() = 0;         // leave the floor for the title
    virtual void launchNextEventOrFinish() = 0;       // the running command is done
    virtual int getSelectedItemId() = 0;              // the item selected in the item strip, 0 when none
    virtual std::vector<int> getItemIds() = 0;        // the items held, in strip order
    virtual int getNextEventType() = 0;               // kind of the command after the running one, 0 when none

protected:
    ~GameEventModuleDelegate() = default;
};

} // namespace Kelo
