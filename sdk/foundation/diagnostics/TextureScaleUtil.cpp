/*
 * Rescales a texture's four-byte pixels on the processor, blending neighbours or picking single
 * pixels. ChangeScale checks its input, splits the new rows into slices and runs them on several
 * threads, the calling one included. The slices share no rows, so the threads write without locks,
 * and the texture is changed only after all of them have finished.
 */
#include "sdk/foundation/diagnostics/TextureScaleUtil.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <string>
#include <thread>

#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"

namespace Halvern::Util {

namespace {

// True while a rescale runs; a second call in that time is refused, not queued.
std::atomic<bool> g_busy{false};

// Points to buffers owned by ChangeScale, which therefore has to join its threads before it gives
// them away.
struct Job {
    const std::vector<std::uint8_t>* src;
    std::vector<std::uint8_t>* dst;
    int srcWidth, srcHeight, width;
    float ratioX, ratioY;
};

void Bilinear(const Job& j, int start, int end) {
    const auto& s = *j.src;
    auto& d = *j.dst;
    for (int y = start; y < end; ++y) {
        // Splits the source position into a whole pixel and a remainder that weights the next one.
        // Going from 4 rows to 8, ratioY is 3 / 8 = 0.375, so row 3 lies at 1.125 and mixes source
        // row 1 with an eighth of row 2.
        const int yFloor = static_cast<int>(std::floor(y * j.ratioY));
        const float yLerp = y * j.ratioY - yFloor;
        const int y1 = yFloor * j.srcWidth, y2 = std::min(yFloor + 1, j.srcHeight - 1) * j.srcWidth;
        for (int x = 0; x < j.width; ++x) {
            const int xFloor = static_cast<int>(std::floor(x * j.ratioX));
            const float xLerp = x * j.ratioX - xFloor;
            const int xNext = std::min(xFloor + 1, j.srcWidth - 1);
            for (int c = 0; c < 4; ++c) {
                auto at = [&](int row, int col) { return static_cast<float>(s[static_cast<std::size_t>(row + col) * 4 + c]); };
                const float bottom = at(y1, xFloor) + (at(y1, xNext) - at(y1, xFloor)) * xLerp;
                const float top = at(y2, xFloor) + (at(y2, xNext) - at(y2, xFloor)) * xLerp;
                const float v = bottom + (top - bottom) * yLerp;
                d[(static_cast<std::size_t>(y) * j.width + x) * 4 + c] =
                    static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
            }
        }
    }
}

void Point(const Job& j, int start, int end) {
    const auto& s = *j.src;
    auto& d = *j.dst;
    for (int y = start; y < end; ++y) {
        // Truncation picks the source row: from 4 rows to 8 the ratio is 0.5, so rows 2 and 3 both
        // read source row 1.
        const int rowStart = static_cast<int>(j.ratioY * y) * j.srcWidth;
        for (int x = 0; x < j.width; ++x) {
            const auto from = static_cast<std::size_t>(static_cast<int>(rowStart + j.ratioX * x)) * 4;
            const auto to = (static_cast<std::size_t>(y) * j.width + x) * 4;
            for (int c = 0; c < 4; ++c) d[to + c] = s[from + c];
        }
    }
}

}  // namespace

std::vector<TextureScaleUtil::ThreadData> TextureScaleUtil::Slices(int height, int processors) {
    const int workers = std::min(processors, height);
    if (workers < 2) return {{0, height}};
    const int slice = height / workers;
    std::vector<ThreadData> out;
    for (int i = 0; i < workers - 1; ++i) out.push_back({slice * i, slice * (i + 1)});
    // The last slice takes the remainder. Height 10 on 4 processors gives slices of 2 rows, 0-2,
    // 2-4 and 4-6, and then 6-10.
    out.push_back({slice * (workers - 1), height});
    return out;
}

bool TextureScaleUtil::ChangeScale(engine::Texture2D* texture, int width, int height, bool useBilinear) {
    if (!texture) {
        engine::Log::Error("[TextureScaleUtil.ChangeScale] 텍스쳐가 정상적이지 않습니다.");
        return false;
    }
    if (width <= 0) {
        engine::Log::Error("[TextureScaleUtil.ChangeScale] width 가 정상적이지 않습니다.");
        return false;
    }
    if (height <= 0) {
        engine::Log::Error("[TextureScaleUtil.ChangeScale] height 가 정상적이지 않습니다.");
        return false;
    }
    const int srcW = texture->width(), srcH = texture->height();
    const std::vector<std::uint8_t> src = texture->pixels();
    if (srcW <= 0 || srcH <= 0 || src.size() != static_cast<std::size_t>(srcW) * srcH * 4) {
        engine::Log::Error("[TextureScaleUtil.ChangeScale] 텍스쳐가 정상적이지 않습니다.");
        return false;
    }
    // Tests and claims the flag in one step, so two threads can't both get through. It comes after
    // the argument checks, whose early returns would otherwise leave it set; a return added below
    // has to clear it first.
    if (g_busy.exchange(true)) {
        engine::Log::Error("[TextureScaleUtil.ChangeScale] another rescale is running: refused");
        return false;
    }
    std::vector<std::uint8_t> dst(static_cast<std::size_t>(width) * height * 4);
    Job job{&src, &dst, srcW, srcH, width, 0, 0};
    if (useBilinear) {
        // One less than the source size keeps each position below the last pixel: from 4 to 8
        // wide, x = 7 lands at 2.625.
        job.ratioX = static_cast<float>(srcW - 1) / width;
        job.ratioY = static_cast<float>(srcH - 1) / height;
    } else {
        job.ratioX = static_cast<float>(srcW) / width;
        job.ratioY = static_cast<float>(srcH) / height;
    }
    auto run = [&](const ThreadData& t) { useBilinear ? Bilinear(job, t.Start, t.End) : Point(job, t.Start, t.End); };
    const auto slices = Slices(height, static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
    if (slices.size() < 2) {
        run(slices.front());
    } else {
        std::vector<std::thread> workers;
        for (std::size_t i = 0; i + 1 < slices.size(); ++i) workers.emplace_back(run, slices[i]);
        engine::Log::Info("Scaleing Process Begin.");
        run(slices.back());
        // Must finish before the result is moved into the texture, since the workers still write
        // to it until then.
        for (auto& w : workers) w.join();
        engine::Log::Info("Scaleing Process End.");
    }
    texture->Reinitialize(width, height);
    texture->SetPixels(std::move(dst));
    g_busy.store(false);
    return true;
}

}  // namespace Halvern::Util
