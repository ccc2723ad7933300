#pragma once

#include "messaging/Distributor.hpp"
#include "messaging/json/JSONNode.hpp"
#include "messaging/json/ReadFailure.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace RozIz::WebService {

// The lobby's service switches and lists, from the "meta" object of the sign-in replies: which
// top-up, exchange and game features are on, card amounts and bonus rates per telco, rates,
// the version gate, minimum balances and agents. One process-wide record that starts with
// built-in defaults; each "meta" overwrites the keys it carries and nothing resets it. The
// screens read the members directly, on the main thread; only the agent list is locked.
class LobbyConfig {
public:
    LobbyConfig() = delete;

    static inline bool ActiveCashIn = true;
    static inline bool ActiveCashOut = true;
    static inline bool ActiveAgency = true;
    static inline bool ActiveGiftCode = true;
    static inline bool ActiveIAP = true;
    static inline bool ActiveViettel = true;
    static inline bool ActiveVinaphone = true;
    static inline bool ActiveMobiphone = true;
    // The list members hold the array nodes themselves: a received list replaces the member
    // by the reply's own node. Items are numbers.
    static Kestrum::NodeRef ViettelCards;
    static Kestrum::NodeRef VinaphoneCards;
    static Kestrum::NodeRef MobiphoneCards;
    // Top-up bonus percentages, aligned with the recharge screen's eight card amounts.
    static Kestrum::NodeRef VTTR;
    static Kestrum::NodeRef VNPR;
    static Kestrum::NodeRef VMSR;
    static Kestrum::NodeRef VTTF;
    static Kestrum::NodeRef VNPF;
    static Kestrum::NodeRef VMSF;
    static inline float CashInRate = 1.0F;
    static inline float CashOutRate = 1.15F;
    static inline bool ActiveLogin = true;
    static inline bool ActiveRegister = true;
    static inline bool ActiveCashOutViettel = true;
    static inline bool ActiveCashOutVinaphone = true;
    static inline bool ActiveCashOutMobiphone = true;
    static Kestrum::NodeRef CashOutViettelCards;
    static Kestrum::NodeRef CashOutVinaphoneCards;
    static Kestrum::NodeRef CashOutMobiphoneCards;
    static inline std::int32_t DailyCash = 500;
    static inline std::int32_t VerifyGiftCash = 3000;
    static inline std::int32_t CodeVersion = 1;
    static inline std::string OutDateVersionUrl;
    static inline bool AllowClientActive = true;
    static inline float MinIdleSecondToActive = 600.0F;
    static inline std::int32_t MinCardInToActive = 100000;
    static inline std::int32_t MinIapTimeToActive = 2;
    static inline bool ActiveSlot5 = true;
    static inline bool ActiveRozIz = true;
    static inline bool ActiveTaiXiu = true;
    static inline std::string AdsId;
    static inline std::string AdsAppId;
    // Multiples of a room's blind.
    static inline float MinJoinFreeBc = 1.0F;
    static inline float MinJoinSoloBc = 1.0F;

    // A "meta" that read whole, not yet applied.
    class Changes {
    private:
        friend class LobbyConfig;
        std::vector<std::function<void()>> writes;
        std::vector<Distributor> agents;
    };

    // Reads a "meta" object (present or not) without applying it. A key it lacks keeps its
    // member, except "dbtors": the agent list is always rebuilt, empty when the key is
    // missing or not a list. A list key whose value is not a list keeps the member. Booleans
    // arrive as ints (not 0 is on). A value that does not convert gives the failure at its
    // key instead of the changes.
    [[nodiscard]] static std::variant<Changes, Kestrum::ReadFailure> Read(const Kestrum::NodeRef& data);
    // Applies what Read gave; cannot fail.
    static void Apply(Changes changes);
    // Read, then Apply when it read whole: the record changes whole or not at all.
    [[nodiscard]] static std::optional<Kestrum::ReadFailure> ParseJson(const Kestrum::NodeRef& data);
    // The record as an object in its writing order, cached until the next ParseJson.
    [[nodiscard]] static Kestrum::NodeRef ToJson();
    [[nodiscard]] static std::string ToJsonString();

    // A copy of the agent list, taken under its lock.
    [[nodiscard]] static std::vector<Distributor> Distributors();
};

} // namespace RozIz::WebService
