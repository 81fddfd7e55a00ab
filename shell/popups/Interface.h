#pragma once
// Where every screen finds the pop-ups: the alert dialog, the spinner and the titled wait
// pop-up. Each pop-up stores itself here when it wakes; an entry always names the one that
// woke last and is never cleared (a destroyed pop-up tests absent). Main thread only.
#include "engine/scene/Lifetime.h"

namespace ProjectNembra {

class AlertDialog;
class LoadingIndicator;
class LoadingWithText;

class Interface {
public:
    static engine::Handle<AlertDialog> Alert;
    static engine::Handle<LoadingIndicator> Indicator;
    static engine::Handle<LoadingWithText> PopUp;

    // Empties all three entries (between tests).
    static void Reset();
};

}  // namespace ProjectNembra
