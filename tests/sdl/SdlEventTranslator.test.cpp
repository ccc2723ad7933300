/*
 * Feeds hand-built SDL events to SdlEventTranslator and checks the engine events that come out, or
 * that nothing does. The small builders fill in just the fields a test needs and leave the rest
 * zero. The translator carries state between calls: the window geometry, which must be set before
 * positions mean anything, and the touches now down. The last test checks LetterboxView, which
 * supplies the view in that geometry.
 */
#include "platform/sdl/SdlEventTranslator.hpp"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cstring>

namespace platform::sdl {
namespace {

using engine::InputEvent;
using engine::Key;
using engine::Vec2;
using Kind = InputEvent::Kind;

// A high-DPI window (2 pixels per point) of 1000x600 points, 2000x1200 pixels, which is
// narrower than 16:9: the view is 2000x1125 with bars of 37 pixels above and below.
WindowGeometry Geometry() { return {1000, 600, 2000, 1200, LetterboxView(2000, 1200)}; }

// Serves presses and releases alike, as SDL uses the same button struct for both. A `which` of
// SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// x and y are fractions of the window, 0 to 1, as SDL reports touches, not points as for the
// mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode code, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = code;
    event.key.keysym.mod = mod;
    return event;
}

// The event's own size fields stay zero, so the size a Resized event reports can come only from
// the geometry.
SDL_Event WindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

// Every test gets a fresh translator, so no touch stays down from one test to the next.
class SdlEventTranslatorTest : public ::testing::Test {
protected:
    void SetUp() override { translator_.SetGeometry(Geometry()); }
    SdlEventTranslator translator_;
};

TEST_F(SdlEventTranslatorTest, MouseAndWheelArriveInViewPixels) {
    const auto down = translator_.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 100, 50));
    ASSERT_TRUE(down.has_value());
    EXPECT_EQ(down->kind, Kind::PointerDown);
    EXPECT_EQ(down->pointerId, 0);
    // Points times 2 give pixels, (200, 100); taking off the top bar of 37 gives (200, 63) in the
    // view.
    EXPECT_EQ(down->position, (Vec2{200, 100 - 37}));
    EXPECT_EQ(translator_.Translate(Mouse(SDL_MOUSEBUTTONUP, 100, 50))->kind, Kind::PointerUp);

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 500;
    motion.motion.y = 10; // over the top bar: above the view
    motion.motion.xrel = 3;
    motion.motion.yrel = -2;
    const auto move = translator_.Translate(motion);
    ASSERT_TRUE(move.has_value());
    EXPECT_EQ(move->kind, Kind::PointerMove);
    // y comes out as 20 - 37 = -17: a position over a bar is passed on as it is, not clamped to
    // the view.
    EXPECT_EQ(move->position, (Vec2{1000, 20 - 37}));
    // A delta is scaled to pixels like a position, but the bar's offset must not be taken from it.
    EXPECT_EQ(move->delta, (Vec2{6, -4}));

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.5f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    wheel.wheel.mouseX = 10;
    wheel.wheel.mouseY = 300;
    const auto scrolled = translator_.Translate(wheel);
    ASSERT_TRUE(scrolled.has_value());
    EXPECT_EQ(scrolled->kind, Kind::Wheel);
    // The flipped direction turns the sign around. The amount stays in wheel steps and is not
    // scaled by the pixel density.
    EXPECT_EQ(scrolled->delta, (Vec2{0, -1.5f}));
    EXPECT_EQ(scrolled->position, (Vec2{20, 600 - 37}));

    // Other buttons, and the mouse events SDL makes up from touches, are not the pointer.
    EXPECT_FALSE(translator_.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT)).has_value());
    EXPECT_FALSE(translator_.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)));
}

TEST_F(SdlEventTranslatorTest, EachTouchKeepsTheLowestFreeIdWhileItLasts) {
    const auto first = translator_.Translate(Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.5f));
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->kind, Kind::PointerDown);
    EXPECT_EQ(first->pointerId, 1);
    // The fraction is of the whole window, bars included: 0.5 * 1200 = 600, less the bar of 37, is
    // 563 in the view.
    EXPECT_EQ(first->position, (Vec2{1000, 600 - 37}));
    // SDL's finger ids are arbitrary 64-bit numbers, negative ones too, so they are mapped to
    // small pointer ids; 0 is the mouse's.
    EXPECT_EQ(translator_.Translate(Finger(SDL_FINGERDOWN, -7, 0.1f, 0.1f))->pointerId, 2);
    EXPECT_EQ(translator_.Translate(Finger(SDL_FINGERMOTION, 9001, 0.6f, 0.5f))->pointerId, 1);
    const auto up = translator_.Translate(Finger(SDL_FINGERUP, 9001, 0.6f, 0.5f));
    ASSERT_TRUE(up.has_value());
    EXPECT_EQ(up->kind, Kind::PointerUp);
    EXPECT_EQ(up->pointerId, 1);
    EXPECT_EQ(translator_.Translate(Finger(SDL_FINGERDOWN, 42, 0.2f, 0.2f))->pointerId, 1);     // 1 is free again
    EXPECT_FALSE(translator_.Translate(Finger(SDL_FINGERMOTION, 555, 0.2f, 0.2f)).has_value()); // never went down

    // Fingers 42 and -7 still hold ids 1 and 2, so these eight bring the touches to ten, the most
    // that are followed at once.
    for (SDL_FingerID finger = 100; finger < 108; ++finger) {
        EXPECT_TRUE(translator_.Translate(Finger(SDL_FINGERDOWN, finger, 0, 0)).has_value());
    }
    EXPECT_FALSE(translator_.Translate(Finger(SDL_FINGERDOWN, 200, 0, 0)).has_value()); // eleventh finger
}

TEST_F(SdlEventTranslatorTest, KeysTextAndCompositionPassWhatTheScreensUse) {
    struct KeyCase {
        SDL_Keycode code;
        Key key;
    };
    for (const KeyCase c :
         {KeyCase{SDLK_ESCAPE, Key::Back}, KeyCase{SDLK_AC_BACK, Key::Back}, KeyCase{SDLK_KP_ENTER, Key::Enter},
          KeyCase{SDLK_BACKSPACE, Key::Backspace}, KeyCase{SDLK_v, Key::V}, KeyCase{SDLK_F11, Key::F11}}) {
        SCOPED_TRACE(c.code);
        // One of the two Ctrl keys is enough to set the flag, and shift must stay clear.
        const auto down = translator_.Translate(KeyEvent(SDL_KEYDOWN, c.code, KMOD_LCTRL));
        ASSERT_TRUE(down.has_value());
        EXPECT_EQ(down->kind, Kind::KeyDown);
        EXPECT_EQ(down->key, c.key);
        EXPECT_TRUE(down->ctrl);
        EXPECT_FALSE(down->shift);
    }
    // Releases are passed on too, with their modifiers, and the right Shift counts like the left.
    EXPECT_TRUE(translator_.Translate(KeyEvent(SDL_KEYUP, SDLK_TAB, KMOD_RSHIFT))->shift);
    // A key the engine has no use for gives no event at all.
    EXPECT_FALSE(translator_.Translate(KeyEvent(SDL_KEYDOWN, SDLK_q)).has_value());

    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    std::strcpy(typed.text.text, "ệ");
    const auto text = translator_.Translate(typed);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->kind, Kind::Text);
    EXPECT_EQ(text->text, "ệ");

    SDL_Event composing{};
    composing.type = SDL_TEXTEDITING;
    std::memset(composing.edit.text, 'a', sizeof composing.edit.text); // full buffer, no terminator
    const auto editing = translator_.Translate(composing);
    ASSERT_TRUE(editing.has_value());
    EXPECT_EQ(editing->kind, Kind::TextEditing);
    // The length has to be bounded by the buffer's size; looking for a terminator would read past
    // its end.
    EXPECT_EQ(editing->text, std::string(sizeof composing.edit.text, 'a'));
}

TEST_F(SdlEventTranslatorTest, WindowEventsReportTheViewAndTheWishToQuit) {
    // Set before the event is translated, because the translator reads the new view from here. The
    // view fills the window, with no bars.
    translator_.SetGeometry({1200, 600, 2400, 1200, LetterboxView(2400, 1200)}); // 2:1, within the range
    const auto resized = translator_.Translate(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED));
    ASSERT_TRUE(resized.has_value());
    EXPECT_EQ(resized->kind, Kind::Resized);
    // For a resize, position carries the view's size in pixels, not a place.
    EXPECT_EQ(resized->position, (Vec2{2400, 1200}));
    EXPECT_EQ(translator_.Translate(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST))->kind, Kind::FocusLost);
    EXPECT_EQ(translator_.Translate(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED))->kind, Kind::FocusGained);
    EXPECT_FALSE(translator_.Translate(WindowEvent(SDL_WINDOWEVENT_MOVED)).has_value());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(translator_.Translate(quit)->kind, Kind::QuitRequested);
}

TEST(LetterboxTest, TheViewKeepsToTheLayoutsShapesWithBarsOutside) {
    struct Case {
        int width;
        int height;
        PixelRect view;
    };
    // Shapes from 16:9 to 19.5:9 fill the window, and others are cut to the nearer limit. At
    // 2560x1080 the widest view is 1080 * 19.5 / 9 = 2340, leaving 220, so 110 on each side. At
    // 1x1000 the view is still one pixel high, and the 999 left over put it at 499, rounded down.
    // A zero or negative side gives the empty rectangle.
    const Case cases[] = {
        {1920, 1080, {0, 0, 1920, 1080}},   // 16:9
        {2160, 1080, {0, 0, 2160, 1080}},   // 18:9
        {2340, 1080, {0, 0, 2340, 1080}},   // 19.5:9
        {1024, 768, {0, 96, 1024, 576}},    // 4:3: bars above and below
        {2560, 1080, {110, 0, 2340, 1080}}, // 21:9: bars left and right
        {1, 1000, {0, 499, 1, 1}},          {0, 720, {}}, {1280, -5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(LetterboxView(c.width, c.height), c.view);
    }
}

} // namespace
} // namespace platform::sdl
