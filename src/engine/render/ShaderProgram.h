#pragma once
#include <map>
#include <memory>
#include <string>

namespace engine {

struct Matrix4x4;
struct Color;
struct Vector3;
struct Vector4;

// A linked GLSL program with its uniform locations looked up once each.
class ShaderProgram {
public:
    // Null, with the compiler's words logged, when the sources do not build.
    static std::unique_ptr<ShaderProgram> build(const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void use() const;
    void set(const char* name, const Matrix4x4& m);
    // The upper-left 3x3 of m.
    void setMatrix3(const char* name, const Matrix4x4& m);
    void set(const char* name, Color c);
    void set(const char* name, Vector3 v);
    void set(const char* name, Vector4 v);
    void set(const char* name, int v);
    void set(const char* name, float v);
    void setArray(const char* name, const Vector3* values, int count);
    void setArray(const char* name, const Matrix4x4* values, int count);

private:
    explicit ShaderProgram(unsigned id) : id_(id) {}
    int location(const char* name);
    unsigned id_;
    std::map<std::string, int, std::less<>> locations_;
};

}  // namespace engine
