/*
 * Turns the launcher's arguments into a LaunchOptions value and tests whether a folder can hold
 * the persistent data. Parsing has two stages: a loop takes the arguments one by one, then the
 * finished options are checked for combinations that do not go together. The first problem ends
 * the parse with an empty result and a message in `error`. The folder test stands apart from
 * parsing and is the part that touches the disk.
 */
#include "app/LaunchOptions.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>

namespace App {
namespace {
// The whole text must be one decimal number: from_chars skips no leading spaces, and an `end`
// short of the last character rejects a tail, so "12px" fails. A number beyond int comes back as
// an error code. `out` is written only on success, so a failed parse leaves the caller's value as
// it was.
bool ParseInt(const std::string& text, int minimum, int maximum, int& out) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < minimum || value > maximum)
        return false;
    out = value;
    return true;
}
}  // namespace

const char* LaunchUsage() {
    return "usage: pool [--frames N] [--screenshot FILE.png] [--data-dir DIR] [--scene NAME]\n"
           "            [--play LEVEL [--guide] | --versus ai|player] [--input SCRIPT] [--width W]\n"
           "            [--height H] [--unpaced]\n";
}

std::optional<LaunchOptions> ParseLaunchOptions(const std::vector<std::string>& args, std::string& error) {
    LaunchOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            // Parsing goes on after the flag, so a bad argument later in the list still ends in an
            // error.
            o.help = true;
            continue;
        }
        if (a == "--guide") {
            o.guide = true;
            continue;
        }
        if (a == "--unpaced") {
            o.unpaced = true;
            continue;
        }
        // These options take a value. A new one needs its name here and its own branch below;
        // without the branch its value would fall into the last else and become the scene.
        const bool known = a == "--frames" || a == "--width" || a == "--height" || a == "--screenshot" ||
                           a == "--data-dir" || a == "--scene" || a == "--play" || a == "--input" ||
                           a == "--versus";
        if (!known) {
            error = "unknown argument " + a;
            return std::nullopt;
        }
        // "--screenshot --frames 3" forgot the file name; it must not become a file called "--frames".
        if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].rfind("--", 0) == 0) {
            error = "missing value after " + a;
            return std::nullopt;
        }
        // Steps onto the value, so the loop's own increment reaches the next option: in "--frames
        // 3 --guide", i goes from 0 to 1 here and to 2 in the loop. An option given twice keeps
        // the later value.
        const std::string& v = args[++i];
        if (a == "--frames") {
            if (!ParseInt(v, 1, 100000000, o.frames)) {
                error = "--frames needs a positive number";
                return std::nullopt;
            }
        } else if (a == "--width") {
            if (!ParseInt(v, 16, 16384, o.width)) {
                error = "--width needs a number of pixels";
                return std::nullopt;
            }
        } else if (a == "--height") {
            if (!ParseInt(v, 16, 16384, o.height)) {
                error = "--height needs a number of pixels";
                return std::nullopt;
            }
        } else if (a == "--screenshot") {
            o.screenshot = v;
        } else if (a == "--play") {
            if (!ParseInt(v, 1, 99999999, o.play)) {
                error = "--play needs a level id";
                return std::nullopt;
            }
        } else if (a == "--versus") {
            if (v != "ai" && v != "player") {
                error = "--versus needs ai or player";
                return std::nullopt;
            }
            o.versus = v;
        } else if (a == "--input") {
            o.input = v;
        } else if (a == "--data-dir") {
            o.dataDir = v;
        } else {
            o.scene = v;
        }
    }
    // Zero means that no level was given, since --play accepts numbers from 1. Checking after the
    // loop lets "--guide --play 5" pass just as "--play 5 --guide" does.
    if (o.guide && !o.play) {
        error = "--guide goes with --play";
        return std::nullopt;
    }
    if (o.play && !o.scene.empty()) {
        error = "--play and --scene cannot go together";
        return std::nullopt;
    }
    if (!o.versus.empty() && (o.play || !o.scene.empty())) {
        error = "--versus goes without --play and --scene";
        return std::nullopt;
    }
    return o;
}

std::optional<std::string> DataDirProblem(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return ec.message();
    if (!std::filesystem::is_directory(dir, ec)) return std::string("not a folder");
    // Permission bits do not tell (a read-only mount, an ACL): write a file and remove it again.
    const std::string probe = dir + "/.pool-write-check-" + std::to_string(::getpid());
    // O_EXCL fails on a name that already exists, so the probe neither overwrites nor later
    // removes a file it did not create.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return std::string("cannot write in it: ") + std::strerror(errno);
    const bool written = ::write(fd, "x", 1) == 1;
    // Kept at once, because close and unlink may change errno before the message is built.
    const int writeError = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    if (!written) return std::string("cannot write in it: ") + std::strerror(writeError);
    return std::nullopt;
}

}  // namespace App
