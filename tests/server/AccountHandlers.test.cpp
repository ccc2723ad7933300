// The account routes as the network layer will call them: bodies shaped like the client's,
// the reply fields and kinds the client reads, its error codes, and hostile bodies.
#include "server/accounts/AccountHandlers.hpp"

#include "AccountTestKit.hpp"
#include "messaging/json/JSON.hpp"
#include "platform/log/Log.hpp"
#include "server/accounts/AccountErrors.hpp"
#include "server/sqlite/SqliteConnection.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace server::accounts {
namespace {

using Kestrum::JSONArray;
using Kestrum::JSONBinaryTag;
using Kestrum::JSONData;
using Kestrum::JSONObject;
using Kestrum::NodeRef;

constexpr std::int64_t MsPerDay = 86'400'000;

// Values turn into nodes at the call, so std::int32_t{7} stays an integer while text goes through
// NodeRef's own typing.
[[nodiscard]] NodeRef Body(std::initializer_list<std::pair<const char*, NodeRef>> members) {
    auto body = JSONObject::Make();
    for (const auto& [key, value] : members) {
        body->Add(key, value);
    }
    return body;
}

// Text values are typed by their content, as the client's request builder does.
[[nodiscard]] NodeRef RegisterBody(std::string_view name, std::string_view password,
                                   std::string_view device = "device-1") {
    return Body({{"deviceId", device},
                 {"platform", "android"},
                 {"language", "vi"},
                 {"username", name},
                 {"password", password},
                 {"appId", "app"},
                 {"vcode", std::int32_t{7}},
                 {"cp", "CP"}});
}

[[nodiscard]] NodeRef LoginBody(std::string_view name, std::string_view password) {
    return Body({{"username", name},
                 {"password", password},
                 {"deviceId", "device-1"},
                 {"appId", "app"},
                 {"vcode", std::int32_t{7}}});
}

// Whatever is not a JSONData node comes out as Object, so the answer tells something only when it
// is compared with a scalar kind.
[[nodiscard]] JSONBinaryTag KindOf(const NodeRef& node) {
    const auto data = node.As<JSONData>();
    return data != nullptr ? data->JsonDataType() : JSONBinaryTag::Object;
}

// The kind is checked before the value, so a number or a text that converts to true does not pass
// for a real boolean.
[[nodiscard]] bool IsOk(const NodeRef& reply) {
    return KindOf(reply["ok"]) == JSONBinaryTag::BoolValue && reply["ok"].To<bool>();
}

[[nodiscard]] std::int32_t ErrOf(const NodeRef& reply) { return reply["err"].To<std::int32_t>(); }

// Runs the account routes against a real store in a temporary database, with one worker and a
// clock the test sets. The helpers hide that some routes answer through a callback: they start the
// route, deliver the pool's results on the test's thread and return the reply as if the call had
// been direct. `connection` is the player most tests act as; tests that need a second client make
// their own.
class AccountHandlersTest : public ::testing::Test {
protected:
    AccountHandlersTest() {
        meta->Add("code", std::int32_t{1});
        config->Add("TableStartingBlinds", JSONArray::Make());
        // Hands out the fixture's own node on each call, which lets a test compare pointers to see
        // that the reply shares it.
        settings.meta = [this] { return NodeRef(meta); };
        settings.config = [this] { return NodeRef(config); };
        // Reads the member at call time, so a test can move the clock after the handlers are
        // built.
        settings.nowMs = [this] { return nowMs; };
    }

    AccountHandlers& Handlers() {
        // Built at the first route call, not in the constructor, so a test can change `settings`
        // first. A test that changes them later has to reset `handlers` to have them built again.
        if (!handlers) {
            handlers = std::make_unique<AccountHandlers>(*store, workers, settings);
        }
        return *handlers;
    }

    // The routes as the lobby calls them, waited for until the pool's work is done: a sign-in
    // route's attempt, bound to the connection when it holds an account.
    NodeRef SignInVia(void (AccountHandlers::*route)(const NodeRef&, AccountHandlers::SignInDone), const NodeRef& body,
                      AccountConnection& on, std::string_view name) {
        // Empty until the route answers, which may be inside the call, for a refusal found at
        // once, or later during DeliverUntil.
        std::optional<SignInAttempt> attempt;
        (Handlers().*route)(body, [&](SignInAttempt made) { attempt = std::move(made); });
        EXPECT_TRUE(testkit::DeliverUntil(workers, [&] { return attempt.has_value(); }));
        // No answer came: the expectation above has already failed the test, and the empty node
        // keeps the caller from reading an attempt that is not there.
        if (!attempt) {
            return NodeRef();
        }
        // Signing in takes two steps: the route just finds the account, and SignIn binds it to the
        // connection and builds the reply. A refusal skips the second step and leaves `on` as it
        // was.
        return attempt->account ? Handlers().SignIn(std::move(*attempt->account), on, name) : attempt->refusal;
    }
    NodeRef Register(const NodeRef& body, AccountConnection& on) {
        return SignInVia(&AccountHandlers::Register, body, on, "register");
    }
    NodeRef Login(const NodeRef& body, AccountConnection& on) {
        return SignInVia(&AccountHandlers::Login, body, on, "login");
    }
    NodeRef QuickLogin(const NodeRef& body, AccountConnection& on) {
        return SignInVia(&AccountHandlers::QuickLogin, body, on, "quickLogin");
    }
    NodeRef ChangePassword(const NodeRef& body, AccountConnection& on) {
        std::optional<NodeRef> reply;
        // Unlike the sign-in routes, this one hands over its finished reply, so there is no second
        // step.
        Handlers().ChangePassword(body, on, [&](NodeRef made) { reply = std::move(made); });
        EXPECT_TRUE(testkit::DeliverUntil(workers, [&] { return reply.has_value(); }));
        return reply.value_or(NodeRef());
    }

    // A registered account signed in on `connection`; returns the register reply.
    NodeRef SignedIn(std::string_view name = "player_one", std::string_view password = "secret-1") {
        NodeRef reply = Register(RegisterBody(name, password), connection);
        // EXPECT, because GoogleTest's ASSERT macros work only in functions that return void. The
        // test goes on after a failure here.
        EXPECT_TRUE(IsOk(reply)) << reply.ToString();
        return reply;
    }

    // Members are destroyed from the last to the first, so the order matters: the handlers, which
    // are given the store and the pool, go before both, and the store goes before its database
    // file. All of them exist by the time the constructor's body fills in the settings.
    testkit::TempDatabase file;
    std::unique_ptr<AccountStore> store = std::make_unique<AccountStore>(file.Path(), testkit::FastSettings());
    WorkerPool workers{1}; // stops before the store goes
    std::shared_ptr<JSONObject> meta = JSONObject::Make();
    std::shared_ptr<JSONObject> config = JSONObject::Make();
    // A fixed time, so the daily bonus does not depend on when the tests run.
    std::int64_t nowMs = 1'750'000'000'000;
    AccountHandlerSettings settings;
    std::unique_ptr<AccountHandlers> handlers;
    AccountConnection connection;
};

TEST_F(AccountHandlersTest, LoginReplyCarriesEverySessionFieldInKinds) {
    const NodeRef reply = SignedIn("player_one", "secret-1");
    const auto account = store->FindByName("player_one");
    ASSERT_TRUE(account.has_value());
    EXPECT_EQ(connection.userId, account->id) << "the connection is bound to the account";

    // Compares the whole list, order included, so a field added, dropped or moved in the reply
    // fails here. There is no "bonus", as this test sets none.
    EXPECT_EQ(reply->Keys(),
              (std::vector<std::string>{"ok", "err", "username", "password", "userId", "avatar", "cash", "nickname",
                                        "level", "exp", "phone", "iap", "cardin", "onlineTime", "meta", "config"}));
    EXPECT_EQ(KindOf(reply["username"]), JSONBinaryTag::String);
    EXPECT_EQ(reply["username"]->Value(), "player_one");
    EXPECT_EQ(KindOf(reply["userId"]), JSONBinaryTag::UIntValue);
    EXPECT_EQ(reply["userId"].To<std::int64_t>(), account->id);
    EXPECT_EQ(reply["cash"].To<std::int64_t>(), account->cash);
    // Text is typed by its content when it becomes a node, so "0" would turn into a number unless
    // the reply makes it a text on purpose.
    EXPECT_EQ(KindOf(reply["avatar"]), JSONBinaryTag::String) << "a digit avatar stays text";
    EXPECT_EQ(reply["avatar"]->Value(), "0");
    EXPECT_EQ(reply["level"].To<std::int32_t>(), 1);
    EXPECT_EQ(reply["nickname"]->Value(), "");
    EXPECT_EQ(reply["phone"]->Value(), "");
    // Compares the pointers: an equal copy would not do.
    EXPECT_EQ(reply["meta"].Ptr(), meta) << "the caller's node, shared";
    EXPECT_EQ(reply["config"].Ptr(), config);

    // The reply's "password" holds the session token, which the client sends on in place of the
    // real one.
    const std::string token = reply["password"]->Value();
    EXPECT_NE(token, "secret-1") << "the real password never goes back";
    EXPECT_EQ(KindOf(reply["password"]), JSONBinaryTag::String);
    EXPECT_TRUE(store->VerifySession("player_one", token));
}

TEST_F(AccountHandlersTest, SignInRoutesShareTheReplyAndRotateTheToken) {
    const std::string registered = SignedIn("rotating", "secret-1")["password"]->Value();
    AccountConnection other;
    const NodeRef login = Login(LoginBody("rotating", "secret-1"), other);
    ASSERT_TRUE(IsOk(login));
    // The first connection keeps its userId after the second login. What ends is its token, as the
    // next checks show.
    EXPECT_EQ(other.userId, connection.userId);
    const std::string loggedIn = login["password"]->Value();
    EXPECT_FALSE(store->VerifySession("rotating", registered)) << "re-login ends the old session";
    EXPECT_TRUE(store->VerifySession("rotating", loggedIn));

    AccountConnection device;
    // A device not seen before gets an account of its own, and the name and token in the reply
    // have to work like those of a registered one.
    const NodeRef quick = QuickLogin(Body({{"deviceId", "phone-42"},
                                           {"platform", "android"},
                                           {"language", "vi"},
                                           {"appId", "app"},
                                           {"vcode", std::int32_t{7}},
                                           {"cp", "CP"}}),
                                     device);
    ASSERT_TRUE(IsOk(quick));
    EXPECT_GT(device.userId, 0);
    EXPECT_TRUE(store->VerifySession(quick["username"]->Value(), quick["password"]->Value()));
    // The same device finds its account again, and the id alone is enough for that.
    EXPECT_EQ(QuickLogin(Body({{"deviceId", "phone-42"}}), device)["userId"].To<std::int64_t>(), device.userId);
}

TEST_F(AccountHandlersTest, PasswordsAreCheckedOnTheWorkersAndAnsweredOnTheDeliveringThread) {
    SignedIn("pooled_one", "secret-1");
    // Holds no value until the callback runs, so it tells both whether the answer came and on
    // which thread.
    std::optional<std::thread::id> answeredOn;
    Handlers().Login(LoginBody("pooled_one", "secret-1"), [&](SignInAttempt attempt) {
        EXPECT_TRUE(attempt.account.has_value());
        answeredOn = std::this_thread::get_id();
    });
    EXPECT_FALSE(answeredOn) << "not inside the call: the password is verified on a worker";
    ASSERT_TRUE(testkit::DeliverUntil(workers, [&] { return answeredOn.has_value(); }));
    // The callback runs on the thread that delivers, not on the worker, so it can touch the
    // caller's state without a lock.
    EXPECT_EQ(*answeredOn, std::this_thread::get_id());

    // A refusal found without the password comes at once.
    bool refused = false;
    // A password of one character breaks the rules, so there is nothing to verify. The callback
    // has run by the time Login returns, and the pool was given no work.
    Handlers().Login(LoginBody("pooled_one", "x"), [&](const SignInAttempt& attempt) {
        refused = !attempt.account && ErrOf(attempt.refusal) == errors::Login::Invalid;
    });
    EXPECT_TRUE(refused);
    EXPECT_EQ(workers.Pending(), 0u);
}

TEST_F(AccountHandlersTest, ADigitsOnlyPasswordArrivingAsANumberStillWorks) {
    // The client's node for "12345678" is a number, not a text.
    ASSERT_TRUE(NodeRef("12345678").As<JSONData>()->IsInteger());
    // Registering takes the password through the same typing, so both routes have to turn the
    // number back into the same text.
    SignedIn("digits_user", "12345678");
    AccountConnection other;
    EXPECT_TRUE(IsOk(Login(LoginBody("digits_user", "12345678"), other)));
}

TEST_F(AccountHandlersTest, ErrorCodesTheClientMaps) {
    SignedIn("existing", "secret-1");
    struct Case {
        const char* why;
        NodeRef reply;
        std::int32_t err;
    };
    // Shared by all the cases, so the one check after the loop covers every failure.
    AccountConnection fresh;
    // The routes run while this list is built, from top to bottom; the loop just looks at finished
    // replies. A wrong password and an unknown name share a code, so the answer does not tell
    // whether a name exists. "exist." is long enough, so it is the dot that breaks the rule.
    const std::vector<Case> cases = {
        {"register: name taken", Register(RegisterBody("existing", "secret-2"), fresh), errors::Register::NameTaken},
        {"register: 5-character name", Register(RegisterBody("abcde", "secret-2"), fresh), errors::Register::Invalid},
        {"register: name equals password", Register(RegisterBody("same_same", "same_same"), fresh),
         errors::Register::Invalid},
        {"login: wrong password", Login(LoginBody("existing", "secret-2"), fresh), errors::Login::WrongCredentials},
        {"login: unknown name", Login(LoginBody("nobody_here", "secret-1"), fresh), errors::Login::WrongCredentials},
        {"login: name breaks the rule", Login(LoginBody("exist.", "secret-1"), fresh), errors::Login::Invalid},
        {"quickLogin: no device", QuickLogin(Body({}), fresh), errors::QuickLogin::Invalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Without the kind check, an "ok" that is missing or a text could pass for a plain false.
        EXPECT_EQ(KindOf(c.reply["ok"]), JSONBinaryTag::BoolValue);
        EXPECT_FALSE(c.reply["ok"].To<bool>());
        EXPECT_EQ(ErrOf(c.reply), c.err);
    }
    EXPECT_EQ(fresh.userId, 0) << "failures bind nothing";
    // Codes the client reads as "locked" or "signed in elsewhere" would mislead it.
    for (const std::int32_t misleading : {2, 102, -10, 404, -2}) {
        EXPECT_NE(errors::Login::WrongCredentials, misleading);
        EXPECT_NE(errors::Login::Invalid, misleading);
        EXPECT_NE(errors::Login::Internal, misleading);
    }
    // With the two checks below, the code has to be under -10 and neither -11 nor -15; -12 would
    // pass, for example.
    EXPECT_LT(errors::Register::NameTaken, -10) << "shown as the name-taken text";
    EXPECT_NE(errors::Register::NameTaken, -11);
    EXPECT_NE(errors::Register::NameTaken, -15);
}

TEST_F(AccountHandlersTest, DailyBonusOnTheFirstSignInOfADay) {
    // Has to come before the first route call, which builds the handlers from these settings.
    settings.dailyBonus = 500;
    // Registering counts as the day's first sign-in, so it already pays the bonus.
    const NodeRef first = SignedIn("bonus_user", "secret-1");
    ASSERT_TRUE(first->HasKey("bonus"));
    EXPECT_EQ(first["bonus"].To<std::int64_t>(), 500);
    // The reply's cash already includes the bonus; a client that added "bonus" to it would count
    // it twice.
    EXPECT_EQ(first["cash"].To<std::int64_t>(), testkit::FastSettings().startingCash + 500);

    const NodeRef sameDay = Login(LoginBody("bonus_user", "secret-1"), connection);
    EXPECT_FALSE(sameDay->HasKey("bonus"));
    // A full day forward falls on the next day whatever the hour of the clock, so the test does
    // not depend on where a day begins.
    nowMs += MsPerDay;
    const NodeRef nextDay = Login(LoginBody("bonus_user", "secret-1"), connection);
    EXPECT_EQ(nextDay["bonus"].To<std::int64_t>(), 500);
    // Two bonuses of 500. The sign-in in between paid nothing, or this would be 1500 more than the
    // start.
    EXPECT_EQ(nextDay["cash"].To<std::int64_t>(), testkit::FastSettings().startingCash + 1000);
}

TEST_F(AccountHandlersTest, ProfileRoutesNeedASignedInConnection) {
    // Never signed in, so its userId names no account.
    AccountConnection nobody;
    EXPECT_EQ(ErrOf(Handlers().UpdateNickname(Body({{"nickname", "Nick123"}}), nobody)), errors::Nickname::NotSignedIn);
    EXPECT_EQ(ErrOf(Handlers().UpdateProfile(Body({{"avatar", "1"}, {"phone", ""}}), nobody)),
              errors::Profile::NotSignedIn);
    // These passwords are shorter than the rules allow, yet the answer is about the sign-in: that
    // check comes before the body is looked at.
    EXPECT_EQ(ErrOf(ChangePassword(Body({{"oldPass", "a"}, {"newPass", "b"}}), nobody)), errors::Profile::NotSignedIn);
    EXPECT_EQ(ErrOf(Handlers().GetProfile(Body({{"userId", std::int64_t{100001}}}), nobody)),
              errors::Profile::NotSignedIn);
}

TEST_F(AccountHandlersTest, UpdateNickname) {
    SignedIn("nick_owner", "secret-1");
    // The value becomes a node at the call, so a nickname of digits reaches the route as a number.
    const auto nickname = [&](NodeRef value) {
        return Handlers().UpdateNickname(Body({{"nickname", value}}), connection);
    };
    // The underscore alone would make this Invalid, as "abc_123" shows below, so the comparison
    // with the username has to come before the rule on characters.
    EXPECT_EQ(ErrOf(nickname("nick_owner")), errors::Nickname::SameAsUsername);
    EXPECT_EQ(ErrOf(nickname("abc")), errors::Nickname::Invalid);
    EXPECT_EQ(ErrOf(nickname("abc_123")), errors::Nickname::Invalid);
    // A missing member is refused like a bad one, without an exception.
    EXPECT_EQ(ErrOf(Handlers().UpdateNickname(Body({}), connection)), errors::Nickname::Invalid);
    EXPECT_TRUE(IsOk(nickname("12345678"))) << "digits arrive as a number node";
    // Read from the store, to see that the number was saved as the text the player typed.
    EXPECT_EQ(store->Find(connection.userId)->nickname, "12345678");
}

TEST_F(AccountHandlersTest, UpdateProfileSetsTheAvatarOnly) {
    SignedIn("avatar_owner", "secret-1");
    const auto update = [&](NodeRef avatar, NodeRef phone) {
        return Handlers().UpdateProfile(Body({{"avatar", avatar}, {"phone", phone}}), connection);
    };
    EXPECT_TRUE(IsOk(update("3", ""))) << "the avatar's digit arrives as a number node";
    EXPECT_EQ(store->Find(connection.userId)->avatar, "3");
    // An empty avatar is accepted and means "leave it", unlike a value that is not one of the
    // avatars, such as the "9" below.
    EXPECT_TRUE(IsOk(update("", ""))) << "no choice made: unchanged";
    EXPECT_EQ(store->Find(connection.userId)->avatar, "3");
    EXPECT_EQ(ErrOf(update("9", "")), errors::Profile::Invalid);
    // The avatar is fine here; the phone number is enough to refuse the request.
    EXPECT_EQ(ErrOf(update("1", "0912345678")), errors::Profile::Invalid) << "a phone needs its verification";
    EXPECT_EQ(store->Find(connection.userId)->phone, "");
}

TEST_F(AccountHandlersTest, ChangePasswordHandsOutANewSessionToken) {
    // The token from registering, kept to see that it stops working after the change.
    const std::string before = SignedIn("pass_owner", "old-pass1")["password"]->Value();
    const auto change = [&](const char* oldPass, const char* newPass) {
        return ChangePassword(Body({{"oldPass", oldPass}, {"newPass", newPass}}), connection);
    };
    // The new password is a good one, so the refusal can come only from the old one. The next case
    // is the reverse: the old one is right and the space in the new one is at fault.
    EXPECT_EQ(ErrOf(change("not-it-1", "new-pass1")), errors::Profile::WrongPassword);
    EXPECT_EQ(ErrOf(change("old-pass1", "new pass")), errors::Profile::Invalid)
        << "a password the login form would refuse would lock the player out";
    const NodeRef changed = change("old-pass1", "new-pass1");
    ASSERT_TRUE(IsOk(changed));
    EXPECT_EQ(KindOf(changed["password"]), JSONBinaryTag::String);
    // These two checks must come before the login below, because signing in again replaces the
    // token.
    EXPECT_TRUE(store->VerifySession("pass_owner", changed["password"]->Value()));
    EXPECT_FALSE(store->VerifySession("pass_owner", before));
    // Shows that the new password itself was stored, not just a new token.
    AccountConnection other;
    EXPECT_TRUE(IsOk(Login(LoginBody("pass_owner", "new-pass1"), other)));
}

TEST_F(AccountHandlersTest, GetProfileShowsPublicFieldsOnly) {
    SignedIn("viewer_one", "secret-1");
    // Made in the store directly, without a route, so `connection` stays signed in as the viewer.
    const auto target = store->Register("shown_one", "secret-1", "device-9");
    // Gives the account a phone number, so its absence from the reply means it was held back and
    // not that it was empty.
    ASSERT_EQ(store->SetPhone(target.account.id, "0912345678"), UpdateStatus::Updated);

    const NodeRef reply = Handlers().GetProfile(Body({{"userId", target.account.id}}), connection);
    ASSERT_TRUE(IsOk(reply));
    EXPECT_EQ(reply["username"]->Value(), "shown_one");
    EXPECT_EQ(reply["userId"].To<std::int64_t>(), target.account.id);
    EXPECT_FALSE(reply->HasKey("phone"));
    EXPECT_FALSE(reply->HasKey("password"));
    // The id as a text of digits has to work like the number.
    EXPECT_TRUE(IsOk(Handlers().GetProfile(Body({{"userId", std::to_string(target.account.id)}}), connection)));
    // A well-formed id that belongs to nobody is NotFound, while "me" is no id at all and
    // therefore Invalid.
    EXPECT_EQ(ErrOf(Handlers().GetProfile(Body({{"userId", std::int64_t{1}}}), connection)), errors::Profile::NotFound);
    EXPECT_EQ(ErrOf(Handlers().GetProfile(Body({{"userId", "me"}}), connection)), errors::Profile::Invalid);
}

TEST_F(AccountHandlersTest, HostileBodiesGetErrorRepliesOnRoute) {
    SignedIn("target_one", "secret-1"); // profile routes get past the sign-in check
    // One mebibyte of text, far longer than any name or password the routes take.
    const std::string huge(1 << 20, 'a');
    // The right names with the wrong kinds: objects, arrays, a null and raw bytes where text
    // belongs, and a fraction where a whole id belongs. "newPass" and "phone" are left out.
    auto nested = JSONObject::Make();
    nested->Add("username", JSONObject::Make());
    nested->Add("password", JSONArray::Make());
    nested->Add("deviceId", NodeRef(nullptr));
    nested->Add("nickname", JSONArray::Make());
    nested->Add("avatar", JSONObject::Make());
    nested->Add("oldPass", NodeRef(std::vector<std::uint8_t>{1, 2, 3}));
    nested->Add("userId", 1.5);

    // The empty object is refused by updateProfile as well: leaving both members out is not the
    // same as sending them empty.
    const std::vector<std::pair<const char*, NodeRef>> bodies = {
        {"absent", NodeRef()},
        {"null", NodeRef(nullptr)},
        {"array", JSONArray::Make()},
        {"scalar", NodeRef("text")},
        {"empty object", JSONObject::Make()},
        {"wrong kinds", nested},
        {"huge texts", Body({{"username", huge},
                             {"password", huge},
                             {"deviceId", huge},
                             {"nickname", huge},
                             {"avatar", huge},
                             {"phone", huge},
                             {"oldPass", huge},
                             {"newPass", huge},
                             {"userId", huge}})},
    };
    using Route = std::function<NodeRef(const NodeRef&, AccountConnection&)>;
    // Gives the routes one common shape, so those that answer through a callback and those that
    // return directly can go through the same loop.
    const std::pair<const char*, Route> routes[] = {
        {"login", [this](const NodeRef& body, AccountConnection& on) { return Login(body, on); }},
        {"register", [this](const NodeRef& body, AccountConnection& on) { return Register(body, on); }},
        {"quickLogin", [this](const NodeRef& body, AccountConnection& on) { return QuickLogin(body, on); }},
        {"updateNickname",
         [this](const NodeRef& body, AccountConnection& on) { return Handlers().UpdateNickname(body, on); }},
        {"updateProfile",
         [this](const NodeRef& body, AccountConnection& on) { return Handlers().UpdateProfile(body, on); }},
        {"changePassword", [this](const NodeRef& body, AccountConnection& on) { return ChangePassword(body, on); }},
        {"getProfile", [this](const NodeRef& body, AccountConnection& on) { return Handlers().GetProfile(body, on); }},
    };
    // Seven routes with seven bodies make 49 calls on one connection. It stays signed in
    // throughout, because a failed sign-in binds nothing, so the profile routes keep getting as
    // far as the body.
    for (const auto& [route, handle] : routes) {
        for (const auto& [why, body] : bodies) {
            SCOPED_TRACE(std::string(route) + ": " + why);
            NodeRef reply;
            // The reply is declared outside the macro, since a variable made inside its statement
            // would be gone before the checks below.
            EXPECT_NO_THROW(reply = handle(body, connection));
            EXPECT_FALSE(reply["ok"].To<bool>());
            EXPECT_NE(ErrOf(reply), 0);
        }
    }
}

TEST_F(AccountHandlersTest, DatabaseFailuresGiveTheInternalCode) {
    SignedIn("doomed_one", "secret-1");
    {
        // A second connection pulls the table out from under the store. The braces close it before
        // the routes run, so the failure they meet is the missing table and not a lock.
        sqlite::SqliteConnection raw(file.Path());
        raw.Execute("DROP TABLE accounts");
    }
    platform::log::Capture log;
    AccountConnection other;
    // The error arises in the database, yet the caller gets an ordinary reply with a code.
    EXPECT_EQ(ErrOf(Login(LoginBody("doomed_one", "secret-1"), other)), errors::Login::Internal);
    // `connection` was bound before the table went, so this gets past the sign-in check and
    // reaches the database.
    EXPECT_EQ(ErrOf(Handlers().UpdateNickname(Body({{"nickname", "Nick1234"}}), connection)),
              errors::Nickname::Internal);
    // The client sees just a code, so the log is where the failure can be traced.
    EXPECT_TRUE(log.Contains("accounts: login failed"));
}

// A sign-in whose reply cannot be built answers the internal code and must not leave the
// connection signed in behind that failure.
TEST_F(AccountHandlersTest, AFailedReplyLeavesTheConnectionSignedOut) {
    SignedIn("half_signed", "secret-1");
    // Fails while the reply is being built, after the name and password have been accepted.
    settings.meta = []() -> NodeRef { throw std::runtime_error("no meta"); };
    // SignedIn has already built the handlers, so they are dropped here and the next call builds
    // them with the throwing callback.
    handlers.reset();
    // A new connection, since `connection` is already bound by SignedIn and could not show whether
    // this attempt bound it.
    AccountConnection other;
    EXPECT_EQ(ErrOf(Login(LoginBody("half_signed", "secret-1"), other)), errors::Login::Internal);
    EXPECT_EQ(other.userId, 0);
}

TEST_F(AccountHandlersTest, TheLogNeverHoldsPasswordsOrTokens) {
    // Starts before registering, so the lines of all four calls below are captured.
    platform::log::Capture log;
    const NodeRef registered = SignedIn("logged_user", "Hidden-Pass-1");
    // Used for a refused login first, as a failure may log other details than a success.
    AccountConnection other;
    (void)Login(LoginBody("logged_user", "Wrong-Pass-2"), other);
    const NodeRef login = Login(LoginBody("logged_user", "Hidden-Pass-1"), other);
    // Works although the login above replaced the first token: the connection is known by its
    // userId, not by a token.
    const NodeRef changed =
        ChangePassword(Body({{"oldPass", "Hidden-Pass-1"}, {"newPass", "Hidden-Pass-3"}}), connection);
    ASSERT_TRUE(IsOk(changed));

    // An empty log would pass all the checks below without proving anything.
    ASSERT_FALSE(log.Lines().empty()) << "the routes do log";
    for (const std::string secret : {"Hidden-Pass-1", "Wrong-Pass-2", "Hidden-Pass-3"}) {
        EXPECT_FALSE(log.Contains(secret)) << secret;
    }
    for (const NodeRef& reply : {registered, login, changed}) {
        // Takes 16 characters from inside the token, so a log line with a shortened token is
        // caught as long as it holds these.
        const std::string token = reply["password"]->Value();
        EXPECT_FALSE(log.Contains(token.substr(1, 16))) << "no part of a token";
    }
}

} // namespace
} // namespace server::accounts
