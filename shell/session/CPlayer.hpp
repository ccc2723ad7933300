#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace RozIz::client {

enum class RoomType : std::int32_t { Lobby = 0, Freedom = 1, Solo = 2 };

// The value is also the column of the language in the language table.
enum class Language : std::int32_t { vi = 0, en = 1, th = 2 };

// The card games of the room browser; sent as "gid".
enum class GameId : std::int32_t {
    NONE = 0,
    TLMN = 1,
    LIENG = 2,
    TLMN_DL = 3,
    SAM = 4,
    MAUBINH = 5,
    POKER = 6,
    XITO = 7
};

enum class SceneName : std::int32_t { scene_login = 0, scene_lobby = 1, scene_slot5 = 2, scene_roziz = 3 };

// The enumerator's own name ("vi", "en", "th"), which the login requests send.
[[nodiscard]] std::string_view ToString(Language language);

// The signed-in player and the session: who, how much, where. Static members only, in memory
// only, read and written on the main thread alone (pushes are handled during its poll).
class CPlayer {
public:
    CPlayer() = delete;

    // Build settings. The server address and the application id are deployment values;
    // start-up may replace them before the first connection.
    static constexpr std::string_view DefaultServerAddress = "127.0.0.1";
    static constexpr std::string_view DefaultAppId = "vn.roziz.client";
    // Where the scene bundles come from: the local server's HTTP port. Start-up reads the
    // bundle base address setting, which defaults to this.
    static constexpr std::string_view DefaultBundleBaseAddress = "http://127.0.0.1:8890";

    static inline std::int64_t id = 0; // above 0: signed in
    static inline std::string password;
    static inline std::int64_t balance = 0;
    static inline std::string nickName;
    static inline std::string userName;
    static inline std::string avatar; // a number or a picture address
    static inline std::int32_t level = 0;
    static inline std::string phoneNumber;
    static inline GameId gameId = GameId::NONE;
    static inline std::int32_t rankId = 0;
    static inline std::int32_t posIndex = 0; // own seat, server numbering
    static inline std::int64_t exp = 0;
    static inline bool gunChooseIsActive = false;
    // A bullet type of the game configuration; 1 is its first gun.
    static inline std::int32_t currentGun = 1;
    static inline std::int32_t tableIndex = 0;
    static inline std::int32_t currentGunImage = 0;
    static inline std::string serverAddress{DefaultServerAddress};
    static inline std::int32_t port = 0;
    static inline bool isFreeShot = false;
    static inline std::string MONEY = "Chip";
    static inline bool allowAutoLogin = true;
    static inline bool isDisconnect = false;
    static inline bool shouldShowRecharge = false;
    static inline std::int32_t totalIap = 0;
    static inline std::int64_t totalRecharge = 0;
    static inline std::int64_t onlineTime = 0; // seconds
    static inline std::int32_t rfCount = 0;
    static inline std::int32_t snCount = 0;
    static inline std::int32_t bombCount = 0;
    static inline std::int32_t remainTime = 0; // seconds left of a running duel
    static inline RoomType roomType = RoomType::Lobby;
    static inline std::int32_t announcesCount = 0;
    static inline bool taixiuShown = false;
    static inline std::int64_t balanceSolo = 0;
    static inline std::string urlCheckIp;
    static inline std::string urlFanpage;
    static inline std::string urlMinigame;
    static inline Language LANGUAGE = Language::vi;
    static inline std::int32_t VERSION_CODE = 7;
    static inline bool isClickAuthen = false;
    static inline std::string FANPAGE;
    static inline std::string HOTLINE;
    // Filled by start-up from the engine's device id; sent by login and registration.
    static inline std::string deviceId;
    static inline std::string appId{DefaultAppId};

    static constexpr std::string_view SCENE_ROZIZ = "RozIz";
    static constexpr std::string_view SCENE_LOBBY = "Lobby";
    static constexpr std::string_view SCENE_SLOT = "Slot";
    static constexpr std::string_view SCENE_SLOT2 = "Slot2";
    static constexpr std::string_view SCENE_SLOT3 = "Slot3";
    static constexpr std::string_view SCENE_SLOT4 = "Slot4";
    static constexpr std::string_view SCENE_TLMN = "TLMN";
    static constexpr std::string_view SCENE_XOCDIA = "XocDia";
    static constexpr std::string_view SCENE_ROZIZ_AS = "scene_roziz";
    static constexpr std::string_view SCENE_LOBBY_AS = "scene_lobby";
    static constexpr std::string_view SCENE_SLOT_AS = "scene_slot";
    static constexpr std::string_view SCENE_SLOT2_AS = "scene_slot2";
    static constexpr std::string_view SCENE_SLOT3_AS = "scene_slot3";
    static constexpr std::string_view SCENE_SLOT4_AS = "scene_slot4";
    static constexpr std::string_view SCENE_TLMN_AS = "scene_tlmn";
    static constexpr std::string_view SCENE_XOCDIA_AS = "scene_xocdia";

    // Clears the identity (id, balance, level, rankId, texts, gameId); room, table, port,
    // item counts and language stay.
    static void Reset();
    [[nodiscard]] static bool isLogin() { return id > 0; }

    // "android", "iphone", or "windows" for any other platform.
    [[nodiscard]] static std::string_view getPlatform();
    // The platform number the scratch-card top-up sends.
    [[nodiscard]] static std::int32_t GetPlatform() { return 2; }
    [[nodiscard]] static std::string_view GetPlatformString() { return "android"; }
    [[nodiscard]] static std::string_view GetProvider() { return "SELKAMORN_ADR"; }
    [[nodiscard]] static const std::string& GetDeviceId() { return deviceId; }
    [[nodiscard]] static const std::string& GetAppId() { return appId; }
    // The fish room's name for a blind index: 2 "Đại gia", 3 "Triệu phú", else "Ngư dân".
    [[nodiscard]] static std::string_view getRoomName(std::int32_t blindIndex);
};

} // namespace RozIz::client
