#pragma once
// Resamples a texture's pixels in place to a new size, bilinearly or by nearest point, on worker
// threads (one slice of rows each, the calling thread taking the last slice) that end before the
// call returns. One rescale at a time: a call made while another runs is refused with an error,
// as are a missing texture and a size that is not positive; refused calls change nothing.
#include <vector>

namespace engine {
class Texture2D;
}

namespace Halvern::Util {

class TextureScaleUtil {
public:
    struct ThreadData {
        int Start;
        int End;  // excluded
    };

    static bool ChangeScale(engine::Texture2D* texture, int width, int height, bool useBilinear);
    // The row slices for a target height on a number of processors.
    static std::vector<ThreadData> Slices(int height, int processors);

    TextureScaleUtil() = delete;
};

}  // namespace Halvern::Util
