#pragma once
#include <memory>
#include <vector>

#include "career/config/GemVO.h"

// The gem packs ("conf/gems"), loaded on first use and kept for the run.
class GemConfProxy {
public:
    static GemConfProxy& instance();
    // Drops the loaded table so that the next use reads the asset again (tests).
    static void reset();

    const std::vector<GemVO>& gemList() const { return list_; }

private:
    GemConfProxy();
    static std::unique_ptr<GemConfProxy>& slot();

    std::vector<GemVO> list_;
};
