/*
 * Builds the renderer's program from the two sources below: each is compiled, both are linked, and
 * the program's name goes to the caller, who then owns it. `calls` must have been loaded first.
 */
#include "engine/render/DriverProgram.h"

#include "engine/render/DriverContext.h"

#include <array>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// The locations are fixed at 0, 1 and 2, so the vertex attributes must be set up under the same
// numbers. The 1.0 after the position lets the matrix's third column move it: a scale of 2/800
// with a shift of -1 puts x 400 at 0.
constexpr const char* VertexProgram = R"(#version 330 core
uniform mat3 Projection;
layout(location = 0) in vec2 Position;
layout(location = 1) in vec4 Tint;
layout(location = 2) in vec2 Uv;
out vec4 tint;
out vec2 uv;
void main() {
    gl_Position = vec4((Projection * vec3(Position, 1.0)).xy, 0.0, 1.0);
    tint = Tint;
    uv = Uv;
}
)";

constexpr const char* FragmentProgram = R"(#version 330 core
uniform sampler2D Page;
in vec4 tint;
in vec2 uv;
out vec4 colour;
void main() {
    colour = tint * texture(Page, uv);
}
)";

unsigned Compile(GLenum kind, const char* source) {
    const GLuint shader = calls.CreateShader(kind);
    calls.ShaderSource(shader, 1, &source, nullptr);
    calls.CompileShader(shader);
    GLint compiled = 0;
    calls.GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        // Filled with zeros, so that the text ends even where the driver writes none; a longer log
        // is cut at 1023 characters.
        std::array<char, 1024> log{};
        calls.GetShaderInfoLog(shader, log.size(), nullptr, log.data());
        calls.DeleteShader(shader);
        const auto* version = reinterpret_cast<const char*>(calls.GetString(GL_VERSION));
        throw std::runtime_error(std::string("the graphics driver (OpenGL ") + (version ? version : "?") +
                                 ") cannot compile the renderer's program: " + log.data());
    }
    return shader;
}

} // namespace

unsigned LinkProgram() {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, VertexProgram);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, FragmentProgram);
    const GLuint program = calls.CreateProgram();
    calls.AttachShader(program, vertex);
    calls.AttachShader(program, fragment);
    calls.LinkProgram(program);
    // An attached shader is only marked for deletion here, and goes when the program does.
    calls.DeleteShader(vertex);
    calls.DeleteShader(fragment);
    GLint linked = 0;
    calls.GetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> log{};
        calls.GetProgramInfoLog(program, log.size(), nullptr, log.data());
        calls.DeleteProgram(program);
        throw std::runtime_error(std::string("the graphics driver cannot link the renderer's program: ") + log.data());
    }
    return program;
}

} // namespace engine
