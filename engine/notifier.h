// How the engine tells the engineer that a section is over-reinforced.
#pragma once

namespace quarn {

// The commands plug in a modal message box; tests plug in a recorder. The call returns only once
// the engineer has dismissed the message, so the design goes on after it, with a steel area of 0.
class OverReinforcementNotifier
{
public:
    virtual ~OverReinforcementNotifier() = default;
    virtual void notifyOverReinforced() = 0;
};

} // namespace quarn
