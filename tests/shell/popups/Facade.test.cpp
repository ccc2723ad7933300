/*
 * Runs the client facade beside the real popups and checks that a connection lost by a signed-in
 * player ends up as the error dialog.
 */
#include "messaging/FacadeWiring.hpp"
#include "messaging/RozIzClient.hpp"
#include "tests/kit/FakeNetworkClient.hpp"
#include "tests/shell/popups/PopupsFixture.hpp"

namespace shell::popups::testing {
namespace {

using RozIz::client::CPlayer;

// The game-server facade, with a fake transport, beside the real popups.
class FacadeTest : public PopupsTest {
protected:
    testkit::ScopedValue<std::int64_t> id{CPlayer::id, 7};
    std::shared_ptr<testkit::FakeNetworkClient> transport;
    // Must come after transport, which is handed to the factory here and through which the test
    // then controls the connection.
    RozIz::Libs::RozIzClient client{
        false, "127.0.0.1", 8888,
        RozIz::Libs::FacadeWiring{.makeTransport = testkit::FakeNetworkClient::Factory(transport)}};
};

TEST_F(FacadeTest, ALostConnectionOfASignedInPlayerShowsTheErrorConfirm) {
    transport->SetConnected(true);
    // This update lets the client notice the connection, so that the next one sees it lost.
    client.Update();
    transport->LoseConnection();
    client.Update();
    driver.Advance(0.5);
    EXPECT_TRUE(Shown("confirmPanel"));
    EXPECT_EQ(TextAt("confirmPanel/window/confirmText"), "Mất kết nối!");
    EXPECT_TRUE(Shown("confirmPanel/window/buttons/btnError"));
}

} // namespace
} // namespace shell::popups::testing
