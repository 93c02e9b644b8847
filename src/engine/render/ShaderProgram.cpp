/*
 * Compiles and links a vertex and a fragment shader into one OpenGL program, then sends it uniform
 * values by name. The setters go through a cache of locations, so OpenGL is asked about a name
 * once. They write to whichever program is current, so use must come before them. The object owns
 * the program and deletes it at the end, which needs the OpenGL context to be current still.
 */
#include "engine/render/ShaderProgram.h"

#include <GL/glew.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"

namespace engine {
namespace {

// The reported length includes the closing zero. It is 0 when there is no log, and the one zeroed
// char then gives an empty string.
std::string infoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<std::size_t>(std::max(1, length)));
    program ? glGetProgramInfoLog(object, length, nullptr, text.data())
            : glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

// Returns 0 on failure, a name OpenGL never gives to a shader, after logging the reason and
// deleting the shader.
GLuint compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        Log::error("shader does not compile: " + infoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::build(const char* vertexSource, const char* fragmentSource) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages are compiled before this test, so errors in both reach the log. glDeleteShader
    // ignores 0, so the stage that failed needs no check.
    if (!vs || !fs) {
        glDeleteShader(vs);
        glDeleteShader(fs);
        return nullptr;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here and go when the program is deleted, so
    // neither the success nor the failure path has to track them.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        Log::error("shader does not link: " + infoLog(program, true));
        glDeleteProgram(program);
        return nullptr;
    }
    return std::unique_ptr<ShaderProgram>(new ShaderProgram(program));
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(id_);
}

void ShaderProgram::use() const {
    glUseProgram(id_);
}

// The string_view lookup builds no string on a hit. A name the program does not use is cached as
// -1, which the glUniform calls ignore silently.
int ShaderProgram::location(const char* name) {
    auto it = locations_.find(std::string_view(name));
    if (it == locations_.end()) it = locations_.emplace(name, glGetUniformLocation(id_, name)).first;
    return it->second;
}

void ShaderProgram::set(const char* name, const Matrix4x4& m) {
    glUniformMatrix4fv(location(name), 1, GL_FALSE, m.data());
}

void ShaderProgram::setMatrix3(const char* name, const Matrix4x4& m) {
    float a[9];
    for (int col = 0; col < 3; ++col) {
        // OpenGL expects columns one after another, so the element at row 0, column 2 goes to
        // a[6].
        for (int row = 0; row < 3; ++row)
            a[col * 3 + row] = m(row, col);
    }
    glUniformMatrix3fv(location(name), 1, GL_FALSE, a);
}

void ShaderProgram::set(const char* name, Color c) {
    glUniform4f(location(name), c.r, c.g, c.b, c.a);
}
void ShaderProgram::set(const char* name, Vector3 v) {
    glUniform3f(location(name), v.x, v.y, v.z);
}
void ShaderProgram::set(const char* name, Vector4 v) {
    glUniform4f(location(name), v.x, v.y, v.z, v.w);
}
void ShaderProgram::set(const char* name, int v) {
    glUniform1i(location(name), v);
}
void ShaderProgram::set(const char* name, float v) {
    glUniform1f(location(name), v);
}
void ShaderProgram::setArray(const char* name, const Matrix4x4* values, int count) {
    static_assert(sizeof(Matrix4x4) == 16 * sizeof(float), "matrices lie side by side as GL reads them");
    // Returns before values[0] is touched, so an empty array may come with a null pointer.
    if (count <= 0) return;
    glUniformMatrix4fv(location(name), count, GL_FALSE, values[0].data());
}
void ShaderProgram::setArray(const char* name, const Vector3* values, int count) {
    if (count <= 0) return;
    // Reads count * 3 floats onwards from the first x, which relies on Vector3 being three floats
    // without padding.
    glUniform3fv(location(name), count, &values[0].x);
}

}  // namespace engine
