#pragma once
// A close-up with tappable areas from the floor's table. The first area under the
// finger that reacts to the selected item may start a branch event and may close the
// picture; the close button under the picture closes it and moves the queue on.

#include "data/ReactRectStruct.h"
#include "modules/GameEventModuleMenuAbstract.h"

#include <vector>

namespace Kelo {

class GameEventModuleDelegate;

class GameEventModuleAccessibleImage : public GameEventModuleMenuAbstract {
public:
    static constexpr int tagImage = 1;
    static constexpr int tagMenu = 2;
    static constexpr int tagClose = 10;
    static engine::Vec2 imagePosition; // where the picture hangs from its top centre; set by the stage

    static GameEventModuleAccessibleImage* create();

    GameEventModuleDelegate* delegate = nullptr; // the current floor script; not owned
    int imageId = 0;                             // as asked
    int recordId = -1;                           // the open entry's id, -1 when closed
    std::vector<ReactRectStruct> reactRects;     // the open entry's areas, tested in order

    bool init() override;
    void show(int floor, int imageId); // the floor's entry imageId; a missing one lets the queue go on
    void shown(float dt);              // the open delay has passed: the areas take taps
    void dismiss(engine::Ref* sender); // closes the picture and moves the queue on

    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;

private:
    // The first area containing the point (picture pixels, y down) that reacts to the item.
    const ReactRectStruct* areaAt(engine::Vec2 point, int selectedItemId) const;
    void close();
};

} // namespace Kelo
