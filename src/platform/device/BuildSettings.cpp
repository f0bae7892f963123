/*
 * Gives the settings declared in the header their values, which come from macros, apart from the
 * app's name. The cipher's key and IV are checked for size while compiling; the other values are
 * taken as they come.
 */
#include "platform/device/BuildSettings.h"

#include "BuildSettingValues.h"
#include "platform/device/Cipher.h"

namespace henvale::BuildSettings {

// The extern declarations in the header give these constants external linkage. Without that
// include, constexpr would keep them private to this file and other files would not link. They are
// initialized at compile time, so static initializers elsewhere can read them in whatever order
// they run.
constexpr std::string_view APP_NAME = "Henvale Pipwick";
constexpr std::string_view APP_ID = HENVALE_APP_ID;
constexpr std::string_view VERSION = HENVALE_VERSION;

constexpr std::string_view JSON_ENCRYPTION_KEY = HENVALE_SAVE_KEY;
constexpr std::string_view SAVE_IV = HENVALE_SAVE_IV;
// Cipher gives nothing for a key or IV of another size, so a wrong setting stops the build here
// and not the saving later. The size counts bytes: a character outside ASCII takes more than one.
static_assert(JSON_ENCRYPTION_KEY.size() == Cipher::KEY_SIZE, "HENVALE_SAVE_KEY must have 32 characters");
static_assert(SAVE_IV.size() == Cipher::IV_SIZE, "HENVALE_SAVE_IV must have 16 characters");

constexpr std::string_view STORE_PAGE_URL = HENVALE_STORE_PAGE_URL;
constexpr std::string_view SOCIAL_PAGE_URL = HENVALE_SOCIAL_PAGE_URL;
constexpr std::string_view PRIVACY_POLICY_URL = HENVALE_PRIVACY_POLICY_URL;
constexpr std::string_view CONTACT_FORM_URL = HENVALE_CONTACT_FORM_URL;
constexpr std::string_view SHARE_URL = HENVALE_SHARE_URL;
constexpr std::string_view SOCIAL_HANDLE = HENVALE_SOCIAL_HANDLE;

// Other files see only the extern declaration, so they can test this at run time but not in a
// constant expression such as if constexpr.
constexpr bool DEVELOPER_MENU = HENVALE_DEVELOPER_MENU;
constexpr int DEVELOPER_PRESSES = HENVALE_DEVELOPER_PRESSES;

constexpr std::string_view AD_GAME_ID = HENVALE_AD_GAME_ID;
constexpr std::string_view AD_GAME_ID_IPHONE = HENVALE_AD_GAME_ID_IPHONE;
constexpr std::string_view SECOND_NETWORK_APP_ID = HENVALE_SECOND_NETWORK_APP_ID;
constexpr std::string_view SECOND_NETWORK_APP_ID_IPHONE = HENVALE_SECOND_NETWORK_APP_ID_IPHONE;
constexpr std::string_view SECOND_NETWORK_TEST_ID = HENVALE_SECOND_NETWORK_TEST_ID;
constexpr std::string_view SECOND_NETWORK_TEST_UNIT = HENVALE_SECOND_NETWORK_TEST_UNIT;
constexpr std::string_view FURTHER_NETWORK_APP_ID = HENVALE_FURTHER_NETWORK_APP_ID;
constexpr std::string_view FURTHER_NETWORK_PLACEMENT = HENVALE_FURTHER_NETWORK_PLACEMENT;
constexpr std::string_view KEYED_NETWORK_KEY = HENVALE_KEYED_NETWORK_KEY;
constexpr std::string_view CACHING_NETWORK_APP_ID = HENVALE_CACHING_NETWORK_APP_ID;
constexpr std::string_view OFFER_WALL_PLACEMENT = HENVALE_OFFER_WALL_PLACEMENT;
constexpr std::string_view MEDIATION_APP_KEY = HENVALE_MEDIATION_APP_KEY;
constexpr std::string_view ATTRIBUTION_KEY = HENVALE_ATTRIBUTION_KEY;

}  // namespace henvale::BuildSettings
