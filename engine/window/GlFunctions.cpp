/*
 * Holds the one definition of each OpenGL function pointer and fills them through SDL in list
 * order, stopping at the first name not found.
 */
#include "engine/window/GlFunctions.h"

#include <SDL.h>

namespace engine::window::gl {

#define ENGINE_GL_DEFINE(type, name) type name = nullptr;
ENGINE_GL_FUNCTIONS(ENGINE_GL_DEFINE)
#undef ENGINE_GL_DEFINE

bool Load(const char** missing) {
// On a first load, a failure leaves the failing pointer and those after it null.
#define ENGINE_GL_LOAD(type, name)                                                  \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));              \
    if (!name) {                                                                    \
        if (missing) *missing = "gl" #name;                                         \
        return false;                                                               \
    }
    ENGINE_GL_FUNCTIONS(ENGINE_GL_LOAD)
#undef ENGINE_GL_LOAD
    return true;
}

}  // namespace engine::window::gl
