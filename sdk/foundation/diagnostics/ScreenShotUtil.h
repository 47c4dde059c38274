#pragma once
// Writes a square PNG of what a camera sees. A camera without a target of its own renders once
// into a target made for the shot; afterwards the camera has its own target back and the made
// one is released. Only pixels inside the target are read. Bad arguments are refused with an
// error line and change nothing.
#include <string>

namespace engine {
class Camera;
}

namespace Halvern::Util {

class ScreenShotUtil {
public:
    static bool SaveScene(std::string folder, std::string fileName, engine::Camera* camera, int outputSize);

    ScreenShotUtil() = delete;
};

}  // namespace Halvern::Util
