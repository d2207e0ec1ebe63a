#pragma once
// The 32 named layers of scene objects. Physics collision pairs and camera culling masks use them.
#include <array>
#include <string>
#include <string_view>

namespace Engine {

class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int Default = 0;
    static constexpr int UI = 5;
    static constexpr int Ball = 8;
    static constexpr int MainBall = 9;
    static constexpr int Wall = 10;
    static constexpr int Graund = 11;  // the cloth; the name is the one the game's data uses
    static constexpr int Canvas = 12;
    static constexpr int GUI = 13;

    /// Index of a layer name, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name) {
        for (int i = 0; i < kCount; ++i)
            if (!Names()[i].empty() && Names()[i] == name) return i;
        return -1;
    }
    /// Name of a layer index ("" for unnamed or out-of-range layers).
    static const std::string& LayerToName(int layer) {
        static const std::string none;
        return (layer >= 0 && layer < kCount) ? Names()[layer] : none;
    }
    /// Mask with the bits of the named layers; unknown names add nothing.
    template <class... Names_>
    static unsigned GetMask(Names_... names) {
        unsigned mask = 0;
        (
            [&] {
                int l = NameToLayer(names);
                if (l >= 0) mask |= 1u << l;
            }(),
            ...);
        return mask;
    }

private:
    static const std::array<std::string, kCount>& Names() {
        static const std::array<std::string, kCount> names = [] {
            std::array<std::string, kCount> n{};
            n[0] = "Default";
            n[1] = "TransparentFX";
            n[2] = "Ignore Raycast";
            n[4] = "Water";
            n[UI] = "UI";
            n[Ball] = "Ball";
            n[MainBall] = "MainBall";
            n[Wall] = "Wall";
            n[Graund] = "Graund";
            n[Canvas] = "Canvas";
            n[GUI] = "GUI";
            return n;
        }();
        return names;
    }
};

}  // namespace Engine
