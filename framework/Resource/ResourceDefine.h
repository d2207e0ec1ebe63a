#pragma once

namespace Game::ResDef {

struct ResourceDefine {
    static constexpr const char* UIAtlasFolderPath = "UI/Atlas";
};

}  // namespace Game::ResDef
