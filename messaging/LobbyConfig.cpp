/*
 * Keeps the lobby settings in static members and moves them to and from JSON through one table
 * that pairs each key with a typed member pointer. ParseJson runs in two steps: Read converts the
 * received values into pending writes without touching a member, then Apply runs them, swaps the
 * agent list and drops the caches. ToJson and ToJsonString rebuild their cached results on the
 * next call. The agent list has its own mutex; the plain members and the caches have none, so
 * parsing and writing belong on one thread.
 */
#include "messaging/LobbyConfig.hpp"

#include "messaging/json/JSON.hpp"
#include "messaging/json/JSONErrors.hpp"

#include <array>
#include <mutex>
#include <stdexcept>
#include <variant>

namespace RozIz::WebService {

using Kestrum::JSONArray;
using Kestrum::NodeRef;

// These lists are the defaults; each stays until a received list under its key replaces it.
NodeRef LobbyConfig::ViettelCards = Kestrum::JSON::Parse("[10000, 50000]");
NodeRef LobbyConfig::VinaphoneCards = Kestrum::JSON::Parse("[20000, 50000]");
NodeRef LobbyConfig::MobiphoneCards = Kestrum::JSON::Parse("[10000, 100000]");
NodeRef LobbyConfig::VTTR = Kestrum::JSON::Parse("[1, 1, 1, 1, 1, 1, 1, 1]");
NodeRef LobbyConfig::VNPR = Kestrum::JSON::Parse("[1, 1, 1, 1, 1, 1, 1, 1]");
NodeRef LobbyConfig::VMSR = Kestrum::JSON::Parse("[1, 1, 1, 1, 1, 1, 1, 1]");
NodeRef LobbyConfig::VTTF = Kestrum::JSON::Parse("[1, 1, 1, 1, 1, 1, 1, 1]");
NodeRef LobbyConfig::VNPF = Kestrum::JSON::Parse("[1, 1, 1, 1, 1, 1, 1, 1]");
NodeRef LobbyConfig::VMSF = Kestrum::JSON::Parse("[1, 1, 1, 1, 1, 1, 1, 1]");
NodeRef LobbyConfig::CashOutViettelCards = Kestrum::JSON::Parse("[10000, 20000, 50000]");
NodeRef LobbyConfig::CashOutVinaphoneCards = Kestrum::JSON::Parse("[20000, 50000]");
NodeRef LobbyConfig::CashOutMobiphoneCards = Kestrum::JSON::Parse("[10000, 50000, 100000]");

namespace {

using Member = std::variant<bool*, std::int32_t*, float*, std::string*, NodeRef*>;

// The pointer type held by the variant decides how the value is read in WriteOf and written in
// Written, so a new setting of an existing type needs only a row in Fields and a key in
// WriteOrder.
struct Field {
    std::string_view key;
    Member member;
};

// Every member but the agent list, in the order ParseJson reads them.
const std::array<Field, 42> Fields{{
    {"cin", &LobbyConfig::ActiveCashIn},
    {"cout", &LobbyConfig::ActiveCashOut},
    {"agen", &LobbyConfig::ActiveAgency},
    {"gico", &LobbyConfig::ActiveGiftCode},
    {"iap", &LobbyConfig::ActiveIAP},
    {"vitel", &LobbyConfig::ActiveViettel},
    {"vina", &LobbyConfig::ActiveVinaphone},
    {"mobi", &LobbyConfig::ActiveMobiphone},
    {"vic", &LobbyConfig::ViettelCards},
    {"vnc", &LobbyConfig::VinaphoneCards},
    {"moc", &LobbyConfig::MobiphoneCards},
    {"vttr", &LobbyConfig::VTTR},
    {"vnpr", &LobbyConfig::VNPR},
    {"vmsr", &LobbyConfig::VMSR},
    {"vttf", &LobbyConfig::VTTF},
    {"vnpf", &LobbyConfig::VNPF},
    {"vmsf", &LobbyConfig::VMSF},
    {"cir", &LobbyConfig::CashInRate},
    {"cor", &LobbyConfig::CashOutRate},
    {"ali", &LobbyConfig::ActiveLogin},
    {"arg", &LobbyConfig::ActiveRegister},
    {"covitel", &LobbyConfig::ActiveCashOutViettel},
    {"covina", &LobbyConfig::ActiveCashOutVinaphone},
    {"comobi", &LobbyConfig::ActiveCashOutMobiphone},
    {"covic", &LobbyConfig::CashOutViettelCards},
    {"covnc", &LobbyConfig::CashOutVinaphoneCards},
    {"comoc", &LobbyConfig::CashOutMobiphoneCards},
    {"dc", &LobbyConfig::DailyCash},
    {"vcg", &LobbyConfig::VerifyGiftCash},
    {"code", &LobbyConfig::CodeVersion},
    {"ourl", &LobbyConfig::OutDateVersionUrl},
    {"aca", &LobbyConfig::AllowClientActive},
    {"mista", &LobbyConfig::MinIdleSecondToActive},
    {"mcita", &LobbyConfig::MinCardInToActive},
    {"mitta", &LobbyConfig::MinIapTimeToActive},
    {"asl5", &LobbyConfig::ActiveSlot5},
    {"abc", &LobbyConfig::ActiveRozIz},
    {"atx", &LobbyConfig::ActiveTaiXiu},
    {"adid", &LobbyConfig::AdsId},
    {"adapp", &LobbyConfig::AdsAppId},
    {"mjfb", &LobbyConfig::MinJoinFreeBc},
    {"mjsb", &LobbyConfig::MinJoinSoloBc},
}};

// The order ToJson writes them in, before "dbtors".
constexpr std::array<std::string_view, 42> WriteOrder{
    "cin",    "cout",   "agen",  "gico",  "iap",   "vitel", "vina",  "mobi", "cir",  "cor",  "ali",
    "arg",    "vic",    "vnc",   "moc",   "vttr",  "vnpr",  "vmsr",  "vttf", "vnpf", "vmsf", "covitel",
    "covina", "comobi", "covic", "covnc", "comoc", "dc",    "vcg",   "code", "ourl", "aca",  "mista",
    "mcita",  "mitta",  "asl5",  "abc",   "atx",   "adid",  "adapp", "mjfb", "mjsb"};

// Joins the lambdas into one overload set, from which std::visit picks by pointer type. There is
// no deduction guide, so this relies on C++20 deducing the template arguments of an aggregate.
template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};

const Member& MemberOf(std::string_view key) {
    for (const Field& field : Fields) {
        if (field.key == key) {
            return field.member;
        }
    }
    // Reached when WriteOrder holds a key that Fields lacks, so the two tables must be changed
    // together.
    throw std::logic_error("LobbyConfig: no member for a written key");
}

// Deployment data: the agents shown until the first "meta" replaces them.
std::vector<Distributor> BuiltInDistributors() {
    return {
        {428615, "Nguyễn Văn Hùng", "0912.345.678", "Cả nước", "https://social.example/daily.hung", 1},
        {531902, "Trần Thị Mai", "0987.654.321", "Cả nước", "https://social.example/daily.mai", 1},
        {604377, "Lê Minh Tuấn", "0903.112.233", "Cả nước", "https://social.example/daily.tuan", 1},
        {715248, "Phạm Thu Hà", "0934.556.677", "Cả nước", "https://social.example/daily.ha", 2},
        {826031, "Hoàng Đức Anh", "0978.889.900", "Cả nước", "https://social.example/daily.ducanh", 2},
        {937164, "Vũ Ngọc Lan", "0966.223.344", "Cả nước", "https://social.example/daily.lan", 2},
    };
}

// The mutex guards the agents only; hold it for each access to the vector.
struct AgentList {
    std::mutex mutex;
    std::vector<Distributor> agents = BuiltInDistributors();
};

// A function-local static is built on the first call, so the list is ready even if it is asked for
// during static initialisation.
AgentList& Agents() {
    static AgentList list;
    return list;
}

// Empty text and an absent object both mean "not built yet". Only Apply resets them; code that
// sets a member directly leaves the old results in place.
struct Caches {
    std::string text;
    NodeRef object;
};

Caches& TheCaches() {
    static Caches caches;
    return caches;
}

using Write = std::function<void()>;

// Captures the converted value and the address of a static member, which stays valid however long
// the write waits.
template <class T>
[[nodiscard]] Write Assign(T* member, T value) {
    return [member, value = std::move(value)] { *member = value; };
}

// The write of one received value, converted now so that a bad one fails before any write.
// Empty for a list key whose value is no list: the screens walk these as lists, so anything
// else keeps the old one.
[[nodiscard]] Write WriteOf(const Member& member, const NodeRef& value) {
    // A flag is true for any integer but 0: a received 2 sets true, and Written later gives 1. A
    // text without a value becomes an empty string.
    return std::visit(
        Overloaded{
            [&](bool* flag) { return Assign(flag, value->AsInt() != 0); },
            [&](std::int32_t* number) { return Assign(number, value->AsInt()); },
            [&](float* number) { return Assign(number, value->AsFloat()); },
            [&](std::string* text) { return Assign(text, value.ToText().value_or(std::string())); },
            [&](NodeRef* list) { return value.As<JSONArray>() != nullptr ? Assign(list, value) : Write{}; },
        },
        member);
}

// Flags go out as 1 or 0 rather than as JSON booleans, the form WriteOf reads back with AsInt.
NodeRef Written(const Member& member) {
    return std::visit(Overloaded{
                          [](bool* flag) { return NodeRef(std::int32_t{*flag ? 1 : 0}); },
                          [](std::int32_t* number) { return NodeRef(*number); },
                          [](float* number) { return NodeRef(*number); },
                          [](std::string* text) { return NodeRef(*text); },
                          [](NodeRef* list) { return *list; },
                      },
                      member);
}

} // namespace

std::variant<LobbyConfig::Changes, Kestrum::ReadFailure> LobbyConfig::Read(const NodeRef& data) {
    Changes changes;
    // Declared outside the try so that the handler can name the key being read when the error
    // came.
    std::string_view key;
    try {
        for (const Field& field : Fields) {
            key = field.key;
            // A key that was not sent adds no write, so its member keeps its present value.
            if (data->HasKey(field.key)) {
                // An empty Write must be left out here, because calling an empty std::function
                // throws std::bad_function_call.
                if (auto write = WriteOf(field.member, data[field.key])) {
                    changes.writes.push_back(std::move(write));
                }
            }
        }
        // A bad number inside any agent is reported under this key, not under the agent's own key.
        key = "dbtors";
        if (const auto received = data["dbtors"].As<JSONArray>()) {
            for (const NodeRef& item : received->List()) {
                Distributor agent;
                agent.ParseJson(item);
                changes.agents.push_back(std::move(agent));
            }
        }
    } catch (const Kestrum::JSONError& error) {
        return Kestrum::ReadFailure{std::string(key), error.what()};
    }
    return changes;
}

// Takes the changes by value so that the agents can be moved out. Unlike the members, the agent
// list is replaced whole: with no "dbtors" list received, it becomes empty.
void LobbyConfig::Apply(Changes changes) {
    for (const auto& write : changes.writes) {
        write();
    }
    {
        AgentList& list = Agents();
        const std::lock_guard lock(list.mutex);
        list.agents = std::move(changes.agents);
    }
    // Dropped after the writes, so the next ToJson builds from the new values.
    TheCaches() = Caches{};
}

// All or nothing: if "cin" is good but "cor" is malformed, the failure names "cor" and "cin" keeps
// its old value too.
std::optional<Kestrum::ReadFailure> LobbyConfig::ParseJson(const NodeRef& data) {
    auto read = Read(data);
    if (auto* failure = std::get_if<Kestrum::ReadFailure>(&read)) {
        return std::move(*failure);
    }
    Apply(std::get<Changes>(std::move(read)));
    return std::nullopt;
}

NodeRef LobbyConfig::ToJson() {
    Caches& caches = TheCaches();
    if (!caches.object.IsAbsent()) {
        // NodeRef wraps a shared pointer, so callers get the cached object itself and must not
        // change it.
        return caches.object;
    }
    auto object = Kestrum::JSONObject::Make();
    for (const std::string_view key : WriteOrder) {
        object->Add(std::string(key), Written(MemberOf(key)));
    }
    auto agents = JSONArray::Make();
    {
        AgentList& list = Agents();
        // The mutex is not recursive: nothing called in this loop may use Distributors or Apply.
        const std::lock_guard lock(list.mutex);
        for (const Distributor& agent : list.agents) {
            agents->Add(agent.ToJson());
        }
    }
    object->Add("dbtors", agents);
    // Stored only once complete; a throw before this leaves the cache absent and the next call
    // starts afresh.
    caches.object = object;
    return object;
}

std::string LobbyConfig::ToJsonString() {
    Caches& caches = TheCaches();
    if (caches.text.empty()) {
        // Goes through ToJson, so this fills the object cache as well.
        caches.text = ToJson().ToString();
    }
    return caches.text;
}

// Returns a copy made under the lock, so the caller's list stays valid when Apply replaces the
// agents.
std::vector<Distributor> LobbyConfig::Distributors() {
    AgentList& list = Agents();
    const std::lock_guard lock(list.mutex);
    return list.agents;
}

} // namespace RozIz::WebService
