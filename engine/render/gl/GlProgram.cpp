/*
 * Compiles a vertex and a fragment stage, links them into one program and caches its uniform
 * locations. Compile appends each stage's log to the shared error string, and the constructor then
 * puts the shader's name in front. An id of 0 means failure throughout.
 */
#include "engine/render/gl/GlProgram.h"

#include <vector>

namespace Engine::Gl {

namespace {

GLuint Compile(GLenum stage, const char* body, bool gles, std::string& error) {
    const char* header = gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                              : "#version 330 core\n";
    // GL joins the strings in order, so the version line comes before the body, as GLSL requires.
    const char* sources[] = {header, body};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 2, sources, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // Keeps at least one zeroed char, so an empty log still reads as a terminated string.
        std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1));
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        error += (stage == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + std::string(log.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

Program::Program(const char* name, const char* vertex, const char* fragment, bool gles,
                 std::string& error) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertex, gles, error);
    // Compiled even if the vertex stage failed, so one attempt reports the errors of both.
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, gles, error);
    if (vs == 0 || fs == 0) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        error = std::string("shader '") + name + "': " + error;
        return;
    }
    _id = glCreateProgram();
    glAttachShader(_id, vs);
    glAttachShader(_id, fs);
    glLinkProgram(_id);
    // Attached shaders are only marked for deletion; GL frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(_id, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1));
        glGetProgramInfoLog(_id, length, nullptr, log.data());
        error = std::string("shader '") + name + "' link: " + log.data();
        glDeleteProgram(_id);
        // Makes Valid() false and stops the destructor from deleting the id again.
        _id = 0;
    }
}

Program::~Program() {
    if (_id) glDeleteProgram(_id);
}

GLint Program::Location(const std::string& name) {
    auto it = _locations.find(name);
    if (it != _locations.end()) return it->second;
    const GLint location = glGetUniformLocation(_id, name.c_str());
    // A -1 is cached too, so an absent uniform is queried once.
    _locations.emplace(name, location);
    return location;
}

}  // namespace Engine::Gl
