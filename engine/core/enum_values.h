#pragma once

#include <array>

namespace Engine {

/// The value list of an enumeration, ordered by value. C++ cannot list an enumeration's values by
/// itself, so each enumeration that code walks declares its list by specialising this template:
///
///   template <> struct EnumValues<MyEnum> { static constexpr std::array Values{MyEnum::A, MyEnum::B}; };
template <class E>
struct EnumValues;

template <class E>
concept ListedEnum = requires { EnumValues<E>::Values; };

}  // namespace Engine
