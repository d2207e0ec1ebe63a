// pool_scramble: turns a readable JSON table into the bytes the game reads.
//
//   pool_scramble <source.json> <output>            parse-check, then write scrambled
//   pool_scramble --plain <source.json> <output>    parse-check, then write unchanged
//
// Scrambling is the same byte-wise XOR with the data key that the game's file loader undoes: both take
// the key from the build (POOL_DATA_KEY, set once in CMakeLists.txt). The source is parsed first: a table
// that does not parse fails the build here instead of failing at start-up on a player's device.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

constexpr unsigned char kDataKey = POOL_DATA_KEY;

bool ReadAll(const std::string& path, std::vector<char>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool WriteAll(const std::string& path, const std::vector<char>& data) {
    // Write beside the target and rename, so an interrupted build never leaves half a table behind.
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        if (!out) return false;
    }
    return std::rename(temp.c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool scramble = true;
    int first = 1;
    if (argc > 1 && std::string(argv[1]) == "--plain") {
        scramble = false;
        first = 2;
    }
    if (argc - first != 2) {
        std::fprintf(stderr, "usage: pool_scramble [--plain] <source.json> <output>\n");
        return 2;
    }
    const std::string source = argv[first];
    const std::string output = argv[first + 1];

    std::vector<char> bytes;
    if (!ReadAll(source, bytes)) {
        std::fprintf(stderr, "pool_scramble: cannot read %s\n", source.c_str());
        return 1;
    }
    try {
        [[maybe_unused]] const auto parsed = nlohmann::json::parse(bytes.begin(), bytes.end());
    } catch (const nlohmann::json::exception& e) {
        std::fprintf(stderr, "pool_scramble: %s is not valid JSON: %s\n", source.c_str(), e.what());
        return 1;
    }
    if (scramble)
        for (char& c : bytes) c = static_cast<char>(static_cast<unsigned char>(c) ^ kDataKey);
    if (!WriteAll(output, bytes)) {
        std::fprintf(stderr, "pool_scramble: cannot write %s\n", output.c_str());
        return 1;
    }
    return 0;
}
