/*
 * Keeps one list of the driver's calls and turns it into a table of function pointers. The list is
 * a macro that applies another macro to each name: here it declares the fields, and in `Gl::Load`
 * it fills them, so that a call added to the list is both declared and looked up. A name must be
 * one that the OpenGL header declares, less its "gl", and may stand in the list once, since a
 * second would declare the same field again. Whatever is listed is required: a call without an
 * address makes `Load` throw.
 */
#pragma once

// The calls are declared, never linked: each is looked up in the driver once its context exists.
#define GL_GLEXT_PROTOTYPES
#include <SDL_opengl.h>

namespace engine {

// The driver's calls that the renderer makes, without their "gl".
#define ENGINE_GL_CALLS(CALL)                                                                                          \
    CALL(ActiveTexture)                                                                                                \
    CALL(AttachShader)                                                                                                 \
    CALL(BindBuffer)                                                                                                   \
    CALL(BindFramebuffer)                                                                                              \
    CALL(BindTexture)                                                                                                  \
    CALL(BindVertexArray)                                                                                              \
    CALL(BlendFuncSeparate)                                                                                            \
    CALL(BlitFramebuffer)                                                                                              \
    CALL(BufferData)                                                                                                   \
    CALL(BufferSubData)                                                                                                \
    CALL(CheckFramebufferStatus)                                                                                       \
    CALL(Clear)                                                                                                        \
    CALL(ClearColor)                                                                                                   \
    CALL(CompileShader)                                                                                                \
    CALL(CompressedTexSubImage2D)                                                                                      \
    CALL(CreateProgram)                                                                                                \
    CALL(CreateShader)                                                                                                 \
    CALL(DeleteBuffers)                                                                                                \
    CALL(DeleteFramebuffers)                                                                                           \
    CALL(DeleteProgram)                                                                                                \
    CALL(DeleteShader)                                                                                                 \
    CALL(DeleteTextures)                                                                                               \
    CALL(DeleteVertexArrays)                                                                                           \
    CALL(Disable)                                                                                                      \
    CALL(DrawElements)                                                                                                 \
    CALL(Enable)                                                                                                       \
    CALL(EnableVertexAttribArray)                                                                                      \
    CALL(Finish)                                                                                                       \
    CALL(Flush)                                                                                                        \
    CALL(FramebufferTexture2D)                                                                                         \
    CALL(GenBuffers)                                                                                                   \
    CALL(GenFramebuffers)                                                                                              \
    CALL(GenTextures)                                                                                                  \
    CALL(GenVertexArrays)                                                                                              \
    CALL(GetError)                                                                                                     \
    CALL(GetProgramInfoLog)                                                                                            \
    CALL(GetString)                                                                                                    \
    CALL(GetProgramiv)                                                                                                 \
    CALL(GetShaderInfoLog)                                                                                             \
    CALL(GetShaderiv)                                                                                                  \
    CALL(GetUniformLocation)                                                                                           \
    CALL(LinkProgram)                                                                                                  \
    CALL(PixelStorei)                                                                                                  \
    CALL(ReadPixels)                                                                                                   \
    CALL(Scissor)                                                                                                      \
    CALL(ShaderSource)                                                                                                 \
    CALL(TexImage2D)                                                                                                   \
    CALL(TexParameteri)                                                                                                \
    CALL(TexStorage2D)                                                                                                 \
    CALL(TexSubImage2D)                                                                                                \
    CALL(Uniform1i)                                                                                                    \
    CALL(UniformMatrix3fv)                                                                                             \
    CALL(UseProgram)                                                                                                   \
    CALL(VertexAttribPointer)                                                                                          \
    CALL(Viewport)

/// The driver's calls, looked up in the context that is current.
struct Gl {
// For `BindTexture` this becomes `decltype(&::glBindTexture) BindTexture = nullptr;`. The operand
// of `decltype` is never evaluated, so the header's declaration gives the type, with its calling
// convention, and nothing has to be linked. That is why the prototypes are asked for before the
// header is included: without them the newer calls would have no declaration to take a type from.
// The leading `::` reaches the global function whatever the field is called. The semicolon belongs
// to the macro, because the list puts nothing between its entries.
#define ENGINE_GL_DECLARE(name) decltype(&::gl##name) name = nullptr; // NOLINT(bugprone-macro-parentheses): a name
    // Each field stays null until `Load` returns a filled table, so a call made through a table
    // that was not loaded goes through a null pointer. A context must be current before `Load`, as
    // the lookup asks the driver of that context, and on some platforms an address holds only for
    // the context it was looked up in. Copying the struct copies just the pointers: it owns
    // nothing in the driver and has nothing to release. The helper macro is undefined straight
    // after, so that it does not reach the files that include this one.
    ENGINE_GL_CALLS(ENGINE_GL_DECLARE)
#undef ENGINE_GL_DECLARE

    /// Throws when the driver lacks one of them.
    static Gl Load();
};

} // namespace engine
