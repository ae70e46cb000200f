#pragma once
// AttachCurrentThread is declared with `void**` for the environment by desktop JDKs and with
// `JNIEnv**` by Android's C++ header. attachCurrentThread picks whichever the VM type declares
// at compile time, so the same call compiles against both headers.

#include <utility>

namespace Kelo {

namespace detail {

template <class VM, class Env>
auto attachCurrentThread(VM& vm, Env** env, int) -> decltype(vm.AttachCurrentThread(env, nullptr))
{
    return vm.AttachCurrentThread(env, nullptr);
}

template <class VM, class Env>
auto attachCurrentThread(VM& vm, Env** env, long) -> decltype(vm.AttachCurrentThread(std::declval<void**>(), nullptr))
{
    void* untyped = nullptr;
    auto result = vm.AttachCurrentThread(&untyped, nullptr);
    *env = static_cast<Env*>(untyped);
    return result;
}

} // namespace detail

// Attaches the calling thread to vm and stores its environment in *env.
template <class VM, class Env>
auto attachCurrentThread(VM& vm, Env** env)
{
    return detail::attachCurrentThread(vm, env, 0);
}

} // namespace Kelo
