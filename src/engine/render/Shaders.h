#pragma once

namespace engine::shaders {

// One program draws everything: colour x texture x vertex colour, lit by the ambient
// light and up to four directional lights when asked. Vertices without a normal
// (zero) are not shaded. A skinned mesh moves each vertex by its bone's matrix instead
// of the model matrix, blended with a second bone's by its weight where it has one.
// u_mode picks the surface: 0 plain, 1 character (cloth and hair in u_color, skin in
// u_skinColor), 2 decal at the second coordinates, 3 a frame of a flipbook strip, 4 scan
// lines over the whole picture. With u_shadow the vertex is laid flat along the light onto
// the ground at u_shadowHeight and drawn in u_shadowColor.
inline constexpr int kMaxLights = 4;
inline constexpr int kMaxBones = 48;

inline constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in float a_bone;
layout(location = 5) in vec2 a_uv2;
layout(location = 6) in vec2 a_bone2;  // second bone, its weight

uniform mat4 u_model;
uniform mat4 u_viewProjection;
uniform mat3 u_normalMatrix;
uniform vec4 u_textureST;
uniform int u_skinned;
uniform mat4 u_bones[48];
uniform int u_shadow;
uniform vec3 u_shadowDirection;
uniform float u_shadowHeight;

out vec3 v_normal;
out vec2 v_uv;
out vec2 v_uv2;
out vec4 v_color;

void main() {
    vec4 world;
    if (u_skinned != 0) {
        mat4 bone = u_bones[int(a_bone + 0.5)];
        float w = clamp(a_bone2.y, 0.0, 1.0);
        if (w > 0.0) bone = bone * (1.0 - w) + u_bones[int(a_bone2.x + 0.5)] * w;
        world = bone * vec4(a_position, 1.0);
        v_normal = mat3(bone) * a_normal;
    } else {
        world = u_model * vec4(a_position, 1.0);
        v_normal = u_normalMatrix * a_normal;
    }
    if (u_shadow != 0) {
        float above = max(world.y - u_shadowHeight, 0.0);
        world.xyz += u_shadowDirection * (above / -u_shadowDirection.y);
        world.y = u_shadowHeight;
    }
    gl_Position = u_viewProjection * world;
    v_uv = a_uv * u_textureST.xy + u_textureST.zw;
    v_uv2 = a_uv2;
    v_color = a_color;
}
)";

inline constexpr const char* kFragment = R"(#version 330 core
in vec3 v_normal;
in vec2 v_uv;
in vec2 v_uv2;
in vec4 v_color;

uniform vec4 u_color;
uniform sampler2D u_texture;
uniform int u_lit;
uniform int u_mode;
uniform vec4 u_skinColor;
uniform vec4 u_flipbook;  // start frame, time offset, frames, frames a second
uniform float u_time;
uniform float u_alpha;
uniform vec3 u_ambient;
uniform int u_lightCount;
uniform vec3 u_lightDirection[4];
uniform vec3 u_lightColor[4];
uniform int u_shadow;
uniform vec4 u_shadowColor;

out vec4 fragColor;

vec4 surface() {
    if (u_mode == 1) {
        vec4 t = texture(u_texture, v_uv);
        float cloth = t.a * v_color.a;
        return vec4(t.rgb * v_color.rgb * mix(u_skinColor.rgb, u_color.rgb, cloth), 1.0);
    }
    if (u_mode == 2) {
        if (v_uv2.x < 0.0 || v_uv2.x > 1.0 || v_uv2.y < 0.0 || v_uv2.y > 1.0) discard;
        return vec4(u_color.rgb, u_color.a * texture(u_texture, v_uv2).a);
    }
    if (u_mode == 3) {
        float frames = max(u_flipbook.z, 1.0);
        float frame = mod(u_flipbook.x + floor((u_time + u_flipbook.y) * u_flipbook.w), frames);
        vec2 uv = vec2((fract(v_uv.x) + frame) / frames, v_uv.y);
        return texture(u_texture, uv) * u_color * v_color;
    }
    if (u_mode == 4) {
        float line = step(2.0, mod(gl_FragCoord.y + floor(u_time * 60.0), 4.0));
        return vec4(u_color.rgb, u_alpha * (0.25 + 0.35 * line));
    }
    return texture(u_texture, v_uv) * u_color * v_color;
}

void main() {
    if (u_shadow != 0) {
        fragColor = u_shadowColor;
        return;
    }
    vec4 base = surface();
    vec3 rgb = base.rgb;
    if (u_lit != 0 && dot(v_normal, v_normal) > 1e-12) {
        vec3 n = normalize(v_normal);
        vec3 light = u_ambient;
        for (int i = 0; i < u_lightCount; ++i)
            light += u_lightColor[i] * max(dot(n, -u_lightDirection[i]), 0.0);
        rgb *= light;
    }
    fragColor = vec4(rgb, base.a);
}
)";

}  // namespace engine::shaders
