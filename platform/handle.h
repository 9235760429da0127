#pragma once

#include <cstdint>
#include <type_traits>

namespace vantle {

struct instance;

namespace detail {

struct instance_key {
    std::uint32_t slot = 0;
    std::uint32_t serial = 0; ///< Never reused; 0 is nobody.
    bool operator==(const instance_key&) const = default;
};

instance* find_instance(instance_key key);

} // namespace detail

/// A reference to an instance that knows when the instance is gone. Plain pointers and references
/// are good until the end of the frame; anything kept longer is a handle. `T` may be incomplete
/// where the handle is declared.
template <class T>
class handle {
public:
    handle() = default;
    handle(T* target) : key_(target ? target->key() : detail::instance_key{}) {}
    handle(T& target) : key_(target.key()) {}
    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_base_of_v<T, Derived>)
        handle(const handle<Derived>& other)
        : handle(other.get()) {}

    /// Null when the handle is empty or the instance is gone.
    T* get() const { return static_cast<T*>(detail::find_instance(key_)); }
    explicit operator bool() const { return detail::find_instance(key_) != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    void reset() { key_ = {}; }
    bool operator==(const handle&) const = default;

private:
    detail::instance_key key_;
};

} // namespace vantle
