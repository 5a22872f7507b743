/*
 * Checks colour construction, per-channel arithmetic, interpolation and the conversions between
 * RGB and HSV. Most expectations compare whole colours, so they rely on the tolerant equality that
 * the arithmetic test pins down. The HSV table is used in both directions: each colour is split
 * into its parts, and the tabulated parts must rebuild the colour.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "MathTestSupport.h"
#include "platform/math/Color.h"

namespace engine {
namespace {

TEST(ColorTest, ConstantsAndConstruction) {
    // Leaving out alpha gives an opaque colour, while the default constructor gives alpha 0.
    EXPECT_EQ(Color(0.2f, 0.4f, 0.6f).a, 1.0f);
    EXPECT_EQ(Color().a, 0.0f);
    EXPECT_EQ(Color::clear(), Color(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(Color::grey(), Color::gray());
    EXPECT_EQ(Color::magenta(), Color(1.0f, 0.0f, 1.0f));
    // Bytes are divided by 255, so 51 becomes 0.2.
    EXPECT_EQ(Color::FromBytes(255, 0, 51), Color(1.0f, 0.0f, 0.2f, 1.0f));
    EXPECT_EQ(Color::FromBytes(0, 0, 0, 0), Color::clear());
}

TEST(ColorTest, ArithmeticIsPerChannel) {
    const Color c(0.5f, 0.25f, 1.0f, 0.5f);
    EXPECT_EQ(c + c, Color(1.0f, 0.5f, 2.0f, 1.0f));
    EXPECT_EQ(c - c, Color::clear());
    EXPECT_EQ(c * Color(2.0f, 0.0f, 1.0f, 1.0f), Color(1.0f, 0.0f, 1.0f, 0.5f));
    EXPECT_EQ(c * 2.0f, 2.0f * c);
    EXPECT_EQ(c / 2.0f, Color(0.25f, 0.125f, 0.5f, 0.25f));
    // Equality allows for rounding error: a gap of 0.000001 in alpha still matches, a gap of 0.1
    // does not.
    EXPECT_TRUE(c == Color(0.5f, 0.25f, 1.0f, 0.500001f));
    EXPECT_TRUE(c != Color(0.5f, 0.25f, 1.0f, 0.6f));
    EXPECT_THROW(c[4], std::out_of_range);
    EXPECT_EQ(c[2], 1.0f);
}

TEST(ColorTest, LerpClampsAndLerpUnclampedExtrapolates) {
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2.0f), Color::white());
    EXPECT_EQ(Color::Lerp(Color::clear(), Color::red(), -1.0f), Color::clear());
    // Black plus twice the step to grey gives 2 * 0.5 = 1 per colour channel, and alpha stays at 1
    // because both ends have it.
    EXPECT_EQ(Color::LerpUnclamped(Color::black(), Color::gray(), 2.0f), Color::white());
}

struct HsvCase {
    Color rgb;
    float hue;
    float saturation;
    float value;
};

TEST(ColorTest, HsvRoundTrips) {
    const std::vector<HsvCase> cases = {
        {Color::red(), 0.0f, 1.0f, 1.0f},
        {Color::green(), 1.0f / 3.0f, 1.0f, 1.0f},
        {Color::blue(), 2.0f / 3.0f, 1.0f, 1.0f},
        {Color::magenta(), 5.0f / 6.0f, 1.0f, 1.0f},
        {Color(0.5f, 0.25f, 0.25f), 0.0f, 0.5f, 0.5f},
        {Color::gray(), 0.0f, 0.0f, 0.5f},
        {Color::black(), 0.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        // No case expects -1, so an output left unwritten fails. Hue and saturation must be set to
        // 0 even for greys, which have no hue of their own.
        float h = -1.0f;
        float s = -1.0f;
        float v = -1.0f;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.hue, 1e-5f) << ::testing::PrintToString(c.rgb);
        EXPECT_NEAR(s, c.saturation, 1e-5f);
        EXPECT_NEAR(v, c.value, 1e-5f);
        EXPECT_EQ(Color::HSVToRGB(c.hue, c.saturation, c.value), c.rgb);
    }
    EXPECT_EQ(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::red());  // hue wraps
    // Passing false limits the result to 1, while the default on the next line lets a value of 2
    // through.
    EXPECT_EQ(Color::HSVToRGB(0.0f, 0.0f, 2.0f, false), Color::white());
    EXPECT_FLOAT_EQ(Color::HSVToRGB(0.0f, 0.0f, 2.0f).r, 2.0f);
}

}  // namespace
}  // namespace engine
