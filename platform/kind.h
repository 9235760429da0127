#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace vantle {

struct instance;

/// The run-time record of an object type. It lists its instances, those of derived kinds
/// included, so that a query costs by the number of that kind alone.
struct kind {
    std::string_view name;
    kind* parent = nullptr;
    std::vector<instance*>
        members{}; ///< In creation order; removed ones stay until the phase ends.
    int living = 0;
    bool has_removed = false;
};

namespace detail {

template <class T>
constexpr std::string_view type_name() {
    // GCC writes "[with T = ns::name; ...]", Clang "[T = ns::name]".
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr auto head =
        signature.substr(0, signature.find_first_of(";]", signature.find("T = ")));
    return head.substr(head.find_last_of(": ") + 1);
}

} // namespace detail

template <class T>
constinit inline kind kind_of{detail::type_name<T>(), &kind_of<typename T::base_object>};
template <>
constinit inline kind kind_of<instance>{"instance", nullptr};

} // namespace vantle
