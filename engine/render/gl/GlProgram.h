#pragma once
// Internal to the GL backend: a linked shader program with its uniform locations
// looked up once by name. Requires a current context.

#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

namespace Engine::Gl {

class Program {
public:
    // Compiles `vertex` + `fragment` under the dialect's version header. On failure the
    // program is invalid and `error` holds the driver's log.
    Program(const char* name, const char* vertex, const char* fragment, bool gles,
            std::string& error);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool Valid() const { return _id != 0; }
    GLuint Id() const { return _id; }
    // -1 when the program has no such (active) uniform.
    GLint Location(const std::string& name);

private:
    GLuint _id = 0;
    std::unordered_map<std::string, GLint> _locations;
};

}  // namespace Engine::Gl
