/*
 * Turns the command line into an Options value and holds the help text. ParseOptions goes through
 * the arguments once, left to right, and writes straight into the caller's Options, so fields set
 * before a failing argument stay set and a repeated option keeps its last value. It checks only
 * the form of numbers and sizes; whether a named file or scene exists comes out later, when the
 * run uses it.
 */
#include "app/Options.h"

#include "engine/core/Format.h"

namespace app {

std::string Usage() {
    return "usage: hospital [options]\n"
           "  --headless            run without a window (the default when there is no display)\n"
           "  --frames N            run N frames, then quit\n"
           "  --seconds S           run S seconds of simulated time, then quit\n"
           "  --data-dir DIR        keep preferences and records in DIR\n"
           "  --scene NAME|INDEX    start in this scene instead of build index 0\n"
           "  --seed N              seed the random generator\n"
           "  --script FILE         play a JSON script of steps; the run ends after its last step\n"
           "  --dump FILE           write the state as JSON when the run ends\n"
           "  --dump-objects GLOB   objects whose path matches GLOB go into the dump ('*' for all)\n"
           "  --dump-info           keep info lines in the dump's log too\n"
           "  --screenshot FILE     save a picture of the last frame (needs the window)\n"
           "  --stand-ins FILE      script the outside services' stand-ins for this run (JSON object)\n"
           "  --window WxH          open the window at this size (default 1280x720 when there is a display)\n"
           "  --help                this text\n";
}

// The program's own name must not be in args: element 0 is already read as an option and would be
// refused as unknown.
bool ParseOptions(const std::vector<std::string>& args, Options& out, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the option and moves i onto it, so the loop's own ++i then
        // steps past both. The reference a was bound before the move and still names the option in
        // later messages. The value is taken as it is, even if it begins with dashes.
        auto value = [&](std::string& v) -> bool {
            if (i + 1 >= args.size()) {
                error = "option " + a + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") out.headless = true;
        else if (a == "--help" || a == "-h") out.help = true;
        else if (a == "--dump-info") out.dumpInfo = true;
        else if (a == "--frames") {
            int n = 0;
            if (!value(v)) return false;
            // Zero is allowed and makes a run that loads the scene and quits without stepping a
            // frame.
            if (!engine::Format::TryParseInt(v, n) || n < 0) {
                error = "--frames takes a whole number of frames, not '" + v + "'";
                return false;
            }
            out.frames = n;
        } else if (a == "--seconds") {
            double s = 0;
            if (!value(v)) return false;
            if (!engine::Format::TryParseDouble(v, s) || s < 0) {
                error = "--seconds takes a number of seconds, not '" + v + "'";
                return false;
            }
            out.seconds = s;
        } else if (a == "--seed") {
            int n = 0;
            if (!value(v)) return false;
            // Negative seeds are accepted, unlike negative frame counts.
            if (!engine::Format::TryParseInt(v, n)) {
                error = "--seed takes a whole number, not '" + v + "'";
                return false;
            }
            out.seed = n;
        } else if (a == "--data-dir") {
            if (!value(out.dataDir)) return false;
        } else if (a == "--scene") {
            if (!value(out.scene)) return false;
        } else if (a == "--script") {
            if (!value(out.script)) return false;
        } else if (a == "--dump") {
            if (!value(out.dump)) return false;
        } else if (a == "--dump-objects") {
            if (!value(out.dumpObjects)) return false;
        } else if (a == "--screenshot") {
            if (!value(out.screenshot)) return false;
        } else if (a == "--stand-ins") {
            if (!value(out.standIns)) return false;
        } else if (a == "--window") {
            if (!value(v)) return false;
            // Splits at the first 'x': in "1280x720" it sits at 4, which gives "1280" and "720".
            // The npos test has to come first, because npos + 1 wraps to 0 and the height would
            // then be read from the whole text.
            auto x = v.find('x');
            int w = 0, h = 0;
            if (x == std::string::npos || !engine::Format::TryParseInt(v.substr(0, x), w) ||
                !engine::Format::TryParseInt(v.substr(x + 1), h) || w < 16 || h < 16 || w > 16384 || h > 16384) {
                error = "--window takes a size like 1280x720 (16 to 16384 each way), not '" + v + "'";
                return false;
            }
            out.window = std::make_pair(w, h);
        } else {
            error = "unknown option '" + a + "'";
            return false;
        }
    }
    return true;
}

}  // namespace app
