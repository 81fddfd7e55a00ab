/*
 * Defines the shared pop-up handles, which start empty and are filled as the pop-ups wake.
 */
#include "shell/popups/Interface.h"

namespace ProjectNembra {

engine::Handle<AlertDialog> Interface::Alert;
engine::Handle<LoadingIndicator> Interface::Indicator;
engine::Handle<LoadingWithText> Interface::PopUp;

void Interface::Reset() {
    Alert.Reset();
    Indicator.Reset();
    PopUp.Reset();
}

}  // namespace ProjectNembra
