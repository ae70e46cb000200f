#pragma once
// Told when the how-to-play card closes.

namespace Kelo {

class InstructionDelegate {
public:
    virtual void instructionDismissed() = 0;

protected:
    ~InstructionDelegate() = default;
};

} // namespace Kelo
