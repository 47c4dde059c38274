#pragma once
// The headless audio backend of the current world: the playing state and time of every enabled
// source, advanced by the unscaled frame delta at the start of each frame; and the mixer that
// renders what is audible into float samples. With an output set (the window's SDL audio), each
// frame first hands the output the frame's share of time to mix and play, then moves the
// sources on, on the main loop, so no audio thread ever touches the scene.
#include <vector>

namespace engine {

class AudioListener;
class AudioOutput;
class AudioSource;

class AudioSystem {
public:
    static void Add(AudioSource& s);
    static void Remove(AudioSource& s);
    static void Add(AudioListener& l);
    static void Remove(AudioListener& l);
    static AudioListener* listener();
    // Sources that are enabled on active objects, in the order they were enabled.
    static std::vector<AudioSource*> sources();

    // Not owned; nullptr (the default) plays nothing.
    static void SetOutput(AudioOutput* output);
    static AudioOutput* output();

    // Moves every source on by real seconds (the frame system calls it).
    static void Advance(double seconds);
    // Writes `frames` frames of `channels` interleaved samples at `sampleRate`, starting at each
    // voice's current time; the result is clamped to [-1, 1]. Time is not moved. A mono clip goes
    // to every channel; a stereo clip's channels go to the first two.
    static void Mix(float* out, int frames, int channels, int sampleRate);

    AudioSystem() = delete;
};

}  // namespace engine
