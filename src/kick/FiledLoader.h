#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The detailed pitch, seen only in the magnified-ball view and the cameras that show it: one object
// kept across scene loads, at the detail the device draws.
class FiledLoader : public engine::Component {
public:
    std::string normalTemplate;  // the detailed pitch's template paths
    std::string lowTemplate;

    static inline engine::Ref<engine::GameObject> filed;
    static inline bool _usingLowFiled = false;
    static inline bool checkedSupprt = false;
    static inline bool _isInstacecingSupported = false;
    // Back to a new run (tests).
    static void resetStatics();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    engine::Event<>::Token _startToken = 0;
    engine::Event<>::Token _endToken = 0;
};
