/*
 * Puts the application style in place, then has each subsystem register its screens with the
 * navigator, starting with the shell and print screens.
 */
#include "screenregistry.h"

#include "calculator/screens.h"
#include "paralytic/screens.h"
#include "print/screens.h"
#include "restrictive/screens.h"
#include "shell/applicationstyle.h"
#include "shell/navigator.h"
#include "shell/screens.h"
#include "tools/screens.h"
#include "tutorials/screens.h"
#include "workups/screens.h"

namespace ocu {

// The style comes first; useApplicationStyle returns at once when it is already the application's
// style.
void registerAllScreens() {
    useApplicationStyle();
    Navigator& screens = Navigator::instance();
    registerShellScreens(screens);
    registerPrintScreens(screens);
    registerWorkupScreens(screens);
    registerCalculatorScreens(screens);
    registerParalyticScreens(screens);
    registerRestrictiveScreens(screens);
    registerToolScreens(screens);
    registerTutorialScreens(screens);
}

}  // namespace ocu
