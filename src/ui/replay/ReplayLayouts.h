#pragma once

namespace engine {
class Layouts;
}

// The replay screens' components, by the names their layout files give them.
void registerReplayComponents(engine::Layouts& layouts);
