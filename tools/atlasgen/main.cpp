// atlasgen: draws the UI sprites described in content/atlas/atlases.json and packs each atlas into
// one PNG with a JSON of sprite rectangles and slicing borders (the format UIAtlas reads).
//
//   atlasgen <sources.json> <output folder>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/atlasgen/Sprites.h"

namespace {

constexpr int kPad = 2;  ///< edge pixels repeated around each sprite, so filtering never reaches a neighbour
// Unpainted pixels to the right of and below each padded sprite; they stay transparent because the
// page starts as zeros.
constexpr int kGap = 2;

// A painted sprite waiting for its place. Pack sets x and y, which point at the picture itself and
// not at its padding; border stays null when the source gives none.
struct Placed {
    std::string name;
    std::vector<unsigned char> rgba;
    int w = 0, h = 0, x = 0, y = 0;
    nlohmann::json border;
};

// Fills rows from left to right, tallest sprites first, so that a row wastes little height.
// Sorting pointers leaves the vector, and so the JSON list, in source order, and the stable sort
// keeps equal heights in that order too. Returns the page height.
int Pack(std::vector<Placed>& sprites, int width) {
    std::vector<Placed*> order;
    for (auto& s : sprites) order.push_back(&s);
    std::stable_sort(order.begin(), order.end(),
                     [](const Placed* a, const Placed* b) { return a->h > b->h; });
    int x = 0, y = 0, row = 0;
    for (Placed* s : order) {
        const int cw = s->w + 2 * kPad + kGap, ch = s->h + 2 * kPad + kGap;
        // At width 1024, sprites 100 wide take 106 each: nine reach 954, and the tenth would end
        // at 1060, so it opens a new row.
        if (x + cw > width) {
            x = 0;
            y += row;
            row = 0;
        }
        s->x = x + kPad;
        s->y = y + kPad;
        x += cw;
        row = std::max(row, ch);
    }
    // Rounds up to a multiple of 4: 106 becomes 108.
    return (y + row + 3) / 4 * 4;
}

void Blit(std::vector<unsigned char>& page, int pageW, int pageH, const Placed& s) {
    for (int y = -kPad; y < s.h + kPad; ++y)
        for (int x = -kPad; x < s.w + kPad; ++x) {
            // Clamping makes the padding repeat the nearest edge pixel: x = -2 and x = -1 both
            // read column 0.
            int sx = std::clamp(x, 0, s.w - 1), sy = std::clamp(y, 0, s.h - 1);
            int px = s.x + x, py = s.y + y;
            if (px < 0 || py < 0 || px >= pageW || py >= pageH) continue;
            for (int k = 0; k < 4; ++k)
                page[(static_cast<size_t>(py) * pageW + px) * 4 + k] =
                    s.rgba[(static_cast<size_t>(sy) * s.w + sx) * 4 + k];
        }
}

// Every sprite is painted before packing, because the page height is known only once all sizes
// are.
void BuildAtlas(const nlohmann::json& atlas, const std::filesystem::path& out) {
    const std::string name = atlas.at("name").get<std::string>();
    const int width = atlas.value("width", 1024);
    std::vector<Placed> sprites;
    for (const auto& def : atlas.at("sprites")) {
        AtlasGen::Canvas c = AtlasGen::PaintSprite(def);
        Placed p;
        p.name = def.at("name").get<std::string>();
        p.w = c.width();
        p.h = c.height();
        p.rgba = c.Bytes();
        if (def.contains("border")) {
            const auto& b = def["border"];
            // A single number stands for four equal borders; anything else is passed on as
            // written.
            p.border = b.is_number() ? nlohmann::json::array({b, b, b, b}) : b;
        }
        sprites.push_back(std::move(p));
    }
    const int height = Pack(sprites, width);
    std::vector<unsigned char> page(static_cast<size_t>(width) * height * 4, 0);
    nlohmann::json list = nlohmann::json::array();
    for (const Placed& s : sprites) {
        Blit(page, width, height, s);
        nlohmann::json j = {{"name", s.name}, {"x", s.x}, {"y", s.y}, {"w", s.w}, {"h", s.h}};
        if (!s.border.is_null()) j["border"] = s.border;
        list.push_back(j);
    }
    const std::string png = name + ".png";
    if (!stbi_write_png((out / png).c_str(), width, height, 4, page.data(), width * 4))
        throw std::runtime_error("cannot write " + (out / png).string());
    nlohmann::json doc = {
        {"name", name}, {"texture", png}, {"width", width}, {"height", height}, {"sprites", list}};
    std::ofstream(out / (name + ".json")) << doc.dump(1) << "\n";
    std::printf("atlasgen: %s: %zu sprites, %dx%d\n", name.c_str(), sprites.size(), width, height);
}

}  // namespace

// Returns 2 for wrong arguments and 1 for a failure. The sources are parsed before the output
// folder is created, so a broken file leaves no folder behind; an error in a later atlas leaves
// the earlier ones written.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: atlasgen <sources.json> <output folder>\n");
        return 2;
    }
    try {
        std::ifstream in(argv[1]);
        if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
        nlohmann::json sources = nlohmann::json::parse(in);
        std::filesystem::path out(argv[2]);
        std::filesystem::create_directories(out);
        for (const auto& atlas : sources.at("atlases")) BuildAtlas(atlas, out);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "atlasgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
