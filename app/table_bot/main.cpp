// table-bot: a headless player on the main road of the game, for load and end-to-end checks.
// Exits 0 when the road was played to its end, 1 when a step failed, 2 on a bad command line.
#include "app/table_bot/BotOptions.hpp"
#include "app/table_bot/TableBot.hpp"
#include "messaging/LiteNetClient.hpp"

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const auto parsed = tablebot::ParseOptions(args);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "table-bot: " << *error << '\n' << tablebot::Usage();
        return 2;
    }
    const auto& options = std::get<tablebot::BotOptions>(parsed);
    if (options.help) {
        std::cout << tablebot::Usage();
        return 0;
    }
    tablebot::TableBot bot(options.settings, std::cout, RozIz::Libs::LiteNetClient::Factory());
    const auto result = bot.Run();
    if (!result) {
        return 1;
    }
    std::cout << "bot: shots " << result->shots << " kills " << result->kills << " won " << result->won << " balance "
              << result->balance << " server " << result->server << std::endl;
    return 0;
}
