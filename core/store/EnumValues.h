#pragma once
// The declared values of an enumeration, for code that walks them (Algorithms::Next).
// C++ cannot list an enumeration's values by itself, so each enumeration that is walked
// names them here (or next to its own declaration) in a specialisation:
//
//     template <> struct EnumValues<MyEnum> {
//         static constexpr std::array values{MyEnum::A, MyEnum::B};
//     };
#include <array>

#include "core/device/ScreenMode.h"
#include "core/records/ColorMode.h"
#include "core/registry/EventName.h"

namespace ZelkoraAddOns {

template <class E>
struct EnumValues;

template <class E>
concept ListedEnum = requires {
    EnumValues<E>::values;
};

template <>
struct EnumValues<ProjectNembra::ColorMode> {
    using E = ProjectNembra::ColorMode;
    static constexpr std::array values{E::Dark, E::Light, E::Random, E::Auto};
};

template <>
struct EnumValues<ProjectNembra::ScreenMode> {
    using E = ProjectNembra::ScreenMode;
    static constexpr std::array values{E::Dark, E::Light, E::Undefined};
};

template <>
struct EnumValues<ProjectNembra::EventName> {
    using E = ProjectNembra::EventName;
    static constexpr std::array values{E::OnHit,        E::OnWin,     E::OnLose,   E::GameStart,
                                       E::GameContinue, E::FairyShow, E::FairyMove};
};

}  // namespace ZelkoraAddOns
