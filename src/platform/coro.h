#pragma once
// g++ has <coroutine>; the web build's libc++ has only <experimental/coroutine>.
#if __has_include(<coroutine>)
#include <coroutine>
namespace lq::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace lq::coro
#else
#include <experimental/coroutine>
namespace lq::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace lq::coro
#endif
