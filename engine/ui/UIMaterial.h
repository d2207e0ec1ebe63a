#pragma once
// Values a widget's draw call carries to the shader. A widget's render callback may set any of them
// and pick a shader registered with UIRenderer::RegisterShader; every value is passed as a uniform of
// its own name. The standard UI shader reads "_GrayScale" (0 = full colour, 1 = grey).
#include <map>
#include <string>

#include <glm/glm.hpp>

namespace Engine::UI {

struct UIMaterial {
    std::string shader;  ///< name of a registered fragment shader; empty = the standard one
    std::map<std::string, float> floats;
    std::map<std::string, glm::vec4> vectors;
    std::map<std::string, glm::mat4> matrices;

    void SetFloat(const std::string& name, float v) { floats[name] = v; }
    void SetVector(const std::string& name, const glm::vec4& v) { vectors[name] = v; }
    void SetMatrix(const std::string& name, const glm::mat4& m) { matrices[name] = m; }
    float GetFloat(const std::string& name, float fallback = 0.f) const {
        auto it = floats.find(name);
        return it == floats.end() ? fallback : it->second;
    }
    bool operator==(const UIMaterial&) const = default;
};

}  // namespace Engine::UI
