/*
 * Lights, patterns and hazes a surface in GLSL, with lit shared by both stages. Without GLOSSY the
 * base colour is lit at the vertices and interpolated; with it, the fragment stage does the
 * lighting from the interpolated normal. The sunlight in lit wraps around the form: a face at
 * right angles to the sun still gets 0.46 of it, and a full glow returns the colour unshaded.
 */
#pragma once

// One source for every kind of surface. MeshPainter switches on only what a surface needs, since a CPU rasteriser
// pays for each instruction at each pixel: GLOSSY, PATTERN with its formula, and EFFECTS for glitter and the cut-off.
namespace mesh_shader {

/// Comes before both stages.
inline constexpr const char* kLighting = R"(
uniform vec3 uSunDirection, uSun, uSkyLight, uGroundLight;

vec3 lit(vec3 color, vec3 normal, float glow) {
    float sun = clamp(dot(normal, uSunDirection) * 0.68 + 0.46, 0.0, 1.0);
    vec3 light = mix(mix(uGroundLight, uSkyLight, normal.y * 0.5 + 0.5), uSun, sun);
    // A colour's weak channels darken faster than its strong ones, so that shade deepens it instead of greying it.
    vec3 depth = 0.9 + 1.05 * (dot(color, vec3(0.333)) - color);
    return color * (1.0 - (1.0 - light) * depth * (1.0 - glow));
}
)";

// A solid material replaces the vertex colour with white, so the tint alone remains, while the
// vertex alpha still counts. Under GLOSSY vColor leaves here unlit; lighting it here too would
// shade it twice. Haze and pattern places are linear in the position, so interpolating them across
// a triangle loses nothing.
inline constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aGlow;

uniform mat4 uToClip;
uniform mat3 uTurnNormal;
uniform vec4 uTint, uToHaze, uToPatternU, uToPatternV, uPatternColor;
uniform float uSolid, uGlow;

out vec4 vColor;
out float vHaze, vGlow;
out vec3 vNormal, vLocal, vPatternColor;
out vec2 vPattern;

void main() {
    vec4 position = vec4(aPosition, 1.0);
    gl_Position = uToClip * position;
    vHaze = dot(uToHaze, position);
    vNormal = normalize(uTurnNormal * aNormal);
    vGlow = max(aGlow, uGlow);
    vColor = vec4(mix(aColor.rgb, vec3(1.0), uSolid), aColor.a) * uTint;
#ifndef GLOSSY
    vColor.rgb = lit(vColor.rgb, vNormal, vGlow);
#endif
    vLocal = aPosition;
    vPattern = vec2(dot(uToPatternU, position), dot(uToPatternV, position));
    vPatternColor = lit(uPatternColor.rgb, vNormal, vGlow);
}
)";

// The order of steps matters: the cut comes first, the pattern covers the lit colour, highlight
// and glitter lie over the pattern, and haze goes over everything. Highlights begin where the
// normal's dot product with uHalfway passes 0.875 and are full at 1. Glitter gives each cell, 1/22
// of a model unit wide, its own phase in a two-second cycle: it flares up to 0.8 of uGlitter and
// fades within 0.16 seconds. The checker multiplies two band values, so squares where both have
// the same sign take the pattern colour.
inline constexpr const char* kFragment = R"(
uniform vec3 uHazeColor, uToEye, uHalfway, uRim;
uniform vec4 uPatternColor, uAboveCutoff;
uniform float uGloss, uGlitter, uTime, uCutoff, uEdge;
uniform int uPattern;
uniform bool uIsCut;

in vec4 vColor;
in float vHaze;
out vec4 oColor;

#ifdef GLOSSY
in vec3 vNormal;
in float vGlow;
#endif
#ifdef EFFECTS
in vec3 vLocal;
#endif

#ifdef PATTERN
in vec2 vPattern;
in vec3 vPatternColor;

float zigzag(float at) {
    return abs(fract(at) * 2.0 - 1.0);
}

float swell(float at) {
    float height = zigzag(at);
    return height * height * (3.0 - 2.0 * height);
}

// From -1 between the bands to 1 on them, blurred over one pixel.
float bands(float at, float edge) {
    return clamp((zigzag(at) - edge) / (fwidth(at) + 1e-5), -1.0, 1.0);
}

// The numbers are those of Pattern.
float stripes(float u, float v) {
    return bands(uPattern == 2 ? u + abs(v) : u, uEdge);
}

float waves(float u, float v) {
    return bands(u + 0.16 * swell(v * 1.3), uEdge + (1.0 - uEdge) * 1.5 * swell(v * 0.45 + u * 0.37));
}

float anyPattern(float u, float v) {
    float checker = bands(u + 0.25, 0.5) * bands(v + 0.25, 0.5);
    return uPattern == 0 ? -1.0 : uPattern <= 2 ? stripes(u, v) : uPattern == 3 ? waves(u, v) : checker;
}
#endif

void main() {
    vec4 color = vColor;
#ifdef EFFECTS
    if (uIsCut && vLocal.y > uCutoff) {
        if (uAboveCutoff.a == 0.0) discard;
        color.rgb = uAboveCutoff.rgb;
    }
#endif
#ifdef GLOSSY
    vec3 normal = normalize(vNormal);
    color.rgb = lit(color.rgb, normal, vGlow);
#endif
#ifdef EFFECTS
    // The inside, seen through the cut, stands in for a lid.
    if (uIsCut && !gl_FrontFacing) color.rgb = vColor.rgb * 0.8;
#endif
#ifdef PATTERN
    color.rgb = mix(color.rgb, vPatternColor, (PATTERN(vPattern.x, vPattern.y) * 0.5 + 0.5) * uPatternColor.a);
#endif
#ifdef GLOSSY
    float highlight = clamp(dot(normal, uHalfway) * 8.0 - 7.0, 0.0, 1.0);
    float edge = clamp(1.0 - dot(normal, uToEye) * 2.0, 0.0, 1.0);
    color.rgb = mix(color.rgb, uSun, highlight * highlight * uGloss) + uRim * (edge * edge * (normal.y * 0.5 + 0.5));
#endif
#ifdef EFFECTS
    vec3 cell = floor(vLocal * 22.0);
    float luck = fract(fract(dot(cell, vec3(0.1031, 0.2973, 0.4129))) * fract(dot(cell, vec3(0.73, 0.31, 0.57))) * 97.0);
    color.rgb += uGlitter * clamp(fract(luck - uTime * 0.5) * 10.0 - 9.2, 0.0, 1.0);
#endif
    oColor = vec4(mix(color.rgb, uHazeColor, smoothstep(0.0, 1.0, vHaze)), color.a);
}
)";

}  // namespace mesh_shader
