// Vectors, moving objects and the world's trigonometry. The exact bit patterns pin where
// the arithmetic is float and where double: phone and server must round the same.
#include "world/Vector.hpp"
#include "messaging/json/JSON.hpp"
#include "world/MovingObject.hpp"
#include "world/Util.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace RozIz::Libs {
namespace {

// Bit patterns allow exact comparison and input: a decimal literal could hide a difference in the
// last bit.
[[nodiscard]] float FromBits(std::uint32_t bits) { return std::bit_cast<float>(bits); }
[[nodiscard]] std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

constexpr float HalfPi = std::numbers::pi_v<float> / 2;

// Traced: (3, 4), then (4, 5), (2, 5.5) and (4, 11). The address check shows that each call
// returns the vector itself and not a copy.
TEST(VectorTest, MutatorsChangeInPlaceAndChain) {
    Vector v(1, 2);
    Vector& result = v.Set(3, 4).Add(Vector(1, 1)).Translate(-2, 0.5F).Mul(2);
    EXPECT_EQ(&result, &v);
    EXPECT_EQ(v.X, 4);
    EXPECT_EQ(v.Y, 11);
    v.Set(v);
    EXPECT_EQ(v.X, 4) << "set from itself keeps the value";
    EXPECT_EQ(v.Y, 11);
    EXPECT_EQ(&v.Rotate(0.25F).Normalize(), &v);
}

// The operands are small whole numbers, so the results are exact: 3 * 3 + 3 * 3 = 18 for the
// distance, and 3 * -1 - 4 * 2 = -11 for perpDot, whose sign depends on the operand order.
TEST(VectorTest, QueriesAreSinglePrecision) {
    const Vector v(3, 4);
    EXPECT_EQ(v.SquareLength(), 25);
    EXPECT_EQ(v.SquareDistance(0, 1), 18);
    EXPECT_EQ(v.SquareDistance(Vector(3, 4)), 0);
    EXPECT_EQ(v.Dot(Vector(2, -1)), 2);
    EXPECT_EQ(v.perpDot(Vector(2, -1)), -11);
}

TEST(VectorTest, RotateUsesFloatSineCosineAndFloatProducts) {
    Vector quarter(1, 0);
    quarter.Rotate(HalfPi);
    // The float HalfPi lies slightly above the real value, so the cosine is a tiny negative
    // number. Code that rotates by a quarter turn cannot compare the result with 0.
    EXPECT_EQ(Bits(quarter.X), 0xb33bbd2eU) << "the float rounding of cos(pi/2), not 0";
    EXPECT_EQ(quarter.Y, 1);

    // Products rounded to float before the sum; in double the y component would end in ...210.
    Vector v(FromBits(0x42864e59U), FromBits(0xc1572538U));
    v.Rotate(FromBits(0x3fc96e5dU));
    EXPECT_EQ(Bits(v.X), 0x41540babU);
    EXPECT_EQ(Bits(v.Y), 0x4286620fU);
}

// Only the root is pinned by the odd input further down; 3-4-5 gives the same result either way.
TEST(VectorTest, NormalizeTakesTheRootInDouble) {
    Vector v(3, 4);
    v.Normalize();
    EXPECT_EQ(v.X, 0.6F);
    EXPECT_EQ(v.Y, 0.8F);

    // A float root would give ...898 for x.
    Vector w(FromBits(0x4253050bU), FromBits(0xc243f1ddU));
    w.Normalize();
    EXPECT_EQ(Bits(w.X), 0x3f3b9897U);
    EXPECT_EQ(Bits(w.Y), 0xbf2e31caU);

    // There is no special case for length 0: 0 / 0 gives NaN in both components, so a caller that
    // needs a direction has to rule out the zero vector first.
    Vector zero;
    zero.Normalize();
    EXPECT_TRUE(std::isnan(zero.X));
    EXPECT_TRUE(std::isnan(zero.Y));
}

// Angles follow atan2: positive toward +Y, negative toward -Y, and +pi for straight left. The zero
// vector has no direction and reads as 0.
TEST(VectorTest, GetAngleMeasuresFromRight) {
    struct Case {
        float x, y, angle;
    };
    const Case cases[] = {
        {0, 0, 0},        {1, 0, 0},
        {0, 1, HalfPi},   {-1, 0, std::numbers::pi_v<float>},
        {0, -1, -HalfPi}, {2, 2, std::numbers::pi_v<float> / 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Vector(c.x, c.y).ToString());
        EXPECT_EQ(Vector(c.x, c.y).GetAngle(), c.angle);
    }
}

TEST(VectorTest, JsonHoldsFloatNodes) {
    const Kestrum::NodeRef json = Vector(1.5F, -2).ToJson();
    EXPECT_EQ(json.ToString(), R"({"x":1.5,"y":-2})");
    EXPECT_EQ(json["x"]->GetJsonType(), Kestrum::JSONBinaryTag::FloatValue);
    EXPECT_EQ(json["y"]->GetJsonType(), Kestrum::JSONBinaryTag::FloatValue);
    EXPECT_EQ(Vector(1.5F, -2).ToString(), "1.5 -2");

    Vector back;
    // The text writes -2 without a decimal point, so ParseJson has to read a whole number back
    // into a float as well.
    back.ParseJson(Kestrum::JSON::Parse(json.ToString()));
    EXPECT_EQ(back.X, 1.5F);
    EXPECT_EQ(back.Y, -2);
}

TEST(VectorTest, ParseJsonOfAMissingMemberReadsZeroAndAddsIt) {
    const Kestrum::NodeRef data = Kestrum::JSON::Parse(R"({"x": 3})");
    // Starts at (7, 7) so that a member left untouched would show up as 7 and not pass for the
    // expected 0.
    Vector v(7, 7);
    v.ParseJson(data);
    EXPECT_EQ(v.X, 3);
    EXPECT_EQ(v.Y, 0);
    // Reading changes its input: the missing y is now in the parsed object, as a float node.
    ASSERT_TRUE(data->HasKey("y"));
    EXPECT_EQ(data["y"]->GetJsonType(), Kestrum::JSONBinaryTag::FloatValue);

    v.ParseJson(Kestrum::NodeRef());
    EXPECT_EQ(v.X, 0) << "an absent node reads as zeros";
    EXPECT_EQ(v.Y, 0);
}

// 1 + 10 * 0.5 = 6 and 2 - 4 * 0.5 = 0. Pos must stay the same object, so a pointer taken to it
// before the move remains good.
TEST(MovingObjectTest, MoveIntegratesVelocityInPlace) {
    struct Swimmer : MovingObject {};
    Swimmer object;
    const Vector* position = &object.Pos;
    object.Pos.Set(1, 2);
    object.V.Set(10, -4);
    object.Move(0.5F);
    EXPECT_EQ(object.Pos.X, 6);
    EXPECT_EQ(object.Pos.Y, 0);
    EXPECT_EQ(&object.Pos, position);
    EXPECT_EQ(object.ID, 0);
}

TEST(UtilTest, SineAndCosineRoundTheDoubleResult) {
    EXPECT_EQ(Util::Sin(0), 0);
    EXPECT_EQ(Util::Cos(0), 1);
    EXPECT_EQ(Util::Sin(HalfPi), 1);
    // The expected value is computed in double and rounded once, unlike Vector::Rotate, which
    // takes sine and cosine in float. Swapping one for the other could change the last bit.
    EXPECT_EQ(Util::Cos(HalfPi), static_cast<float>(std::cos(static_cast<double>(HalfPi))));
}

} // namespace
} // namespace RozIz::Libs
