/*
 * Binds names in the table's scene data to C++ component types, their members and their callable
 * methods. RegisterTableComponents is the entry point: it passes one registry through the grouped
 * functions and then on to the views. Each Register call yields a typed entry, which is extended
 * by chained calls or handed to the scene helpers for arrays, lists, sprites and clips. The quoted
 * strings are the contract with the scene data, so a C++ member can be renamed freely, while a
 * string must change together with the data.
 */
#include "table/TableComponents.hpp"

#include "platform/ui/ComponentRegistry.hpp"
#include "table/BGClick.hpp"
#include "table/Btn.hpp"
#include "table/DuelHud.hpp"
#include "table/DuelScoreBoard.hpp"
#include "table/GamePlayController.hpp"
#include "table/GiftEffect.hpp"
#include "table/HelpPopup.hpp"
#include "table/JackpotLabel.hpp"
#include "table/PowerUpControls.hpp"
#include "table/PS.hpp"
#include "table/PlayerEnd.hpp"
#include "table/PlayerSeat.hpp"
#include "table/SceneFields.hpp"
#include "table/SeaFloor.hpp"
#include "table/SeatInfoView.hpp"
#include "table/ShowHideAuto.hpp"
#include "table/SoundManager.hpp"
#include "table/TableChat.hpp"
#include "table/TableSeaHost.hpp"
#include "table/Toast.hpp"
#include "table/UIButtonClick.hpp"
#include "table/WaterLight.hpp"
#include "table/WaveBanner.hpp"
#include "table/WorldLiteNet.hpp"
#include "table/views/ViewComponents.hpp"

namespace table {
namespace {

using namespace RozIz::client;
using platform::ui::ComponentRegistry;

// Several objects bound here are bound a second time by the component that runs them: btnAutoShoot
// and btnBomb by PowerUpControls; btnInviteSolo, waitingText, countDownStartObj, remainTimeObj and
// scorePanel by DuelHud. Moving one in the scene means changing its path in both places.
void RegisterController(ComponentRegistry& registry) {
    auto type = registry.Register<GamePlayController>("GamePlayController");
    scene::RefArray(type, "listPlayer", &GamePlayController::listPlayer);
    scene::RefArray(type, "listInfo", &GamePlayController::listInfo);
    scene::SpriteList(type, "listGunSprite", &GamePlayController::listGunSprite);
    // Order matters in this list and in listGridSprite: TableSeaHost computes the entry as
    // startGun() + bulletType - 1, so with startGun() 3 a bullet of type 1 takes entry 3, counted
    // from 0.
    scene::SpriteList(type, "listBulletSprite", &GamePlayController::listBulletSprite);
    scene::SpriteList(type, "listGridSprite", &GamePlayController::listGridSprite);
    // A leading slash starts the path at a top-level object of the scene, because the controller's
    // parts are spread over several trees. Path and member names are independent: LoadingBar fills
    // slider.
    type.Part("/Loading/LoadingPanel", &GamePlayController::loadingPanel)
        .Part("/Loading/LoadingPanel/LoadingBar", &GamePlayController::slider)
        .Part("/Canvas/Menu/btnFunctionParent", &GamePlayController::btnFunctionParent)
        .Part("/Canvas/Menu/btnToggleOption", &GamePlayController::btnToggleOption)
        .Part("/Canvas/Menu/btnFunctionParent/btnQuitGame", &GamePlayController::btnQuitGame)
        .Part("/Canvas/PowerUps/btnAutoShoot", &GamePlayController::btnAutoShoot)
        .Part("/Canvas/PowerUps/btnBomb", &GamePlayController::btnBomb)
        .Part("/Popups/Alert", &GamePlayController::alert)
        .Part("/Popups/Alert/Panel/alertText", &GamePlayController::alertText)
        .Part("/Popups/ConfirmAFK", &GamePlayController::confirmAFK)
        .Part("/Canvas/Chat", &GamePlayController::chat)
        .Part("/Canvas/Jackpot", &GamePlayController::jackpot)
        .Part("/Canvas/newWave", &GamePlayController::newWave)
        .Part("/Canvas/PowerUps", &GamePlayController::powerUps)
        .Part("/Canvas/Duel", &GamePlayController::duel)
        .Part("/Canvas/Duel/btnInviteSolo", &GamePlayController::btnInviteSolo)
        .Part("/Canvas/Duel/waitingText", &GamePlayController::waitingText)
        .Part("/Canvas/Duel/countDownStartObj", &GamePlayController::countDownStartObj)
        .Part("/Canvas/Duel/remainTimeObj", &GamePlayController::remainTimeObj)
        .Part("/Canvas/Duel/scorePanel", &GamePlayController::scorePanel)
        .Method("ChangeGun", &GamePlayController::ChangeGun)
        .Method("ShowConfirmQuit", &GamePlayController::ShowConfirmQuit)
        .Method("BackToLobby", &GamePlayController::BackToLobby)
        .Method("ShowSetting", &GamePlayController::ShowSetting)
        .Method("ShowHelp", &GamePlayController::ShowHelp)
        .Method("ShowHistory", &GamePlayController::ShowHistory)
        .Method("ShowRecharge", &GamePlayController::ShowRecharge)
        .Method("ToggleButtonFunction", &GamePlayController::ToggleButtonFunction)
        .Method("CloseAlert", &GamePlayController::CloseAlert)
        .Method("ConfirmAFK", &GamePlayController::ConfirmAFK)
        .Method("Stay", &GamePlayController::Stay)
        .Method("QuitAfk", &GamePlayController::QuitAfk);
}

void RegisterSeats(ComponentRegistry& registry) {
    // These paths are relative to the component's own object, so one entry serves several seats.
    registry.Register<PlayerSeat>("PlayerSeat")
        .Part("GunRotate", &PlayerSeat::gunRotate)
        .Part("GunRotate/Gun", &PlayerSeat::gunImage)
        .Part("GunRotate/Gun/ShootEffect", &PlayerSeat::shootEffect)
        .Part("PriceTag/Price", &PlayerSeat::gunPrice)
        .Part("MyMoneyBg", &PlayerSeat::myMoneyBg);
    registry.Register<SeatInfoView>("SeatInfoView")
        .Part("Info", &SeatInfoView::info)
        .Part("Info/Name", &SeatInfoView::playerName)
        .Part("Info/Avatar/Picture", &SeatInfoView::avatarImage)
        .Part("Balance", &SeatInfoView::balance)
        .Part("Balance/Value", &SeatInfoView::balanceText);
}

void RegisterDriver(ComponentRegistry& registry) {
    auto type = registry.Register<WorldLiteNet>("WorldLiteNet");
    // The path "." stands for the driver's own object, so the component bound to views must sit
    // beside WorldLiteNet.
    type.Part("/Coins", &WorldLiteNet::coinParent)
        .Part(".", &WorldLiteNet::views)
        .Part("/Canvas/PingLb", &WorldLiteNet::PingLb)
        .Part("/Popups/InforPanel", &WorldLiteNet::inforPanel)
        .Part("/Popups/InforPanel/Panel/Mine/Avatar/Picture", &WorldLiteNet::myAvatarWhenQuit)
        .Part("/Players", &WorldLiteNet::playerParent)
        .Part("/Players/BubbleShot", &WorldLiteNet::bubblePS)
        .Part("/Players/WaveShot", &WorldLiteNet::wavePS)
        .Method("CheckDisconnect", &WorldLiteNet::CheckDisconnect);
    scene::RefArray(type, "myInforWhenQuit", &WorldLiteNet::myInforWhenQuit);
    scene::RefList(type, "listPlayerEnd", &WorldLiteNet::listPlayerEnd);
    // No parts are bound, because the host finds the controller, the power-ups and the sounds
    // through their instance slots when it is called.
    registry.Register<TableSeaHost>("TableSeaHost");
    registry.Register<PlayerEnd>("PlayerEnd").Part("Avatar/Picture", &PlayerEnd::avatarImage);
}

// These types expose no parts, fields or methods here, so scene data can place them but has
// nothing to set through these entries.
void RegisterInput(ComponentRegistry& registry) {
    registry.Register<BGClick>("BGClick");
    registry.Register<Btn>("Btn");
    registry.Register<UIButtonClick>("UIButtonClick");
}

void RegisterChatAndPowerUps(ComponentRegistry& registry) {
    auto chat = registry.Register<TableChat>("TableChat");
    // chatInput lies inside chatParent, the object showChat switches, so the input disappears with
    // the panel. Two methods need an argument from whatever calls them by name: showChat a bool
    // and ChatQuickMsg the message index.
    chat.Part("chatParent", &TableChat::chatParent)
        .Part("chatParent/Panel/chatInput", &TableChat::chatInput)
        .Part("Gifts", &TableChat::giftParent)
        .Method("showChat", &TableChat::showChat)
        .Method("HideChatParent", &TableChat::HideChatParent)
        .Method("ChatQuickMsg", &TableChat::ChatQuickMsg)
        .Method("ChatNormal", &TableChat::ChatNormal);
    // listChatShow is a std::array of four handles and listGift a vector, hence RefArray for one
    // and RefList for the other. The bubbles must be listed by local seat, since ShowChat indexes
    // them with ServerPosToLocal.
    scene::RefArray(chat, "listChatShow", &TableChat::listChatShow);
    scene::RefList(chat, "listGift", &TableChat::listGift);
    // The pictures must follow the order of TableChat::QuickTexts, because one emoticon index
    // selects both the text and the picture.
    scene::SpriteList(chat, "listSpriteEmoticon", &TableChat::listSpriteEmoticon);
    registry.Register<GiftEffect>("GiftEffect").Method("Hide", &GiftEffect::Hide);
    registry.Register<JackpotLabel>("JackpotLabel").Part("jackpotText", &JackpotLabel::jackpotText);
    registry.Register<WaveBanner>("WaveBanner");
    // Both path forms are mixed: the buttons lie below the component's own object, while bgBlack,
    // BombEffect and BGClick stand elsewhere in the scene and need a path from the top.
    registry.Register<PowerUpControls>("PowerUpControls")
        .Part("btnSnip/Cooldown", &PowerUpControls::snipCooldownImage)
        .Part("btnSnip/Count", &PowerUpControls::bgTextCountSnip)
        .Part("btnSpeedUp/Cooldown", &PowerUpControls::speedCooldownImage)
        .Part("btnSpeedUp/Count", &PowerUpControls::bgTextCountRF)
        .Part("btnAutoShoot", &PowerUpControls::btnAutoShoot)
        .Part("btnAutoShoot/Caption", &PowerUpControls::txtAutoShoot)
        .Part("btnBomb", &PowerUpControls::btnBomb)
        .Part("/Canvas/bgBlack", &PowerUpControls::bgBlack)
        .Part("focusEffect", &PowerUpControls::focusEffect)
        .Part("/BombEffect", &PowerUpControls::bombEffect)
        .Part("/BGClick", &PowerUpControls::bgClick)
        .Method("Snip", &PowerUpControls::Snip)
        .Method("SpeedUp", &PowerUpControls::SpeedUp)
        .Method("ClickBomb", &PowerUpControls::ClickBomb)
        .Method("AutoShoot", &PowerUpControls::AutoShoot);
}

void RegisterDuel(ComponentRegistry& registry) {
    auto hud = registry.Register<DuelHud>("DuelHud");
    // The score board is bound with ".", so it belongs on the same object as the hud. Number and
    // Time are bound apart from the objects that hold them, so a text can be written separately
    // from showing or hiding its block.
    hud.Part("btnInviteSolo", &DuelHud::btnInviteSolo)
        .Part("waitingText", &DuelHud::waitingText)
        .Part("countDownStartObj", &DuelHud::countDownStartObj)
        .Part("countDownStartObj/Number", &DuelHud::countDownStartText)
        .Part("vsObj", &DuelHud::vsObj)
        .Part("remainTimeObj", &DuelHud::remainTimeObj)
        .Part("remainTimeObj/Time", &DuelHud::remainTimeText)
        .Part("scorePanel", &DuelHud::scorePanel)
        .Part(".", &DuelHud::scoreBoard)
        .Part("soloWinPanel", &DuelHud::soloWinPanel)
        .Part("soloWinPanel/Panel/Prize", &DuelHud::soloWinText)
        .Part("soloLosePanel", &DuelHud::soloLosePanel)
        .Part("resultPanel", &DuelHud::resultPanel)
        .Part("soloGuidePanel", &DuelHud::soloGuidePanel)
        .Method("Invite", &DuelHud::Invite)
        .Method("ShowGuideSolo", &DuelHud::ShowGuideSolo);
    scene::RefArray(hud, "listTextPlayer", &DuelHud::listTextPlayer);
    scene::RefArray(hud, "playersSolo", &DuelHud::playersSolo);
    auto board = registry.Register<DuelScoreBoard>("DuelScoreBoard");
    board.Field("rank1Pos", &DuelScoreBoard::rank1Pos).Field("rank2Pos", &DuelScoreBoard::rank2Pos);
    scene::RefArray(board, "listScoreObj", &DuelScoreBoard::listScoreObj);
    scene::RefArray(board, "listCrown", &DuelScoreBoard::listCrown);
    scene::RefArray(board, "rankPlayerImage", &DuelScoreBoard::rankPlayerImage);
    scene::RefArray(board, "rankPlayerName", &DuelScoreBoard::rankPlayerName);
    scene::RefArray(board, "rankPlayerBalance", &DuelScoreBoard::rankPlayerBalance);
    // This is a single sprite, not a list for SpriteList to fill, so it is read by hand; the
    // result of ReadSprite goes back to the registry unchanged.
    board.Custom("myRankSprite", [](DuelScoreBoard& component, platform::ui::FieldReader& reader) {
        return reader.ReadSprite(component.myRankSprite);
    });
}

void RegisterSound(ComponentRegistry& registry) {
    auto type = registry.Register<SoundManager>("SoundManager");
    scene::ClipList(type, "listBgAudio", &SoundManager::listBgAudio);
    scene::ClipList(type, "listBgSoloAudio", &SoundManager::listBgSoloAudio);
    // The clips are all std::string members of SoundManager, so one loop over pairs of name and
    // member pointer binds them. The list type is spelled out because nested braces alone give the
    // compiler nothing to deduce. A new clip needs both a member in SoundManager and a pair here,
    // or this entry won't fill it.
    for (const auto& [name, clip] : std::initializer_list<std::pair<const char*, std::string SoundManager::*>>{
             {"gunSound", &SoundManager::gunSound},
             {"changeGun", &SoundManager::changeGun},
             {"coinDrop", &SoundManager::coinDrop},
             {"coinFly", &SoundManager::coinFly},
             {"playerJoin", &SoundManager::playerJoin},
             {"playerLeft", &SoundManager::playerLeft},
             {"click", &SoundManager::click},
             {"mermaidDie", &SoundManager::mermaidDie},
             {"cathantaiDie", &SoundManager::cathantaiDie},
             {"bombDie", &SoundManager::bombDie},
             {"bombExplosion", &SoundManager::bombExplosion},
             {"ting", &SoundManager::ting},
             {"vsAnimation", &SoundManager::vsAnimation},
             {"soloWin", &SoundManager::soloWin},
             {"soloLose", &SoundManager::soloLose}}) {
        scene::ClipField(type, name, clip);
    }
}

void RegisterHelp(ComponentRegistry& registry) {
    auto type = registry.Register<HelpPopup>("HelpPopup");
    // HelpPanel is a child of the component's object, so the component can stay active while the
    // panel is hidden. The four pages each have a Show method, but only hsSung and hsCa have a
    // toggle bound.
    type.Part("HelpPanel", &HelpPopup::helpPanel)
        .Part("HelpPanel/Popup/Pages/hsSung", &HelpPopup::hsSung)
        .Part("HelpPanel/Popup/Pages/hsCa", &HelpPopup::hsCa)
        .Part("HelpPanel/Popup/Pages/huongdan", &HelpPopup::huongdan)
        .Part("HelpPanel/Popup/Pages/jackpot", &HelpPopup::jackpot)
        .Part("HelpPanel/Popup/Tabs/toggleHsSung", &HelpPopup::toggleHsSung)
        .Part("HelpPanel/Popup/Tabs/toggleHsCa", &HelpPopup::toggleHsCa)
        .Method("ShowHelp", &HelpPopup::ShowHelp)
        .Method("ShowHsSung", &HelpPopup::ShowHsSung)
        .Method("ShowHsCa", &HelpPopup::ShowHsCa)
        .Method("ShowHuongDan", &HelpPopup::ShowHuongDan)
        .Method("ShowJackPot", &HelpPopup::ShowJackPot);
    scene::RefList(type, "helpGunImage", &HelpPopup::helpGunImage);
    scene::RefList(type, "helpGunPrice", &HelpPopup::helpGunPrice);
    scene::RefList(type, "hsFish", &HelpPopup::hsFish);
}

void RegisterEffects(ComponentRegistry& registry) {
    registry.Register<Toast>("Toast").Part(".", &Toast::image).Part("Text", &Toast::txt);
    registry.Register<PS>("PS");
    registry.Register<ShowHideAuto>("ShowHideAuto");
    auto water = registry.Register<WaterLight>("WaterLight");
    scene::SpriteList(water, "allSprites", &WaterLight::allSprites);
    // Bound as a field, the interval can differ between objects without a code change.
    water.Field("interval", &WaterLight::interval);
    registry.Register<SeaFloor>("SeaFloor").Field("prefix", &SeaFloor::prefix);
}

} // namespace

// The groups register separate component types and none reads what another added, so their order
// carries no meaning here. A new component must join a group that is called from this function, or
// its scene name stays unknown to the registry.
void RegisterTableComponents(ComponentRegistry& registry) {
    RegisterController(registry);
    RegisterSeats(registry);
    RegisterDriver(registry);
    RegisterInput(registry);
    RegisterChatAndPowerUps(registry);
    RegisterDuel(registry);
    RegisterSound(registry);
    RegisterHelp(registry);
    RegisterEffects(registry);
    views::RegisterViewComponents(registry);
}

} // namespace table
