/*
 * Decodes WAV bytes into interleaved floats and encodes such floats back as 16-bit PCM. Read walks
 * the chunks to collect the format fields and the data position, checks them, and converts samples
 * after that, so the chunks may come in either order. Numbers are read and written byte by byte,
 * low byte first, which keeps the result independent of the host's byte order.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

// The top byte is widened to unsigned before its shift, since a value of 128 or more shifted by 24
// does not fit a signed int. Bytes 44 AC 00 00 (hex) give 44100.
std::uint32_t U32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24); }
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

void Put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void Put16(std::string& s, std::uint16_t v) {
    s.push_back(static_cast<char>(v & 0xff));
    s.push_back(static_cast<char>(v >> 8));
}

constexpr std::uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;

}  // namespace

std::optional<WavData> WavFile::Read(std::string_view bytes, std::string& error) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    // The length test has to come first, as the comparisons read up to byte 11. The size stored in
    // bytes 4 to 7 is not checked.
    if (n < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    std::uint16_t format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
    const unsigned char* data = nullptr;
    std::size_t dataSize = 0;
    bool haveFmt = false;
    for (std::size_t pos = 12; pos + 8 <= n;) {
        const std::uint32_t size = U32(b + pos + 4);
        const unsigned char* body = b + pos + 8;
        // The loop condition guarantees pos + 8 <= n, so this subtraction cannot wrap below zero.
        if (size > n - pos - 8) {
            error = std::string("the '") + std::string(bytes.substr(pos, 4)) + "' chunk runs past the end of the file";
            return std::nullopt;
        }
        if (std::memcmp(b + pos, "fmt ", 4) == 0) {
            if (size < 16) {
                error = "the fmt chunk is too short";
                return std::nullopt;
            }
            format = U16(body);
            channels = U16(body + 2);
            rate = U32(body + 4);
            bits = U16(body + 14);
            // Bytes 24 and 25 are read, hence the minimum of 26. A shorter extensible chunk keeps
            // its format value and is rejected below as unsupported.
            if (format == kExtensible && size >= 26) format = U16(body + 24);  // the sub-format's first two bytes
            haveFmt = true;
        } else if (std::memcmp(b + pos, "data", 4) == 0) {
            data = body;
            dataSize = size;
        }
        // A 5-byte chunk moves pos by 8 + 5 + 1 = 14. A missing pad byte at the end of the file
        // just ends the loop.
        pos += 8 + size + (size & 1);  // chunks are padded to even sizes
    }
    if (!haveFmt || !data) {
        error = haveFmt ? "no data chunk" : "no fmt chunk";
        return std::nullopt;
    }
    const bool intPcm = format == kPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool floatPcm = format == kFloat && bits == 32;
    if (!intPcm && !floatPcm) {
        error = "unsupported encoding (format " + std::to_string(format) + ", " + std::to_string(bits) + " bits)";
        return std::nullopt;
    }
    // Has to precede the division by channels below.
    if (channels == 0 || rate == 0) {
        error = "no channels or no sample rate";
        return std::nullopt;
    }
    WavData out;
    out.channels = channels;
    out.sampleRate = static_cast<int>(rate);
    const std::size_t bytesPer = bits / 8;
    // Integer division drops an incomplete last frame: 11 bytes of 16-bit stereo give 5 samples,
    // then 2 frames, so count is 4.
    const std::size_t count = dataSize / bytesPer / channels * channels;
    out.samples.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char* p = data + i * bytesPer;
        float v = 0.f;
        if (floatPcm) {
            std::uint32_t u = U32(p);
            std::memcpy(&v, &u, 4);
            // A NaN would pass through the clamp below, because its comparisons are false.
            if (!std::isfinite(v)) v = 0.f;
        } else if (bits == 8) {
            // 8-bit samples are unsigned with silence at 128: 0 becomes -1 and 255 becomes about
            // 0.992.
            v = (static_cast<int>(p[0]) - 128) / 128.f;
        } else if (bits == 16) {
            v = static_cast<std::int16_t>(U16(p)) / 32768.f;
        } else if (bits == 24) {
            std::int32_t s = p[0] | (p[1] << 8) | (p[2] << 16);
            // Copies the sign bit, bit 23, into the top byte, so FF FF FF becomes -1 instead of
            // 16777215.
            if (s & 0x800000) s |= ~0xFFFFFF;
            v = s / 8388608.f;
        } else {
            v = static_cast<float>(static_cast<std::int32_t>(U32(p)) / 2147483648.0);
        }
        out.samples[i] = std::clamp(v, -1.f, 1.f);
    }
    return out;
}

std::string WavFile::Write(const WavData& wav) {
    const std::uint32_t dataSize = static_cast<std::uint32_t>(wav.samples.size() * 2);
    std::string s;
    s.reserve(44 + dataSize);
    s += "RIFF";
    // Counts what follows this field: the 36 remaining header bytes plus the data. 100 stereo
    // frames hold 400 data bytes and store 436.
    Put32(s, 36 + dataSize);
    s += "WAVEfmt ";
    Put32(s, 16);
    Put16(s, kPcm);
    Put16(s, static_cast<std::uint16_t>(wav.channels));
    Put32(s, static_cast<std::uint32_t>(wav.sampleRate));
    Put32(s, static_cast<std::uint32_t>(wav.sampleRate * wav.channels * 2));
    Put16(s, static_cast<std::uint16_t>(wav.channels * 2));
    Put16(s, 16);
    s += "data";
    Put32(s, dataSize);
    for (float v : wav.samples) {
        // Scaling by 32767 keeps +1 within 16 bits. Read divides by 32768, so a written 1.0 comes
        // back as about 0.99997.
        const auto q = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.f, 1.f) * 32767.f));
        Put16(s, static_cast<std::uint16_t>(q));
    }
    return s;
}

}  // namespace engine
