/*
 * Returns the store addresses as string literals, which callers must not free. A build that
 * defines one of the macros replaces just that address; the others keep the defaults below.
 */
#include "scenes/StoreLinks.h"

#ifndef VORTALIS_STORE_URL
#define VORTALIS_STORE_URL "https://play.google.com/store/apps/details?id=net.vortalis.tower"
#endif
#ifndef VORTALIS_PROMOTED_APP_1_URL
#define VORTALIS_PROMOTED_APP_1_URL "https://play.google.com/store/apps/details?id=net.vortalis.brasq"
#endif
#ifndef VORTALIS_PROMOTED_APP_2_URL
#define VORTALIS_PROMOTED_APP_2_URL "https://play.google.com/store/apps/details?id=net.vortalis.fennick"
#endif

namespace Kelo {

const char* StoreLinks::game()
{
    return VORTALIS_STORE_URL;
}

const char* StoreLinks::firstPromotedApp()
{
    return VORTALIS_PROMOTED_APP_1_URL;
}

const char* StoreLinks::secondPromotedApp()
{
    return VORTALIS_PROMOTED_APP_2_URL;
}

} // namespace Kelo
