#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

// The long-lived object of the phone's services: the three ad networks and the games service with the
// share sheet. Placed once at start-up; a later copy removes itself.
inline constexpr const char* kPhoneServicesTemplate = "prefabs/PhoneServices";

engine::GameObject* buildPhoneServices(engine::World& world);
