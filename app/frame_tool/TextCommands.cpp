// Commands that read JSON text or frames and print JSON text.
#include "app/frame_tool/Commands.hpp"
#include "app/frame_tool/StandardStreams.hpp"
#include "messaging/codec/JSONCodec.hpp"
#include "messaging/json/JSON.hpp"

#include <iostream>

namespace frametool {

// Parsing and printing again drops the input's own spacing; one newline ends the output.
int Parse() {
    std::cout << Kestrum::JSON::Parse(ReadStdinText()).ToString() << '\n';
    return 0;
}

int Encode() {
    const Kestrum::NodeRef tree = Kestrum::JSON::Parse(ReadStdinText());
    const Kestrum::BufferLease frame = Kestrum::SaveToQuickLzBuffer(*tree);
    // The frame is binary, so it goes out without the newline that the text commands add.
    WriteStdout(frame->Content());
    return 0;
}

int Decode() {
    const auto frame = ReadStdin();
    std::cout << Kestrum::JSON::LoadFromQuickLzBytes(frame).ToString() << '\n';
    return 0;
}

} // namespace frametool
