#pragma once

namespace vorlenk {

// An overload set of lambdas, for visiting a std::variant case by case.
template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

} // namespace vorlenk
