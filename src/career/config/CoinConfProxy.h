#pragma once
#include <memory>
#include <vector>

#include "career/config/CoinVO.h"

// The coin packs ("conf/coins"), loaded on first use and kept for the run.
class CoinConfProxy {
public:
    static CoinConfProxy& instance();
    // Drops the loaded table so that the next use reads the asset again (tests).
    static void reset();

    const std::vector<CoinVO>& coinList() const { return list_; }

private:
    CoinConfProxy();
    static std::unique_ptr<CoinConfProxy>& slot();

    std::vector<CoinVO> list_;
};
