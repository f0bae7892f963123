#pragma once

#include <string_view>

/// Values chosen when the game is built; cmake/BuildSettings.cmake lists the settings and their defaults.
namespace henvale::BuildSettings {

extern const std::string_view APP_NAME;
extern const std::string_view APP_ID;
extern const std::string_view VERSION;

/// The save file's cipher: 32 and 16 ASCII characters. Never log them.
extern const std::string_view JSON_ENCRYPTION_KEY;
extern const std::string_view SAVE_IV;

extern const std::string_view STORE_PAGE_URL;
extern const std::string_view SOCIAL_PAGE_URL;
extern const std::string_view PRIVACY_POLICY_URL;
extern const std::string_view CONTACT_FORM_URL;
/// The page that takes a share message as its query.
extern const std::string_view SHARE_URL;
/// With its at sign.
extern const std::string_view SOCIAL_HANDLE;

/// Whether the main menu has the hidden control that opens the developer menu, after more than `DEVELOPER_PRESSES`
/// presses.
extern const bool DEVELOPER_MENU;
extern const int DEVELOPER_PRESSES;

extern const std::string_view AD_GAME_ID;
extern const std::string_view AD_GAME_ID_IPHONE;
extern const std::string_view SECOND_NETWORK_APP_ID;
extern const std::string_view SECOND_NETWORK_APP_ID_IPHONE;
extern const std::string_view SECOND_NETWORK_TEST_ID;
extern const std::string_view SECOND_NETWORK_TEST_UNIT;
extern const std::string_view FURTHER_NETWORK_APP_ID;
extern const std::string_view FURTHER_NETWORK_PLACEMENT;
extern const std::string_view KEYED_NETWORK_KEY;
extern const std::string_view CACHING_NETWORK_APP_ID;
extern const std::string_view OFFER_WALL_PLACEMENT;
extern const std::string_view MEDIATION_APP_KEY;
extern const std::string_view ATTRIBUTION_KEY;

}  // namespace henvale::BuildSettings
