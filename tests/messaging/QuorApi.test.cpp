// The web-lobby login: credentials only in a TLS request's body, failures give nothing.
#include "messaging/QuorApi.hpp"

#include <gtest/gtest.h>

namespace RozIz::Libs {
namespace {

// Stands in for the network: it keeps a copy of each request for the test to read after the call
// and answers with whatever the test put into reply.
class RecordingWebClient final : public platform::web::WebClient {
public:
    std::vector<platform::web::WebRequest> requests;
    // Empty until a test sets it, which stands for a request that got no answer.
    std::optional<std::string> reply;

    std::optional<std::string> Send(const platform::web::WebRequest& request) override {
        requests.push_back(request);
        return reply;
    }
};

// QuorApi holds its web client statically, so the fake is put in before each test and taken out
// afterwards; otherwise it would stay in use for later tests. GoogleTest builds a new fixture for
// each test, so requests starts empty.
class QuorApiTest : public ::testing::Test {
protected:
    void SetUp() override { QuorApi::SetWebClient(web); }
    void TearDown() override { QuorApi::SetWebClient(nullptr); }

    std::shared_ptr<RecordingWebClient> web = std::make_shared<RecordingWebClient>();
};

TEST_F(QuorApiTest, AnEmptyUserNameOrPasswordGivesNothingWithoutTraffic) {
    EXPECT_TRUE(QuorApi::Login("camap", "").IsAbsent());
    EXPECT_TRUE(QuorApi::Login("", "pw").IsAbsent());
    EXPECT_TRUE(web->requests.empty());
}

TEST_F(QuorApiTest, TheCredentialsTravelInTheBodyOfAnHttpsPost) {
    web->reply = R"({"ok":true,"token":"t1"})";
    // The name mixes a quote, which must be escaped, with Vietnamese letters, which must pass
    // unchanged. The password consists of digits only and would lose its quotes if it were typed
    // by its content.
    const Kestrum::NodeRef reply = QuorApi::Login("cá\"mập", "123456");
    ASSERT_FALSE(reply.IsAbsent());
    EXPECT_TRUE(reply["ok"]->AsBool());
    ASSERT_EQ(web->requests.size(), 1U);
    const auto& request = web->requests[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.url, "https://127.0.0.1:8088/lobby/login");
    EXPECT_EQ(request.body, R"({"username":"cá\"mập","password":"123456"})") << "the password stays a text";
    EXPECT_EQ(request.url.find("123456"), std::string::npos);
}

TEST_F(QuorApiTest, TheBodyIsStandardJsonForAnyPassword) {
    // The node library's text form writes \' \0 \a \v, which a web server's JSON reader refuses.
    const std::string password = std::string("it's\\ \"q\"\t") + '\0' + "\a\v\x1f";
    (void)QuorApi::Login("camap", password);
    // Only the request matters here, so no reply is set and the result is thrown away. The count
    // is asserted first because the next line reads element 0.
    ASSERT_EQ(web->requests.size(), 1U);
    EXPECT_EQ(web->requests[0].body, R"({"username":"camap","password":"it's\\ \"q\"\t\u0000\u0007\u000B\u001F"})");
}

TEST_F(QuorApiTest, AnyFailureGivesNothing) {
    // Three different failures: no answer at all, an answer that is not JSON, and valid JSON that
    // is a number instead of an object.
    for (const std::optional<std::string>& reply :
         {std::optional<std::string>{}, std::optional<std::string>{"<html>"}, std::optional<std::string>{"42"}}) {
        web->reply = reply;
        EXPECT_TRUE(QuorApi::Login("camap", "pw").IsAbsent()) << reply.value_or("no reply");
    }
}

TEST_F(QuorApiTest, GetIsOnePlainRequest) {
    web->reply = "body";
    // The reply is not JSON and still comes back unchanged, so Get hands on the text without
    // parsing it.
    EXPECT_EQ(QuorApi::Get("https://lobby.example/x"), "body");
    EXPECT_EQ(web->requests.at(0).method, "GET");
    EXPECT_EQ(web->requests.at(0).url, "https://lobby.example/x");
}

} // namespace
} // namespace RozIz::Libs
