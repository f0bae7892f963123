# Keys, addresses and ids. Set one with -D, as in -DHENVALE_STORE_PAGE_URL=https://...
# They reach the game through src/platform/device/BuildSettings.cpp alone, so a change rebuilds one file.

set(values "#pragma once\n#define HENVALE_VERSION \"${PROJECT_VERSION}\"\n")

macro(henvale_setting name default help)
    set(HENVALE_${name} "${default}" CACHE STRING "${help}")
    string(APPEND values "#define HENVALE_${name} R\"setting(${HENVALE_${name}})setting\"\n")
endmacro()

henvale_setting(APP_ID "org.example.henvale" "The app's id in the store")

# Saves written with one key and IV cannot be read with another.
henvale_setting(SAVE_KEY "henvale-pipwick-development-key!" "The save file's key: 32 ASCII characters")
henvale_setting(SAVE_IV "henvale-dev-iv-1" "The save file's IV: 16 ASCII characters")

henvale_setting(STORE_PAGE_URL "https://example.org/henvale/store" "The app's store page")
henvale_setting(SOCIAL_PAGE_URL "https://example.org/henvale/social" "The game's social page")
henvale_setting(PRIVACY_POLICY_URL "https://example.org/henvale/privacy" "The privacy policy")
henvale_setting(CONTACT_FORM_URL "https://example.org/henvale/contact" "The maker's contact form")
henvale_setting(SHARE_URL "https://example.org/share" "The page that posts a share message")
henvale_setting(SOCIAL_HANDLE "@HenvalePipwick" "The game's social-media handle")

# A player must not find it: the release preset turns it off, the others on.
option(HENVALE_DEVELOPER_MENU "Whether pressing the main menu's logo can open the developer menu" OFF)
if(HENVALE_DEVELOPER_MENU)
    string(APPEND values "#define HENVALE_DEVELOPER_MENU true\n")
else()
    string(APPEND values "#define HENVALE_DEVELOPER_MENU false\n")
endif()
set(HENVALE_DEVELOPER_PRESSES 20 CACHE STRING "More presses than this open the developer menu")
string(APPEND values "#define HENVALE_DEVELOPER_PRESSES ${HENVALE_DEVELOPER_PRESSES}\n")

henvale_setting(AD_GAME_ID "local" "The game's id at the rewarded-video network")
henvale_setting(AD_GAME_ID_IPHONE "local" "The same, on an iPhone")
henvale_setting(SECOND_NETWORK_APP_ID "local" "The app's id at the second ad network")
henvale_setting(SECOND_NETWORK_APP_ID_IPHONE "local" "The same, on an iPhone")
henvale_setting(SECOND_NETWORK_TEST_ID "local" "The same, while test ads are on")
henvale_setting(SECOND_NETWORK_TEST_UNIT "local" "The second network's test video")
henvale_setting(FURTHER_NETWORK_APP_ID "local" "The app's id at the further ad network")
henvale_setting(FURTHER_NETWORK_PLACEMENT "local" "The further network's test placement")
henvale_setting(KEYED_NETWORK_KEY "local" "The keyed ad network's SDK key")
henvale_setting(CACHING_NETWORK_APP_ID "local" "The app's id at the caching ad network")
henvale_setting(OFFER_WALL_PLACEMENT "local" "The offer wall's test placement")
henvale_setting(MEDIATION_APP_KEY "local" "The app's key at the ad-mediation service")
henvale_setting(ATTRIBUTION_KEY "local" "The developer key of the install-attribution service")

file(GENERATE OUTPUT "${PROJECT_BINARY_DIR}/settings/BuildSettingValues.h" CONTENT "${values}")
set_source_files_properties(src/platform/device/BuildSettings.cpp PROPERTIES
    INCLUDE_DIRECTORIES "${PROJECT_BINARY_DIR}/settings")
