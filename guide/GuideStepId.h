#pragma once
// The three things every step class declares: its guide id (also the word id of its bubble), its
// window template "UI/Prefabs/Guides/Panel_Guide<id>" and the id's answer to BaseGuide::GuideId.
#define POOL_GUIDE_STEP(ID)                                                      \
public:                                                                          \
    static constexpr int kGuideId = ID;                                          \
    static constexpr const char* kResPath = "UI/Prefabs/Guides/Panel_Guide" #ID; \
    int GuideId() const override {                                               \
        return kGuideId;                                                         \
    }
