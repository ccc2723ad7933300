/*
 * Generates a folder of SVG sprites from a handful of shape fragments. WriteStandInArt loops over
 * the sprite families, choosing names and pixel sizes, and Write wraps each fragment in a complete
 * document. The fragments are drawn in a 100 x 100 space and refer to gradients that Write
 * defines, so they are not usable alone. Nothing is random: names, sizes and contents depend only
 * on the loop counters.
 */
#include "bench/sdl/StandInArt.hpp"

#include <fstream>
#include <string>

namespace bench_sdl {
namespace {

// The fixed viewBox with preserveAspectRatio "none" stretches the body to any width and height, so
// one fragment serves every size. Gradients "g" and "r" are defined in each file because the
// bodies fill with url(#g) and url(#r).
void Write(const std::filesystem::path& path, int width, int height, const std::string& body) {
    std::ofstream(path) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
                        << "\" viewBox=\"0 0 100 100\" preserveAspectRatio=\"none\">"
                        << "<defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
                        << "<stop offset=\"0\" stop-color=\"#7fd6ff\"/><stop offset=\"1\" stop-color=\"#1466a8\"/>"
                        << "</linearGradient><radialGradient id=\"r\"><stop offset=\"0\" stop-color=\"#fff6b0\"/>"
                        << "<stop offset=\"1\" stop-color=\"#d99a00\"/></radialGradient></defs>" << body << "</svg>";
}

// Only the tail moves with the frame. Its tips sit at 30 and 70 in frame 0 and at 48 and 52 in
// frame 3, symmetric about y = 50; past frame 3 they would soon cross.
std::string Fish(int frame) {
    const std::string tail = std::to_string(30 + frame * 6);
    return "<path d=\"M12 50 L0 " + tail + " L0 " + std::to_string(100 - 30 - frame * 6) +
           " Z\" fill=\"#ff8a3d\"/>"
           "<ellipse cx=\"55\" cy=\"50\" rx=\"42\" ry=\"30\" fill=\"url(#g)\" stroke=\"#0b3d66\" stroke-width=\"3\"/>"
           "<path d=\"M40 22 C50 5 70 5 78 24\" fill=\"#ffb347\" stroke=\"#c25e00\" stroke-width=\"2\"/>"
           "<path d=\"M45 60 q10 12 22 0 q-10 6 -22 0\" fill=\"#ffd27a\"/>"
           "<circle cx=\"82\" cy=\"42\" r=\"6\" fill=\"#fff\"/><circle cx=\"83\" cy=\"42\" r=\"3\" fill=\"#102040\"/>";
}

const std::string Panel =
    "<rect x=\"2\" y=\"2\" width=\"96\" height=\"96\" rx=\"8\" fill=\"url(#g)\" stroke=\"#ffd27a\" stroke-width=\"2\"/>"
    "<rect x=\"8\" y=\"8\" width=\"84\" height=\"20\" rx=\"4\" fill=\"#0b3d66\" opacity=\"0.6\"/>";
const std::string Coin =
    "<circle cx=\"50\" cy=\"50\" r=\"46\" fill=\"url(#r)\" stroke=\"#8a5a00\" stroke-width=\"4\"/>"
    "<path d=\"M38 28h26v8h-17v8h15v8h-15v20h-9z\" fill=\"#8a5a00\"/>";
const std::string Bubble =
    "<circle cx=\"50\" cy=\"50\" r=\"45\" fill=\"#bfe9ff\" fill-opacity=\"0.3\" stroke=\"#fff\" stroke-width=\"3\"/>"
    "<path d=\"M28 35 a25 25 0 0 1 20 -14\" stroke=\"#fff\" stroke-width=\"6\" fill=\"none\"/>";

} // namespace

void WriteStandInArt(const std::filesystem::path& folder) {
    // An existing folder is accepted, and files of the same name are overwritten; others in it
    // stay.
    std::filesystem::create_directories(folder);
    for (int kind = 0; kind < 20; ++kind) {
        const int width = 60 + kind * 12; // 60 to 288 pixels long
        for (int frame = 0; frame < 8; ++frame) {
            // Eight files per kind but four drawings: frames 4 to 7 repeat 0 to 3 under their own
            // names, so they still count as separate sprites to load.
            Write(folder / ("fish_" + std::to_string(kind) + "_" + std::to_string(frame) + ".svg"), width, width / 2,
                  Fish(frame % 4));
        }
    }
    for (int level = 0; level < 12; ++level) {
        // Fragments joined in one body paint in order, so the coin lies over the panel.
        Write(folder / ("gun_" + std::to_string(level) + ".svg"), 110, 200, Panel + Coin);
        Write(folder / ("bullet_" + std::to_string(level) + ".svg"), 40, 70, Bubble);
        // Two equal layers at 0.3 opacity cover about 0.51 of what is behind them, so a net's fill
        // is denser than a bubble's.
        Write(folder / ("net_" + std::to_string(level) + ".svg"), 200, 200, Bubble + Bubble);
    }
    for (int i = 0; i < 6; ++i) {
        Write(folder / ("coin_" + std::to_string(i) + ".svg"), 64, 64, Coin);
        Write(folder / ("bubble_" + std::to_string(i) + ".svg"), 48, 48, Bubble);
    }
    for (int i = 0; i < 30; ++i) {
        Write(folder / ("button_" + std::to_string(i) + ".svg"), 280, 96, Panel);
        Write(folder / ("icon_" + std::to_string(i) + ".svg"), 96, 96, Coin);
    }
    for (int i = 0; i < 10; ++i) {
        Write(folder / ("panel_" + std::to_string(i) + ".svg"), 900, 560, Panel);
    }
    // The numbering starts at 6 and includes 13, which makes eight avatars.
    for (int i = 6; i <= 13; ++i) {
        Write(folder / ("img_avatar_" + std::to_string(i) + ".svg"), 128, 128, Bubble + Coin);
    }
    for (int i = 0; i < 10; ++i) {
        Write(folder / ("dh_" + std::to_string(i) + ".svg"), 160, 64, Panel);
        Write(folder / ("digit_" + std::to_string(i) + ".svg"), 28, 36, Coin);
        Write(folder / ("hud_" + std::to_string(i) + ".svg"), 40, 40, Bubble);
    }
}

} // namespace bench_sdl
