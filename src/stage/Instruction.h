#pragma once
// The two-page how-to-play card. A tap on page 1 turns to page 2; a tap on page 2 or the
// close button closes the card and tells the owner.

#include "engine/Layer.h"

namespace Kelo {

class InstructionDelegate;

class Instruction : public engine::Layer {
public:
    static constexpr int tagMenu = 1;
    static constexpr int tagNavigator1 = 2;
    static constexpr int tagNavigator2 = 3;
    static constexpr int tagPage1 = 10;
    static constexpr int tagPage2 = 12;

    InstructionDelegate* delegate = nullptr; // not owned; may stay empty

    static Instruction* create();
    bool init() override;

    void next(engine::Ref* sender);    // both page buttons
    void dismiss(engine::Ref* sender); // the close button; also page 2
    int getPage() const { return page_; }

private:
    int page_ = 1;
};

} // namespace Kelo
