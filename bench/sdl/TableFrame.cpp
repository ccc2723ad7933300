/*
 * Composes a fixed 1920x1080 draw list that resembles a busy game table. TableFrame adds a
 * background, fish with shadows, bullets, coins and small pieces, then text, through a Frame that
 * turns each sprite name into a quad. Positions and angles come from Frame's seeded generator, so
 * the order of the calls decides the picture: one extra draw shifts everything placed after it.
 * The sprites add up to 1 + 200 + 100 + 200 + 499 = 1000 quads, with 100 texts besides.
 */
#include "bench/sdl/TableFrame.hpp"

#include <array>
#include <string>

namespace bench_sdl {
namespace {

using namespace platform::engine;

// Pixels per world unit: the 1280-unit width fills 1920 pixels, a factor of 1.5.
constexpr float WorldScale = 1920.0f / 1280.0f;

// Fish kinds of at most about 100 x 90 world units: the bosses and the long kinds are rare on
// a table and would make the frame a picture of them alone.
constexpr std::array SmallKinds{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr std::array MiddleKinds{13, 14, 15, 16};

class Frame {
public:
    explicit Frame(const SpriteCatalog& catalog) : catalog_(catalog) { list_.SetTargetSize(1920, 1080); }

    // Moves the list out, so it must be the last call on a Frame.
    DrawList Take() { return std::move(list_); }

    // The sprite at `scale` pixels per unit, centred at `at`, turned and maybe mirrored.
    void Sprite(const std::string& name, float scale, Vec2 at, float degrees, bool mirrored, Color color) {
        const platform::engine::Sprite* sprite = catalog_.Find(name);
        // A name missing from the catalog still yields a quad, 32 units square and without a
        // texture, so the quad count does not depend on the art.
        const Vec2 size = sprite != nullptr ? sprite->size : Vec2{32, 32};
        // The corners are scaled about the sprite's centre, then turned, then moved to the
        // position. A negative x scale mirrors the sprite left to right.
        const Affine2 place = Affine2::Translation(at.x, at.y) * Affine2::Rotation(degrees) *
                              Affine2::Scale(mirrored ? -scale : scale, scale);
        const float hw = size.x / 2;
        const float hh = size.y / 2;
        DrawQuad quad{
            .texture = sprite != nullptr ? sprite->texture : NoTexture,
            .corners = {place.Apply({-hw, -hh}), place.Apply({hw, -hh}), place.Apply({hw, hh}), place.Apply({-hw, hh})},
            .color = color};
        if (sprite != nullptr) {
            const Rect& uv = sprite->uv;
            // Listed in the same corner order as the positions above; changing one order alone
            // would twist the image.
            quad.uvs = {Vec2{uv.x, uv.y}, Vec2{uv.x + uv.width, uv.y}, Vec2{uv.x + uv.width, uv.y + uv.height},
                        Vec2{uv.x, uv.y + uv.height}};
        }
        list_.AddQuad(quad);
    }

    // The same numbers every run.
    float Next(float range) {
        // Unsigned arithmetic wraps modulo 2^32, which the generator relies on. The top 24 bits,
        // which a float holds exactly, become a fraction from 0 up to but not including 1.
        seed_ = seed_ * 1664525u + 1013904223u;
        return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24) * range;
    }
    Vec2 Anywhere() {
        const float x = Next(1920);
        return {x, Next(1080)};
    }

    DrawList& list() { return list_; }

private:
    const SpriteCatalog& catalog_;
    DrawList list_;
    std::uint32_t seed_ = 7;
};

} // namespace

DrawList TableFrame(const SpriteCatalog& catalog) {
    Frame frame(catalog);
    frame.Sprite("bg_table_1", WorldScale, {960, 540}, 0, false, Color::White());
    for (int i = 0; i < 100; ++i) {
        // Every tenth fish is a middle kind: i = 0, 10, 20, 30 give 13, 14, 15, 16, and i = 40
        // starts again at 13.
        const int kind = i % 10 == 0 ? MiddleKinds[static_cast<std::size_t>(i / 10) % MiddleKinds.size()]
                                     : SmallKinds[static_cast<std::size_t>(i) % SmallKinds.size()];
        const std::string name = "fish_" + std::to_string(kind) + "_" + std::to_string(i % 4);
        const Vec2 at = frame.Anywhere();
        const float heading = frame.Next(360);
        const bool mirrored = i % 9 == 0;
        // The shadow is the same sprite in black at 0.3 opacity, shifted by (12, 18) and added
        // before its fish so that the fish covers it.
        frame.Sprite(name, WorldScale, at + Vec2{12, 18}, heading, mirrored, {0, 0, 0, 0.3f});
        frame.Sprite(name, WorldScale, at, heading, mirrored, Color::White());
    }
    for (int i = 0; i < 100; ++i) {
        const Vec2 at = frame.Anywhere();
        frame.Sprite("bullet_" + std::to_string(i % 12), WorldScale, at, frame.Next(360), false, Color::White());
    }
    for (int i = 0; i < 200; ++i) {
        const std::string name = std::string(i % 3 == 0 ? "coin_silver_" : "coin_gold_") + std::to_string(i % 6);
        frame.Sprite(name, WorldScale, frame.Anywhere(), 0, false, Color::White());
    }
    const std::array<const char*, 4> pieces{"bubble_small", "spark", "glow_dot", "badge_count"};
    for (int i = 0; i < 499; ++i) {
        const std::size_t piece = static_cast<std::size_t>(i) % pieces.size();
        const float scale = piece == 3 ? 1.0f : WorldScale; // the badge is a canvas sprite
        // Both the piece and the alpha depend on i % 4, so the 0.7 falls on bubble_small alone.
        frame.Sprite(pieces[piece], scale, frame.Anywhere(), 0, false, {1, 1, 1, i % 4 == 0 ? 0.7f : 1.0f});
    }
    const std::array<const char*, 10> labels{
        "Người chơi 1", "1.250.000",  "Bắn cá đổi thưởng", "x100", "Số dư: 99.656 xu",
        "Vào bàn",      "Chúc mừng!", "Tài Xỉu",           "Hủy",  "Đang xử lý"};
    for (int i = 0; i < 100; ++i) {
        DrawText run;
        // Sizes cycle through 18, 24, 30, 36 and 42. The outline below uses the same i % 5, so
        // only runs of size 18 get one.
        run.fontSize = 18 + static_cast<float>(i % 5) * 6;
        run.bold = i % 3 == 0;
        run.color = {1, 0.9f, 0.3f, 1};
        if (i % 5 == 0) {
            run.outlineColor = {0.2f, 0.1f, 0, 1};
        }
        // Drawn in its own statement because C++ leaves the order of function arguments open; two
        // Next calls inside Translation could swap x and y between compilers.
        const float x = frame.Next(1700);
        run.transform = Affine2::Translation(x, 40 + frame.Next(1000));
        frame.list().AddText(labels[static_cast<std::size_t>(i) % labels.size()], run);
    }
    return frame.Take();
}

} // namespace bench_sdl
