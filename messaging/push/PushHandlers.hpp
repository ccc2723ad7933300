#pragma once

#include "messaging/json/JSONNode.hpp"

// The handler of each push route, one function per route, as the route table of
// PushDispatch names them. Internal to the dispatcher: each reads its fields first (a field
// that does not read throws Kestrum::JSONError before any effect) and acts on the screens
// only while they exist.
namespace RozIz::Libs {
class GameRozIz;
}

namespace RozIz::Libs::push {

// Seats (SeatPushes.cpp).
void OnEnterPlayer(GameRozIz& world, const Kestrum::NodeRef& body);
void OnLeavePlayer(GameRozIz& world, const Kestrum::NodeRef& body);

// Shots, deaths, balances, lines and the duel's end at the table (TablePushes.cpp).
void OnShoot(GameRozIz& world, const Kestrum::NodeRef& body);
void OnObjectDie(GameRozIz& world, const Kestrum::NodeRef& body);
void OnUpdateCash(GameRozIz& world, const Kestrum::NodeRef& body);
void OnRefundBullet(GameRozIz& world, const Kestrum::NodeRef& body);
void OnChat(GameRozIz& world, const Kestrum::NodeRef& body);
void OnUseBomb(GameRozIz& world, const Kestrum::NodeRef& body);
void OnEndSolo(const Kestrum::NodeRef& body);

// Corrections of the world and its state (WorldPushes.cpp).
void OnUpdateObject(GameRozIz& world, const Kestrum::NodeRef& body);
void OnItemUse(GameRozIz& world, const Kestrum::NodeRef& body);
void OnRemoveAllObject(GameRozIz& world, const Kestrum::NodeRef& body);
void OnNewState(GameRozIz& world, const Kestrum::NodeRef& body);

// The balance changed by the server (ReloadCash.cpp); the world, when attached, only for
// the own seat's label.
void ReloadCash(GameRozIz* world, const Kestrum::NodeRef& body);

// Announcements, jackpots and the dice game (AnnouncementPushes.cpp).
void OnUpdateJackpot(const Kestrum::NodeRef& body);
void OnBcJackpot(const Kestrum::NodeRef& body);
void OnSlotJp(const Kestrum::NodeRef& body);
void OnAlert(const Kestrum::NodeRef& body);
void OnTaiXiuChat(const Kestrum::NodeRef& body);
void Tx0(const Kestrum::NodeRef& body);

} // namespace RozIz::Libs::push
