#include "engine/core/Log.h"

int main() {
    engine::Log::debug("striker: starting");
    return 0;
}
