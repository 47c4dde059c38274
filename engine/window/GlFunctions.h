/*
 * Provides the OpenGL entry points as plain function pointers in their own namespace, so that a
 * call reads like gl::Clear(...) but goes through a variable. One macro list drives everything: it
 * is expanded here into declarations, and in the source file into definitions and into the body of
 * Load. The pointers start out null and are shared by all code that includes this header, so a
 * context must be current and Load must have returned true before the first call through them.
 */
#pragma once
// The OpenGL 3.3 core functions the window uses, loaded through SDL once a context exists.
#include <GL/glcorearb.h>

namespace engine::window::gl {

// Each row pairs a pointer type from glcorearb.h with the function's name minus its gl prefix, and
// X is whatever macro the user of the list passes in. For example, the row for Viewport becomes a
// variable gl::Viewport of type PFNGLVIEWPORTPROC, which Load looks up as "glViewport". A new
// function needs only a new row here, since declaration, definition and loading all follow from
// it. Every row except the last must end in a backslash, or the list is cut short. Row order is
// also load order, which decides the name that Load reports.
#define ENGINE_GL_FUNCTIONS(X)                                                          \
    X(PFNGLGETSTRINGPROC, GetString)                                                    \
    X(PFNGLGETERRORPROC, GetError)                                                      \
    X(PFNGLVIEWPORTPROC, Viewport)                                                      \
    X(PFNGLSCISSORPROC, Scissor)                                                        \
    X(PFNGLCLEARCOLORPROC, ClearColor)                                                  \
    X(PFNGLCLEARPROC, Clear)                                                            \
    X(PFNGLENABLEPROC, Enable)                                                          \
    X(PFNGLDISABLEPROC, Disable)                                                        \
    X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate)                                    \
    X(PFNGLDEPTHFUNCPROC, DepthFunc)                                                    \
    X(PFNGLDEPTHMASKPROC, DepthMask)                                                    \
    X(PFNGLCOLORMASKPROC, ColorMask)                                                    \
    X(PFNGLREADPIXELSPROC, ReadPixels)                                                  \
    X(PFNGLPIXELSTOREIPROC, PixelStorei)                                                \
    X(PFNGLFINISHPROC, Finish)                                                          \
    X(PFNGLCREATESHADERPROC, CreateShader)                                              \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                                              \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                                            \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                                                \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                                      \
    X(PFNGLDELETESHADERPROC, DeleteShader)                                              \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                                            \
    X(PFNGLATTACHSHADERPROC, AttachShader)                                              \
    X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation)                                  \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                                                \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                                              \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                                    \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                                            \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                                                  \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                                  \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)                                      \
    X(PFNGLUNIFORMMATRIX3FVPROC, UniformMatrix3fv)                                      \
    X(PFNGLUNIFORM4FPROC, Uniform4f)                                                    \
    X(PFNGLUNIFORM3FPROC, Uniform3f)                                                    \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                                                    \
    X(PFNGLUNIFORM1FPROC, Uniform1f)                                                    \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                                        \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                                        \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)                                  \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                                                  \
    X(PFNGLBINDBUFFERPROC, BindBuffer)                                                  \
    X(PFNGLBUFFERDATAPROC, BufferData)                                                  \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                                            \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)                                \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)                        \
    X(PFNGLDRAWELEMENTSPROC, DrawElements)                                              \
    X(PFNGLDRAWARRAYSPROC, DrawArrays)                                                  \
    X(PFNGLGENTEXTURESPROC, GenTextures)                                                \
    X(PFNGLBINDTEXTUREPROC, BindTexture)                                                \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures)                                          \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D)                                                  \
    X(PFNGLTEXSUBIMAGE2DPROC, TexSubImage2D)                                            \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri)                                            \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture)

// The extern matters: without it, each source file that includes this header would define its own
// copies and the link would fail with duplicate symbols. The row for Clear, for instance, expands
// to "extern PFNGLCLEARPROC Clear;".
#define ENGINE_GL_DECLARE(type, name) extern type name;
// There is one set of pointers for the whole program, so calling Load again overwrites what every
// caller uses. The helper macro is undefined straight afterwards to keep it out of the files that
// include this one.
ENGINE_GL_FUNCTIONS(ENGINE_GL_DECLARE)
#undef ENGINE_GL_DECLARE

// Loads every function of the current context; false (naming the first missing one) on failure.
bool Load(const char** missing);

}  // namespace engine::window::gl
