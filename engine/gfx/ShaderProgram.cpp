/*
 * Builds a GL program from two sources and gives the caller ownership of it. On failure the GL
 * message is logged under the owner's name, the objects created so far are deleted and 0 is
 * returned.
 */
#include "engine/gfx/ShaderProgram.h"

#include "engine/core/Log.h"

namespace Engine {
namespace {

GLuint Compile(GLenum type, const char* source, std::string_view owner) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        Log::Error(Format("{0}: shader compile failed: {1}", owner, log));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GLuint LinkProgram(const char* vertexSource, const char* fragmentSource, std::string_view owner) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, owner);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, owner);
    // Both stages are compiled before this check, so errors in both are logged in one run.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint id = glCreateProgram();
    glAttachShader(id, vs);
    glAttachShader(id, fs);
    glLinkProgram(id);
    // Deleting an attached shader only marks it; GL frees it once the program is deleted too.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(id, sizeof(log), nullptr, log);
        Log::Error(Format("{0}: shader link failed: {1}", owner, log));
        glDeleteProgram(id);
        return 0;
    }
    return id;
}

}  // namespace Engine
