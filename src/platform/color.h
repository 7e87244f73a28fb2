#pragma once

class Node;

/// sRGB with straight alpha, each channel from 0 to 1. White by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// Takes a name from art/colors or "#RRGGBB[AA]", either with an opacity after it ("ink 0.6"), or [r, g, b, a].
    static Color FromContent(const Node& node);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend bool operator==(const Color&, const Color&) = default;
    friend Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
};
