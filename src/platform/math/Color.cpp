/*
 * Gives indexed access to colour channels, blends colours and converts between RGB and HSV. Both
 * conversions divide the hue circle into six sectors: HSVToRGB picks a channel layout by sector,
 * and RGBToHSV recovers the position from the largest channel. Hue is a fraction of a full turn,
 * not degrees.
 */
#include "platform/math/Color.h"

#include <cmath>
#include <stdexcept>

#include "platform/math/Mathf.h"

namespace engine {

float Color::operator[](int index) const {
    switch (index) {
        case 0:
            return r;
        case 1:
            return g;
        case 2:
            return b;
        case 3:
            return a;
        default:
            throw std::out_of_range("Color index must be 0, 1, 2 or 3");
    }
}

float& Color::operator[](int index) {
    switch (index) {
        case 0:
            return r;
        case 1:
            return g;
        case 2:
            return b;
        case 3:
            return a;
        default:
            throw std::out_of_range("Color index must be 0, 1, 2 or 3");
    }
}

float Color::maxColorComponent() const {
    return Mathf::Max({r, g, b});
}

// Clamping t keeps the result between the two colours; LerpUnclamped extrapolates instead.
Color Color::Lerp(const Color& from, const Color& to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

Color Color::LerpUnclamped(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Color Color::HSVToRGB(float hue, float saturation, float value, bool hdr) {
    // Zero saturation keeps this grey, whatever the hue.
    Color result(value, value, value, 1.0f);
    if (saturation != 0.0f) {
        const float sector = Mathf::Repeat(hue, 1.0f) * 6.0f;
        // The clamp covers a sector that rounds up to 6; fraction is then 1, which gives the same
        // colour as hue 0.
        const int index = Mathf::Clamp(Mathf::FloorToInt(sector), 0, 5);
        const float fraction = sector - static_cast<float>(index);
        // Here p is the lowest channel, q falls across a sector and t rises. Hue 0.5 at full
        // saturation and value gives sector 3, p = 0 and q = 1, hence cyan.
        const float p = value * (1.0f - saturation);
        const float q = value * (1.0f - saturation * fraction);
        const float t = value * (1.0f - saturation * (1.0f - fraction));
        switch (index) {
            case 0:
                result = {value, t, p, 1.0f};
                break;
            case 1:
                result = {q, value, p, 1.0f};
                break;
            case 2:
                result = {p, value, t, 1.0f};
                break;
            case 3:
                result = {p, q, value, 1.0f};
                break;
            case 4:
                result = {t, p, value, 1.0f};
                break;
            default:
                result = {value, p, q, 1.0f};
                break;
        }
    }
    if (!hdr) {
        result.r = Mathf::Clamp01(result.r);
        result.g = Mathf::Clamp01(result.g);
        result.b = Mathf::Clamp01(result.b);
    }
    return result;
}

void Color::RGBToHSV(const Color& color, float& hue, float& saturation, float& value) {
    const float high = Mathf::Max({color.r, color.g, color.b});
    const float low = Mathf::Min({color.r, color.g, color.b});
    const float range = high - low;
    value = high;
    // Black has no saturation, and the test avoids dividing by zero.
    saturation = high > 0.0f ? range / high : 0.0f;
    // Greys have no hue, and the divisions below need a nonzero range.
    if (range <= 0.0f) {
        hue = 0.0f;
        return;
    }
    float sixths = 0.0f;
    // The largest channel sets the base of 0, 2 or 4 sixths, and the other two shift it by up to
    // one. (0, 0.5, 1) gives 4 - 0.5 = 3.5 sixths, about 0.583.
    if (high == color.r) {
        sixths = (color.g - color.b) / range;
    } else if (high == color.g) {
        sixths = 2.0f + (color.b - color.r) / range;
    } else {
        sixths = 4.0f + (color.r - color.g) / range;
    }
    // With red largest and blue above green, sixths is negative and wraps: (1, 0, 0.5) gives -0.5
    // sixths, about 0.917.
    hue = Mathf::Repeat(sixths / 6.0f, 1.0f);
    // A tiny negative hue can round up to 1 when wrapped, which is the same hue as 0.
    if (hue >= 1.0f) hue = 0.0f;
}

}  // namespace engine
