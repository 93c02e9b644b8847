#pragma once
#include <cstdint>
#include <type_traits>

namespace engine {

class Collider;
struct Collision;

// The hooks a component's type overrides, a bit each: the frame's phases and the contact delivery visit
// only the components whose type overrides theirs.
namespace hooks {
inline constexpr std::uint16_t kFixedUpdate = 1u << 0;
inline constexpr std::uint16_t kUpdate = 1u << 1;
inline constexpr std::uint16_t kLateUpdate = 1u << 2;
inline constexpr std::uint16_t kCollisionEnter = 1u << 3;
inline constexpr std::uint16_t kCollisionStay = 1u << 4;
inline constexpr std::uint16_t kCollisionExit = 1u << 5;
inline constexpr std::uint16_t kTriggerEnter = 1u << 6;
inline constexpr std::uint16_t kTriggerStay = 1u << 7;
inline constexpr std::uint16_t kTriggerExit = 1u << 8;
inline constexpr std::uint16_t kAll = (1u << 9) - 1;
}  // namespace hooks

// Read from the type when the component is added: a hook that name lookup in T finds in Base (Component)
// is Base's empty one. One the engine cannot see (declared private, say) counts as overridden.
template <class T, class Base>
constexpr std::uint16_t componentHooks() {
    using Frame = void (Base::*)();
    using Contact = void (Base::*)(const Collision&);
    using Trigger = void (Base::*)(Collider&);
    std::uint16_t m = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::fixedUpdate), Frame>; })
        m |= hooks::kFixedUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::update), Frame>; }) m |= hooks::kUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::lateUpdate), Frame>; })
        m |= hooks::kLateUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::onCollisionEnter), Contact>; })
        m |= hooks::kCollisionEnter;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::onCollisionStay), Contact>; })
        m |= hooks::kCollisionStay;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::onCollisionExit), Contact>; })
        m |= hooks::kCollisionExit;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::onTriggerEnter), Trigger>; })
        m |= hooks::kTriggerEnter;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::onTriggerStay), Trigger>; })
        m |= hooks::kTriggerStay;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::onTriggerExit), Trigger>; })
        m |= hooks::kTriggerExit;
    return m;
}

}  // namespace engine
