// Counts the over-reinforcement messages the engine asks for, in place of a message box.
#pragma once

#include "engine/notifier.h"

namespace quarn::testing {

class RecordingNotifier final : public OverReinforcementNotifier
{
public:
    void notifyOverReinforced() override { ++count; }
    int count = 0;
};

} // namespace quarn::testing
