#pragma once

namespace engine::shaders {

// One program draws everything: colour x texture x vertex colour, lit by the ambient
// light and up to four directional lights when asked. Vertices without a normal
// (zero) are not shaded.
inline constexpr int kMaxLights = 4;

inline constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;

uniform mat4 u_model;
uniform mat4 u_viewProjection;
uniform mat3 u_normalMatrix;
uniform vec4 u_textureST;

out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;

void main() {
    gl_Position = u_viewProjection * (u_model * vec4(a_position, 1.0));
    v_normal = u_normalMatrix * a_normal;
    v_uv = a_uv * u_textureST.xy + u_textureST.zw;
    v_color = a_color;
}
)";

inline constexpr const char* kFragment = R"(#version 330 core
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;

uniform vec4 u_color;
uniform sampler2D u_texture;
uniform int u_lit;
uniform vec3 u_ambient;
uniform int u_lightCount;
uniform vec3 u_lightDirection[4];
uniform vec3 u_lightColor[4];

out vec4 fragColor;

void main() {
    vec4 base = texture(u_texture, v_uv) * u_color * v_color;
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
